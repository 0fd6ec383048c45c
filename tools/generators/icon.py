"""The application icon "rezicon": a globe with bright blue sea and dark
green land, its right-hand part in night, on a transparent background so
that it sits on any panel, menu or dock.

Drawn from the generated MAP_1.bin and LAKE_MAP.bin: the outlines are
filled into an equirectangular land mask, and the globe is an orthographic
view of it. Every pixel is averaged from a grid of sub-samples; the share
of sub-samples inside the globe is the pixel's opacity, so the edge is
smooth against any background. The 32 px image uses a fixed 16-colour
palette with opacities (palette PNG with tRNS, and a classic 4-bit .ico
whose mask leaves the background out); every other size of the desktop's
icon theme (16 to 256 px) is a true-colour PNG with alpha of the same
design, and rezicon.svg draws it as vector graphics for any larger size."""

import math
import os
import struct
import sys
import zlib

import common

MASK_W, MASK_H = 2048, 1024      # land mask, equirectangular
CENTER_LON, CENTER_LAT = 15.0, 22.0
SUN_ANGLE = 62.0                 # degrees the sun sits left of the viewer
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
PALETTE_SIZE = 32

SEA = (0, 128, 255)
LAND = (0, 100, 0)
NIGHT_SEA = (0, 0, 128)
NIGHT_LAND = (0, 64, 48)
RIM = (0, 0, 64)

# 16 colours with opacities (r, g, b, a): the background, the design
# colours, the rim at the opacities the globe's edge takes, and blends
# that the 32 px image needs inside (day against night, coast).
PALETTE = [
    (0, 0, 0, 0),       # background
    RIM + (64,),        # rim, edge of the globe
    SEA + (255,), LAND + (255,), NIGHT_SEA + (255,), NIGHT_LAND + (255,),
    RIM + (255,),
    RIM + (128,),       # rim, edge of the globe
    (0, 64, 192, 255),  # day sea / night sea
    (0, 114, 128, 255), # sea / land
    (0, 82, 88, 255),   # night sea / night land, land / night
    RIM + (192,),       # rim, edge of the globe
    (0, 48, 160, 255),  # sea / rim
    (0, 24, 96, 255),   # night sea / rim
    (0, 96, 224, 255),  # sea, slightly dark
    (0, 40, 40, 255),   # night land / rim
]


def read_records(path):
    with open(path, "rb") as f:
        b = f.read()
    pos, recs = 0, []
    while True:
        n, _ = struct.unpack_from("<hh", b, pos)
        pos += 4
        if n < 0:
            return recs
        recs.append(list(struct.iter_unpack("<hh", b[pos:pos + 4 * n])))
        pos += 4 * n


def land_mask(map_path, lake_path):
    """Even-odd scanline fill of land, with lakes cut out. Row r samples
    latitude at the middle of the row; column c longitude likewise."""
    crossings = [[] for _ in range(MASK_H)]
    for path in (map_path, lake_path):
        for rec in read_records(path):
            n = len(rec)
            for k in range(n):
                (x1, y1), (x2, y2) = rec[k - 1], rec[k]
                if y1 == y2:
                    continue
                # map units -> mask pixels
                c1 = (x1 + 16000) * MASK_W / 32000.0
                c2 = (x2 + 16000) * MASK_W / 32000.0
                r1 = (16000 - y1) * MASK_H / 32000.0
                r2 = (16000 - y2) * MASK_H / 32000.0
                lo, hi = min(r1, r2), max(r1, r2)
                r = max(0, math.ceil(lo - 0.5))
                while r < MASK_H and r + 0.5 < hi:
                    t = (r + 0.5 - r1) / (r2 - r1)
                    crossings[r].append(c1 + t * (c2 - c1))
                    r += 1
    mask = []
    for r in range(MASK_H):
        row = bytearray(MASK_W)
        xs = sorted(crossings[r])
        for k in range(0, len(xs) - 1, 2):
            a = max(0, math.ceil(xs[k] - 0.5))
            b = min(MASK_W, math.ceil(xs[k + 1] - 0.5))
            for c in range(a, b):
                row[c] ^= 1
        mask.append(row)
    return mask


def shade(u, v, mask, rim_inner2):
    """Colour of the view point (u, v), both -1..1 with v up; the globe has
    a rim outside radius sqrt(rim_inner2)."""
    rr = u * u + v * v
    if rr > 1.0:
        return None
    if rr > rim_inner2:
        return RIM
    w = math.sqrt(1.0 - rr)
    # rotate view -> earth: tilt by centre latitude, then turn by longitude
    p = math.radians(CENTER_LAT)
    y = v * math.cos(p) + w * math.sin(p)
    z = -v * math.sin(p) + w * math.cos(p)
    lat = math.degrees(math.asin(max(-1.0, min(1.0, y))))
    lon = CENTER_LON + math.degrees(math.atan2(u, z))
    lon = (lon + 180.0) % 360.0 - 180.0
    c = min(MASK_W - 1, int((lon + 180.0) / 360.0 * MASK_W))
    r = min(MASK_H - 1, int((90.0 - lat) / 180.0 * MASK_H))
    land = mask[r][c]
    a = math.radians(SUN_ANGLE)
    night = -u * math.sin(a) + w * math.cos(a) < 0.0
    if night:
        return NIGHT_LAND if land else NIGHT_SEA
    return LAND if land else SEA


def render(size, mask):
    """RGBA rows (colour not premultiplied); sub-sampled on a grid whose
    density grows for small sizes."""
    sub = 8 if size <= 64 else 4
    radius = size * 0.47
    rim = max(1.0, size / 32.0)            # rim width in pixels
    rim_inner2 = ((radius - rim) / radius) ** 2
    cx = cy = size / 2.0
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0]
            inside = 0
            for sy in range(sub):
                for sx in range(sub):
                    u = (px + (sx + 0.5) / sub - cx) / radius
                    v = (cy - (py + (sy + 0.5) / sub)) / radius
                    col = shade(u, v, mask, rim_inner2)
                    if col is None:
                        continue
                    inside += 1
                    acc[0] += col[0]
                    acc[1] += col[1]
                    acc[2] += col[2]
            n = sub * sub
            if inside == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple((a + inside // 2) // inside for a in acc)
                           + ((inside * 255 + n // 2) // n,))
        rows.append(row)
    return rows


def premultiplied(col):
    return (col[0] * col[3] / 255.0, col[1] * col[3] / 255.0,
            col[2] * col[3] / 255.0, col[3])


def nearest(col):
    """The palette entry that looks closest over any background: colours
    compared premultiplied by their opacity, with the opacity itself."""
    p = premultiplied(col)
    return min(range(len(PALETTE)),
               key=lambda i: sum((a - b) ** 2
                                 for a, b in zip(p, premultiplied(PALETTE[i]))))


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png(width, height, raw, colour_type, depth, plte=None):
    out = b"\x89PNG\r\n\x1a\n"
    out += png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth,
                                          colour_type, 0, 0, 0))
    if plte is not None:
        out += png_chunk(b"PLTE", b"".join(bytes(c[:3]) for c in plte))
        out += png_chunk(b"tRNS", bytes(c[3] for c in plte))
    out += png_chunk(b"IDAT", zlib.compress(raw, 9))
    out += png_chunk(b"IEND", b"")
    return out


def png_rgba(rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)
    return png(len(rows[0]), len(rows), raw, 6, 8)


def png_indexed4(idx_rows):
    raw = bytearray()
    for row in idx_rows:
        raw.append(0)
        for k in range(0, len(row), 2):
            raw.append((row[k] << 4) | (row[k + 1] if k + 1 < len(row) else 0))
    return png(len(idx_rows[0]), len(idx_rows), bytes(raw), 3, 4, PALETTE)


def ico_4bit(idx_rows):
    """Classic .ico: one 32x32 4-bit DIB image; its AND mask leaves out every
    pixel less than half opaque, whose colour is then black."""
    h = len(idx_rows)
    w = len(idx_rows[0])
    shown = [[PALETTE[i][3] >= 128 for i in row] for row in idx_rows]
    xor = bytearray()
    for row, keep in zip(reversed(idx_rows), reversed(shown)):  # bottom-up
        for k in range(0, w, 2):
            hi = row[k] if keep[k] else 0
            lo = row[k + 1] if keep[k + 1] else 0
            xor.append((hi << 4) | lo)
    and_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for keep in reversed(shown):
        bits = bytearray(and_stride)
        for k, visible in enumerate(keep):
            if not visible:
                bits[k // 8] |= 0x80 >> (k % 8)
        mask += bits
    mask = bytes(mask)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b, _ in PALETTE)
    dib = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 4, 0,
                      len(xor) + len(mask), 0, 0, 16, 0) + pal + bytes(xor) + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w, h, 16, 0, 1, 4, len(dib), 6 + 16)
    return header + entry + dib


# ------------------------------------------------------------ scalable

SVG_SIZE = 256
SVG_TOLERANCE = 0.2      # Douglas-Peucker, in pixels of the 256 px view
LIMB_STEP = 0.03         # radians between kept points along the limb


def view_point(x, y):
    """Map units -> view (u, v, w) of the unit globe, v up, w towards the
    viewer: the inverse of the rotation in shade()."""
    lon = x * 180.0 / 16000.0 - CENTER_LON
    lat = y * 90.0 / 16000.0
    cl = math.cos(math.radians(lat))
    ex = cl * math.sin(math.radians(lon))
    ey = math.sin(math.radians(lat))
    ez = cl * math.cos(math.radians(lon))
    p = math.radians(CENTER_LAT)
    return ex, ey * math.cos(p) - ez * math.sin(p), ey * math.sin(p) + ez * math.cos(p)


def ring_path(rec, radius, centre):
    """SVG path data of one outline on the globe, or None when it lies all
    on the far side. A stretch on the far side is laid along the limb (the
    point pushed out to the rim in its own direction), so the visible part
    of the outline closes along the globe's edge."""
    pts = []
    last_angle = None
    hidden_run = []
    visible = False
    for x, y in rec:
        u, v, w = view_point(x, y)
        if w >= 0.0:
            if hidden_run:
                pts.append(hidden_run[-1])
                hidden_run = []
            pts.append((centre + u * radius, centre - v * radius))
            visible = True
            last_angle = None
            continue
        d = math.hypot(u, v) or 1.0
        angle = math.atan2(v, u)
        point = (centre + u / d * radius, centre - v / d * radius)
        if last_angle is None or abs(math.remainder(angle - last_angle, 2 * math.pi)) > LIMB_STEP:
            pts.append(point)
            last_angle = angle
            hidden_run = []
        else:
            hidden_run = [point]
    if hidden_run:
        pts.append(hidden_run[-1])
    if not visible or len(pts) < 3:
        return None
    keep = common.dp_indices(pts, SVG_TOLERANCE, [0], True)
    out = []
    prev = None
    for k in keep:
        q = "%.1f,%.1f" % pts[k]
        if q != prev:
            out.append(q)
            prev = q
    if len(out) < 3:
        return None
    return "M" + " ".join(out) + "Z"


def hex_colour(c):
    return "#%02x%02x%02x" % c


def svg_icon(map_path, lake_path):
    """The same design as vector graphics: the globe's outlines projected,
    the night the right-hand part between the terminator and the limb."""
    size = SVG_SIZE
    centre = size / 2.0
    radius = size * 0.47
    rim = size / 32.0
    groups = []
    for path in (map_path, lake_path):
        d = [ring_path(rec, radius, centre) for rec in read_records(path)]
        groups.append("".join('<path d="%s"/>' % p for p in d if p))
    top, bottom = centre - radius, centre + radius
    night = ('M%.2f,%.2f A%.2f,%.2f 0 0 1 %.2f,%.2f A%.2f,%.2f 0 0 0 %.2f,%.2fZ'
             % (centre, top, radius * math.cos(math.radians(SUN_ANGLE)), radius, centre, bottom,
                radius, radius, centre, top))
    return "".join([
        '<?xml version="1.0" encoding="UTF-8"?>\n',
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="%d" height="%d" viewBox="0 0 %d %d">\n' % (size, size, size, size),
        '<defs>\n',
        '<clipPath id="globe"><circle cx="%g" cy="%g" r="%.2f"/></clipPath>\n' % (centre, centre, radius),
        '<clipPath id="night"><path d="%s"/></clipPath>\n' % night,
        '<g id="land">%s</g>\n' % groups[0],
        '<g id="lakes">%s</g>\n' % groups[1],
        '</defs>\n',
        '<g clip-path="url(#globe)">\n',
        '<circle cx="%g" cy="%g" r="%.2f" fill="%s"/>\n' % (centre, centre, radius, hex_colour(SEA)),
        '<use xlink:href="#land" fill="%s"/><use xlink:href="#lakes" fill="%s"/>\n'
        % (hex_colour(LAND), hex_colour(SEA)),
        '<g clip-path="url(#night)">\n',
        '<circle cx="%g" cy="%g" r="%.2f" fill="%s"/>\n' % (centre, centre, radius, hex_colour(NIGHT_SEA)),
        '<use xlink:href="#land" fill="%s"/><use xlink:href="#lakes" fill="%s"/>\n'
        % (hex_colour(NIGHT_LAND), hex_colour(NIGHT_SEA)),
        '</g>\n</g>\n',
        '<circle cx="%g" cy="%g" r="%.2f" fill="none" stroke="%s" stroke-width="%g"/>\n'
        % (centre, centre, radius - rim / 2.0, hex_colour(RIM), rim),
        '</svg>\n',
    ])


def generate(out_dir):
    mask = land_mask(os.path.join(out_dir, "MAP_1.bin"),
                     os.path.join(out_dir, "LAKE_MAP.bin"))
    written = []
    for size in SIZES:
        rows = render(size, mask)
        name = "rezicon_%d.png" % size
        if size == PALETTE_SIZE:
            idx = [[nearest(c) for c in row] for row in rows]
            data = png_indexed4(idx)
            with open(os.path.join(out_dir, "rezicon.ico"), "wb") as f:
                f.write(ico_4bit(idx))
            written.append("rezicon.ico")
        else:
            data = png_rgba(rows)
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(data)
        written.append(name)
    with open(os.path.join(out_dir, "rezicon.svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg_icon(os.path.join(out_dir, "MAP_1.bin"), os.path.join(out_dir, "LAKE_MAP.bin")))
    written.append("rezicon.svg")
    return written


if __name__ == "__main__":
    generate(sys.argv[1] if len(sys.argv) > 1 else common.DATA_DIR)
