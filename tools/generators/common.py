"""Shared helpers for the data generators: source fetching, blob writing,
line simplification and map-unit conversion.

All generators are deterministic: the same sources give byte-identical
output (no timestamps, fixed ordering, explicit rounding)."""

import hashlib
import io
import math
import os
import struct
import subprocess
import tarfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
CACHE = os.path.join(HERE, ".cache")
DATA_DIR = os.path.join(REPO, "resources", "data")

# Pinned source archives. The checksums make a silently changed download
# fail loudly instead of producing different blobs.
WORLD_ATLAS_TGZ = "world-atlas-2.0.2.tgz"
WORLD_ATLAS_SHA256 = "032e7765f2ce00edaeafec23ff22bc3b77e42987c257da944cc585b452c05b97"
RMAPS_DEB = "r-cran-maps_3.4.1-1_amd64.deb"
RMAPS_SHA256 = "da2afb8456c6fd8a1d9e9cc733d3cd95e36af92f1ebb4b0e6a9169c4e5439ae0"


def _sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1 << 20), b""):
            h.update(chunk)
    return h.hexdigest()


def _fetch(name, sha, command):
    os.makedirs(CACHE, exist_ok=True)
    path = os.path.join(CACHE, name)
    if not os.path.exists(path):
        print("fetching", name)
        subprocess.run(command, cwd=CACHE, check=True)
    if _sha256(path) != sha:
        raise SystemExit("checksum mismatch for %s (delete it from %s and retry)"
                         % (name, CACHE))
    return path


def world_atlas_file(member):
    """Return the bytes of package/<member> from the world-atlas npm tarball."""
    tgz = _fetch(WORLD_ATLAS_TGZ, WORLD_ATLAS_SHA256,
                 ["npm", "pack", "--silent", "world-atlas@2.0.2"])
    with tarfile.open(tgz, "r:gz") as tar:
        return tar.extractfile("package/" + member).read()


def rmaps_file(member):
    """Return the bytes of maps/<member> from the r-cran-maps Debian package.

    The .deb is an ar archive holding data.tar.xz; read it in memory so no
    Debian tooling is needed beyond the download itself."""
    deb = _fetch(RMAPS_DEB, RMAPS_SHA256,
                 ["apt-get", "download", "r-cran-maps=3.4.1-1"])
    with open(deb, "rb") as f:
        blob = f.read()
    if blob[:8] != b"!<arch>\n":
        raise SystemExit("not an ar archive: " + deb)
    pos = 8
    while pos < len(blob):
        name = blob[pos:pos + 16].decode().strip().rstrip("/")
        size = int(blob[pos + 48:pos + 58].decode().strip())
        body = blob[pos + 60:pos + 60 + size]
        pos += 60 + size + (size & 1)
        if name.startswith("data.tar"):
            with tarfile.open(fileobj=io.BytesIO(body), mode="r:*") as tar:
                path = "./usr/lib/R/site-library/maps/" + member
                return tar.extractfile(path).read()
    raise SystemExit("no data archive in " + deb)


# ---------------------------------------------------------------- map units

X_PER_DEG = 16000.0 / 180.0
Y_PER_DEG = 16000.0 / 90.0


def iround(v):
    """Round half away from zero (Python's round() is half-to-even)."""
    return int(math.floor(v + 0.5)) if v >= 0 else -int(math.floor(-v + 0.5))


def to_map(lon, lat):
    return iround(lon * X_PER_DEG), iround(lat * Y_PER_DEG)


def write_records(records, pad_to=16):
    """Serialise point records: int16 count, int16 0, count x int16 (x, y);
    a record with count -1 ends the list, then zero padding."""
    out = bytearray()
    for rec in records:
        if not 0 < len(rec) < 32768:
            raise ValueError("bad record length %d" % len(rec))
        out += struct.pack("<hh", len(rec), 0)
        for x, y in rec:
            out += struct.pack("<hh", x, y)
    out += struct.pack("<hh", -1, -1)
    out += bytes(-len(out) % pad_to)
    return bytes(out)


# ---------------------------------------------------------- simplification

def seg_dist2(p, a, b):
    """Squared distance from p to segment ab."""
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    px, py = p[0] - ax, p[1] - ay
    ll = dx * dx + dy * dy
    if ll > 0.0:
        t = (px * dx + py * dy) / ll
        if t > 1.0:
            t = 1.0
        elif t < 0.0:
            t = 0.0
        px -= t * dx
        py -= t * dy
    return px * px + py * py


def farthest(pts, i, j):
    """Index in (i, j) of the point farthest from segment pts[i]pts[j]
    (indices taken modulo len(pts)), with its squared distance; (None, -1)
    when there is no point in between."""
    n = len(pts)
    a, b = pts[i % n], pts[j % n]
    best, bestd = None, -1.0
    for k in range(i + 1, j):
        d = seg_dist2(pts[k % n], a, b)
        if d > bestd:
            best, bestd = k, d
    return best, bestd


def dp_indices(pts, tol, anchors, closed):
    """Douglas-Peucker. Returns the sorted kept indices. `anchors` are
    always kept; on a closed ring the span from the last anchor wraps
    around to the first (indices beyond n are reduced modulo n)."""
    n = len(pts)
    tol2 = tol * tol
    anchors = sorted(set(anchors))
    keep = set(anchors)
    spans = list(zip(anchors, anchors[1:]))
    if closed:
        spans.append((anchors[-1], anchors[0] + n))
    stack = spans
    while stack:
        i, j = stack.pop()
        k, d = farthest(pts, i, j)
        if k is not None and d > tol2:
            keep.add(k % n)
            stack.append((i, k))
            stack.append((k, j))
    return sorted(keep)
