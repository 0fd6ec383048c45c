"""Map outlines: MAP_1.bin (land), LAKE_MAP.bin, BORDERS.bin, DATELINE.bin.

Sources: Natural Earth 1:50m land and countries as TopoJSON from the
world-atlas 2.0.2 npm package; Natural Earth 1:50m lakes as shipped in the
r-cran-maps Debian package (the Caspian Sea comes from the land data,
where it is a hole in the Afro-Eurasian ring).

Map units: x = lon * 16000/180, y = lat * 16000/90. Simplification works in
(x, y/2), i.e. in degrees with longitude and latitude weighted evenly."""

import json
import math
import os
import struct
import sys
from collections import defaultdict

import common
from common import X_PER_DEG, dp_indices, farthest, iround, to_map, write_records

LAND_TOLERANCE = 5.5      # map x units
LAKE_TOLERANCE = 5.5
BORDER_TOLERANCE = 2.0
MIN_ISLAND_KM2 = 500.0
MAX_OVERSHOOT = 6.0       # degrees past 180 a ring may stick out whole
EARTH_R = 6371.0088       # km

PORT_SAID = (32.30, 31.26)
SUEZ = (32.55, 29.96)

# Lakes picked from the lakes database, by name, in output order.
LAKE_NAMES = [
    "Great Lakes:Superior, Huron, Michigan",
    "Great Lakes:Erie",
    "Great Lakes:Ontario",
    "Lake St. Clair",
    "Lake Nipigon",
    None,                 # the Caspian Sea, taken from the land data
    "Aral Sea",
]

DATELINE = [
    [(-15991, 16000), (-15991, 13244), (-15022, 11911), (-15022, 11555),
     (-15999, 10577)],
    [(15999, 10577), (15111, 9422), (15999, 8533)],
    [(-15991, 8533), (-15991, -888), (-15333, -2844), (-15333, -8000),
     (-15991, -8888), (-15991, -16000)],
]


# ------------------------------------------------------------------ TopoJSON

class Topology:
    def __init__(self, raw):
        t = json.loads(raw)
        (self.sx, self.sy) = t["transform"]["scale"]
        (self.tx, self.ty) = t["transform"]["translate"]
        self.objects = t["objects"]
        # Quantized positions (exact ints, used as node keys) per arc.
        self.qarcs = []
        for arc in t["arcs"]:
            x = y = 0
            pts = []
            for dx, dy in arc:
                x += dx
                y += dy
                pts.append((x, y))
            self.qarcs.append(pts)

    def deg(self, q):
        return (q[0] * self.sx + self.tx, q[1] * self.sy + self.ty)

    def arc(self, i):
        """Arc i in degrees; ~i is arc i reversed."""
        pts = self.qarcs[i] if i >= 0 else self.qarcs[~i][::-1]
        return [self.deg(q) for q in pts]

    def ring(self, arc_ids):
        out = []
        for i in arc_ids:
            pts = self.arc(i)
            out.extend(pts if not out else pts[1:])
        if len(out) > 1 and out[0] == out[-1]:
            out.pop()           # rings are implicitly closed
        return out


# ------------------------------------------------------------------ geometry

def area_km2(ring):
    """Spherical polygon area, absolute (lon/lat degrees, closed ring)."""
    s = 0.0
    n = len(ring)
    for k in range(n):
        l1, p1 = ring[k - 1]
        l2, p2 = ring[k]
        s += math.radians(l2 - l1) * (2.0 + math.sin(math.radians(p1))
                                      + math.sin(math.radians(p2)))
    return abs(s) * EARTH_R * EARTH_R / 2.0


def signed_area(ring):
    s = 0.0
    for k in range(len(ring)):
        (x1, y1), (x2, y2) = ring[k - 1], ring[k]
        s += x1 * y2 - x2 * y1
    return s / 2.0


def unwrap(ring):
    """Make longitudes continuous across the 180 degree jump."""
    out = [ring[0]]
    off = 0.0
    for k in range(1, len(ring)):
        d = ring[k][0] - ring[k - 1][0]
        if d > 180.0:
            off -= 360.0
        elif d < -180.0:
            off += 360.0
        out.append((ring[k][0] + off, ring[k][1]))
    return out


def shift(ring, dlon):
    return [(x + dlon, y) for x, y in ring]


def crosses_180(ring):
    return any(abs(ring[k][0] - ring[k - 1][0]) > 180.0 for k in range(len(ring)))


def clip_ring(ring, lon, keep_west):
    """Clip a closed ring to the half-plane x <= lon (keep_west) or
    x >= lon. Returns a list of (points, indices of the points on the cut
    line), one per resulting ring: the stretches inside the half-plane are
    joined along the cut line, where the crossings, sorted by latitude,
    pair up as the polygon's inside intervals."""
    def inside(p):
        return p[0] <= lon if keep_west else p[0] >= lon

    n = len(ring)
    flags = [inside(p) for p in ring]
    if all(flags):
        return [(list(ring), [])]
    s = flags.index(False)
    runs, cur = [], None
    for step in range(1, n + 1):
        a, b = ring[(s + step - 1) % n], ring[(s + step) % n]
        ia, ib = flags[(s + step - 1) % n], flags[(s + step) % n]
        if ia != ib:
            t = (lon - a[0]) / (b[0] - a[0])
            cut = (lon, a[1] + t * (b[1] - a[1]))
            if ib:
                cur = [cut]
            else:
                cur.append(cut)
                runs.append(cur)
                cur = None
        if ib and cur is not None:
            cur.append(b)
    # Pair crossings along the line.
    marks = sorted([(r[0][1], i, 0) for i, r in enumerate(runs)]
                   + [(r[-1][1], i, 1) for i, r in enumerate(runs)])
    next_run = {}
    for k in range(0, len(marks), 2):
        (_, i1, e1), (_, i2, e2) = marks[k], marks[k + 1]
        if e1 == e2:
            raise SystemExit("clip: crossings do not alternate")
        if e1 == 1:
            next_run[i1] = i2
        else:
            next_run[i2] = i1
    out, used = [], set()
    for i in range(len(runs)):
        if i in used:
            continue
        pts, cuts = [], []
        j = i
        while j not in used:
            used.add(j)
            cuts += [len(pts), len(pts) + len(runs[j]) - 1]
            pts += runs[j]
            j = next_run[j]
        out.append((pts, cuts))
    return out


def segments_cross(p1, p2, p3, p4):
    """True if closed segments p1p2 and p3p4 intersect (integer coords)."""
    def orient(a, b, c):
        v = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        return (v > 0) - (v < 0)

    def on_seg(a, b, c):
        return (min(a[0], b[0]) <= c[0] <= max(a[0], b[0])
                and min(a[1], b[1]) <= c[1] <= max(a[1], b[1]))

    d1, d2 = orient(p3, p4, p1), orient(p3, p4, p2)
    d3, d4 = orient(p1, p2, p3), orient(p1, p2, p4)
    if d1 * d2 < 0 and d3 * d4 < 0:
        return True
    return ((d1 == 0 and on_seg(p3, p4, p1)) or (d2 == 0 and on_seg(p3, p4, p2))
            or (d3 == 0 and on_seg(p1, p2, p3)) or (d4 == 0 and on_seg(p1, p2, p4)))


def bad_segments(pts, closed, cell=256):
    """Indices k of segments pts[k]pts[k+1] that touch a non-adjacent
    segment of the same line. Uses a uniform grid to stay fast."""
    n = len(pts)
    nseg = n if closed else n - 1
    if nseg < 3:
        return set()
    grid = defaultdict(list)
    for k in range(nseg):
        a, b = pts[k], pts[(k + 1) % n]
        for gx in range(min(a[0], b[0]) // cell, max(a[0], b[0]) // cell + 1):
            for gy in range(min(a[1], b[1]) // cell, max(a[1], b[1]) // cell + 1):
                grid[(gx, gy)].append(k)
    bad = set()
    seen = set()
    for segs in grid.values():
        for ii in range(len(segs)):
            i = segs[ii]
            for jj in range(ii + 1, len(segs)):
                j = segs[jj]
                if (i, j) in seen:
                    continue
                seen.add((i, j))
                if j - i == 1 or (closed and i == 0 and j == nseg - 1):
                    continue   # neighbours share an end point
                if segments_cross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n]):
                    bad.add(i)
                    bad.add(j)
    return bad


def simplify(ring, tol, anchors=None, closed=True, strict=True):
    """Simplify a line given in degrees; return integer map points.

    Douglas-Peucker runs in (x, y/2) map units. After rounding, stretches
    that make the line touch itself get their farthest original point back
    until the line is clean. Touching that is already in the source (a
    border passing through the same junction twice) is accepted unless
    `strict`."""
    pts = [(lon * X_PER_DEG, lat * X_PER_DEG) for lon, lat in ring]
    n = len(pts)
    if anchors is None:
        anchors = [0, farthest(pts, 0, n)[0]] if closed else [0, n - 1]
    keep = dp_indices(pts, tol, anchors, closed)
    for _ in range(1000):
        out, idx = [], []
        for k in keep:
            p = to_map(*ring[k])
            if not out or p != out[-1]:
                out.append(p)
                idx.append(k)
        if closed and len(out) > 1 and out[0] == out[-1]:
            out.pop()
            idx.pop()
        bad = bad_segments(out, closed)
        if not bad:
            return out
        added = False
        for s in bad:
            i = idx[s]
            j = idx[s + 1] if s + 1 < len(idx) else idx[0] + n
            k, _ = farthest(pts, i, j)
            if k is not None and k % n not in keep:
                keep.append(k % n)
                added = True
        if not added:
            if not strict:
                return out
            raise SystemExit("cannot repair self-touching line near %r" % (out[bad.pop()],))
        keep.sort()
    raise SystemExit("self-crossing repair did not converge")


# ------------------------------------------------------------------ land

def nearest_index(ring, p):
    return min(range(len(ring)),
               key=lambda k: (ring[k][0] - p[0]) ** 2 + (ring[k][1] - p[1]) ** 2)


def land_rings(topo):
    """Returns (named continents dict, island list, caspian ring), every
    ring in degrees with a list of anchor indices or None."""
    polys = topo.objects["land"]["geometries"][0]["arcs"]
    outers, caspian = [], None
    for poly in polys:
        rings = [topo.ring(r) for r in poly]
        outers.append(rings[0])
        for hole in rings[1:]:
            if max(p[1] for p in hole) < -89.9:
                continue                      # the cap around the pole
            if caspian is not None:
                raise SystemExit("unexpected extra hole in land data")
            caspian = hole
    if caspian is None:
        raise SystemExit("Caspian hole not found")

    def find(pred, what):
        hits = [r for r in outers if pred(r)]
        if len(hits) != 1:
            raise SystemExit("%s: %d candidates" % (what, len(hits)))
        outers.remove(hits[0])
        return hits[0]

    def bbox_has(r, lon, lat, margin=2.0):
        return (min(p[0] for p in r) <= lon - margin and max(p[0] for p in r) >= lon + margin
                and min(p[1] for p in r) <= lat - margin and max(p[1] for p in r) >= lat + margin)

    big = [r for r in outers if len(r) > 1000]
    outers = big + [r for r in outers if len(r) <= 1000]

    afro_eurasia = find(lambda r: len(r) > 1000 and bbox_has(r, 20, 0) and bbox_has(r, 90, 50), "Afro-Eurasia")
    americas = find(lambda r: len(r) > 1000 and bbox_has(r, -100, 40) and bbox_has(r, -60, -10), "Americas")
    greenland = find(lambda r: len(r) > 1000 and bbox_has(r, -40, 72), "Greenland")
    australia = find(lambda r: len(r) > 1000 and bbox_has(r, 135, -25), "Australia")
    antarctica = find(lambda r: min(p[1] for p in r) < -80 and crosses_180(r), "Antarctica")

    # Split Africa from Eurasia across Sinai.
    i, j = sorted((nearest_index(afro_eurasia, PORT_SAID), nearest_index(afro_eurasia, SUEZ)))
    part1 = afro_eurasia[i:j + 1]
    part2 = afro_eurasia[j:] + afro_eurasia[:i + 1]
    if min(p[1] for p in part1) < min(p[1] for p in part2):
        africa, eurasia = part1, part2
    else:
        africa, eurasia = part2, part1
    # Start Eurasia at the cut so unwrapping keeps Europe in place.
    eurasia = unwrap(eurasia)
    # Eurasia reaches past 180: keep the part up to 180.5 in place and move
    # the part east of 179.5 to the western edge (the two overlap by 0.5
    # degrees so no sliver of land goes missing at the edge). Stray bits the
    # cut leaves behind join the islands.
    west = clip_ring(eurasia, 180.5, keep_west=True)
    east = clip_ring(eurasia, 179.5, keep_west=False)
    west.sort(key=lambda t: -area_km2(t[0]))
    east.sort(key=lambda t: -area_km2(t[0]))
    eurasia_main, cut_main = west[0]
    ne_asia, cut_ne = east[0]
    ne_asia = shift(ne_asia, -360.0)
    strays = [r for r, _ in west[1:]] + [shift(r, -360.0) for r, _ in east[1:]]
    outers.extend(strays)
    # Keep the cut chord at Sinai as well as the clip edges.
    k0 = eurasia_main.index(eurasia[0])
    main_anchors = cut_main + [k0, k0 - 1 if k0 else len(eurasia_main) - 1]
    africa_anchors = [0, len(africa) - 1]

    # Antarctica: start at the 180 degree jump, run west to east, close the
    # ring along the bottom edge of the map.
    def from_jump(r):
        k = next(k for k in range(len(r)) if abs(r[k][0] - r[k - 1][0]) > 180.0)
        return r[k:] + r[:k]

    ant = unwrap(from_jump(antarctica))
    if ant[-1][0] < ant[0][0]:             # running east to west: reverse
        ant = unwrap(from_jump(antarctica[::-1]))
    # The coast runs from the western edge to its last point before the
    # edge; repeat its first point on the eastern edge, then go down and
    # back along the bottom.
    first = (ant[0][0] + 360.0, ant[0][1])
    ant = ant + [first, (first[0], -90.0), (ant[0][0], -90.0)]
    if abs(ant[0][0] + 180.0) > 1e-6:
        raise SystemExit("Antarctica does not start on the 180 degree line")
    ant_anchors = [0, len(ant) - 4, len(ant) - 3, len(ant) - 2, len(ant) - 1]

    continents = [
        ("Americas", americas, None),
        ("Greenland", greenland, None),
        ("Africa", africa, africa_anchors),
        ("Eurasia", eurasia_main, main_anchors),
        ("NE Asia", ne_asia, cut_ne),
        ("Australia", australia, None),
        ("Antarctica", ant, ant_anchors),
    ]

    islands = []
    for r in outers:
        if crosses_180(r):
            r = unwrap(r)
            lo = min(p[0] for p in r)
            if lo < -180.0:
                r = shift(r, 360.0)        # stick out to the east
            if max(p[0] for p in r) - 180.0 > MAX_OVERSHOOT:
                raise SystemExit("island overshoots 180 by more than allowed")
        a = area_km2(r)
        if a >= MIN_ISLAND_KM2:
            islands.append((a, r))
    # Largest first; ties broken by position so the order is stable.
    islands.sort(key=lambda t: (-t[0], t[1][0]))
    return continents, [r for _, r in islands], caspian


def build_land(topo, tol=LAND_TOLERANCE):
    continents, islands, caspian = land_rings(topo)
    records = []
    for _, ring, anchors in continents:
        records.append(simplify(ring, tol, anchors))
    for ring in islands:
        rec = simplify(ring, tol)
        if len(rec) >= 3:
            records.append(rec)
    return records, caspian


# ------------------------------------------------------------------ lakes

def read_rmaps_polygons(prefix):
    """Polygons of an r-cran-maps database as {name: [(lon, lat), ...]}.

    .L: int32 coordtype, int32 nline, nline headers of (int32 offset,
        int32 npair, uint16 left, uint16 right, float32 bbox[4]), then
        float32 (x, y) pairs in radians.
    .G: uint16 npoly, npoly headers of (int32 offset, uint16 nline, pad,
        float32 bbox[4]), then int32 signed 1-based line numbers.
    .N: 'name<TAB>polygon number' lines."""
    L = common.rmaps_file("mapdata/%s.L" % prefix)
    G = common.rmaps_file("mapdata/%s.G" % prefix)
    N = common.rmaps_file("mapdata/%s.N" % prefix).decode("latin-1")
    coordtype, nline = struct.unpack_from("<ii", L, 0)
    if coordtype != 2:
        raise SystemExit("unexpected coordinate type %d" % coordtype)
    lines = []
    for i in range(nline):
        off, npair = struct.unpack_from("<ii", L, 8 + 28 * i)
        xy = struct.unpack_from("<%df" % (2 * npair), L, off)
        lines.append([(math.degrees(xy[2 * k]), math.degrees(xy[2 * k + 1]))
                      for k in range(npair)])
    npoly, = struct.unpack_from("<H", G, 0)
    names = {}
    for row in N.splitlines():
        name, num = row.split("\t")
        names[int(num)] = name
    polys = {}
    for p in range(npoly):
        off, nl = struct.unpack_from("<iH", G, 2 + 24 * p)
        pts = []
        for li in struct.unpack_from("<%di" % nl, G, off):
            seg = lines[abs(li) - 1] if li > 0 else lines[abs(li) - 1][::-1]
            pts.extend(seg if not pts else seg[1:])
        if pts[0] == pts[-1]:
            pts.pop()
        polys[names[p + 1]] = pts
    return polys


def build_lakes(caspian, tol=LAKE_TOLERANCE):
    lakes = read_rmaps_polygons("lakes")
    records = []
    for name in LAKE_NAMES:
        ring = caspian if name is None else lakes[name]
        records.append(simplify(ring, tol))
    return records


# ------------------------------------------------------------------ borders

def build_borders(topo, tol=BORDER_TOLERANCE):
    """Land borders: arcs used by two different countries, chained into
    long lines. At a node where three or more arcs meet, arc ends are paired
    off straightest first; an unpaired end stops its line there."""
    users = defaultdict(set)
    for gi, g in enumerate(topo.objects["countries"]["geometries"]):
        polys = g["arcs"] if g["type"] == "MultiPolygon" else [g["arcs"]]
        for poly in polys:
            for ring in poly:
                for a in ring:
                    users[a if a >= 0 else ~a].add(gi)
    shared = sorted(a for a, u in users.items() if len(u) >= 2)

    # Arc ends per node: (arc, at_start). Direction leaving the node is
    # taken towards a point some way along the arc, to ignore tiny wiggles.
    ends = defaultdict(list)
    for a in shared:
        q = topo.qarcs[a]
        ends[q[0]].append((a, True))
        ends[q[-1]].append((a, False))

    def direction(a, at_start):
        pts = [topo.deg(q) for q in (topo.qarcs[a] if at_start else topo.qarcs[a][::-1])]
        x0, y0 = pts[0]
        for x, y in pts[1:]:
            if (x - x0) ** 2 + (y - y0) ** 2 >= 0.25 ** 2:
                break
        return math.atan2(y - y0, x - x0)

    partner = {}
    for node in sorted(ends):
        es = sorted(ends[node])
        dirs = {e: direction(*e) for e in es}
        pairs = []
        for u in range(len(es)):
            for v in range(u + 1, len(es)):
                d = abs(dirs[es[u]] - dirs[es[v]]) % (2 * math.pi)
                bend = abs(math.pi - d)            # 0 = straight through
                pairs.append((bend, u, v))
        pairs.sort()
        used = set()
        for _, u, v in pairs:
            if u in used or v in used:
                continue
            if es[u][0] == es[v][0] and len(es) > 2:
                continue        # don't close a single-arc loop at a junction
            used.update((u, v))
            partner[es[u]] = es[v]
            partner[es[v]] = es[u]

    def walk(a, at_start):
        """Follow the chain from arc end (a, at_start) onwards."""
        line, arcs_in = [], []
        cur = (a, at_start)
        while True:
            arc, start = cur
            q = topo.qarcs[arc] if start else topo.qarcs[arc][::-1]
            line.extend(q if not line else q[1:])
            arcs_in.append(arc)
            far = (arc, not start)
            nxt = partner.get(far)
            if nxt is None:
                return line, arcs_in, False
            if nxt[0] == arcs_in[0] and nxt == (a, at_start):
                return line, arcs_in, True
            cur = nxt

    done = set()
    chains = []
    # Open chains first, starting from unpaired ends (deterministic order).
    for a in shared:
        for at_start in (True, False):
            if a in done or (a, at_start) in partner:
                continue
            line, arcs_in, _ = walk(a, at_start)
            done.update(arcs_in)
            chains.append(line)
    # What is left forms loops (enclaves and the like).
    for a in shared:
        if a in done:
            continue
        line, arcs_in, closed = walk(a, True)
        done.update(arcs_in)
        if line[0] == line[-1]:
            line.pop()           # open the loop: drop its closing segment
        chains.append(line)

    records = []
    for q in chains:
        pts = [topo.deg(p) for p in q]
        if crosses_180(pts):
            raise SystemExit("a border crosses 180 degrees")
        rec = simplify(pts, tol, closed=False, strict=False)
        if len(rec) >= 2:
            records.append(rec)
    return records


# ------------------------------------------------------------------ main

def generate(out_dir):
    land = Topology(common.world_atlas_file("land-50m.json"))
    countries = Topology(common.world_atlas_file("countries-50m.json"))
    land_records, caspian = build_land(land)
    blobs = {
        "MAP_1.bin": write_records(land_records),
        "LAKE_MAP.bin": write_records(build_lakes(caspian)),
        "BORDERS.bin": write_records(build_borders(countries)),
        "DATELINE.bin": write_records(DATELINE),
    }
    for name, data in blobs.items():
        if len(data) >= 65536:
            raise SystemExit("%s is %d bytes, over 64 KB" % (name, len(data)))
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(data)
    return sorted(blobs)


if __name__ == "__main__":
    generate(sys.argv[1] if len(sys.argv) > 1 else common.DATA_DIR)
