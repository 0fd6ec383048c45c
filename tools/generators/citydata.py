"""CITYDATA_1.bin from cities.tsv.

29 records of 57 bytes back to back, then zero padding to 1664 bytes:
  name      40 bytes, zero-terminated, rest zero
  latitude  float32
  longitude float32
  zone      uint16, 0..33
  kind      1 byte, 'v'
  start     3 bytes: ordinal, weekday, month
  end       3 bytes: ordinal, weekday, month
No daylight saving is written as all six rule bytes 'c' (0x63)."""

import os
import struct
import sys

import common

TABLE = os.path.join(common.HERE, "cities.tsv")
RECORD = 57
COUNT = 29
SIZE = 1664
NO_DST = b"c" * 6


def parse_rule(text):
    if text == "none":
        return NO_DST
    start, end = text.split("/")
    vals = [int(v) for v in start.split()] + [int(v) for v in end.split()]
    if len(vals) != 6:
        raise ValueError("bad rule: " + text)
    for ordinal, weekday, month in (vals[:3], vals[3:]):
        if not (1 <= ordinal <= 32 and 0 <= weekday <= 7 and 1 <= month <= 12):
            raise ValueError("bad rule: " + text)
    return bytes(vals)


def read_table(path=TABLE):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, lat, lon, zone, rule = line.split("\t")[:5]
            rows.append((name, float(lat), float(lon), int(zone), parse_rule(rule)))
    return rows


def encode(rows):
    if len(rows) != COUNT:
        raise ValueError("expected %d cities, got %d" % (COUNT, len(rows)))
    out = bytearray()
    for name, lat, lon, zone, rule in rows:
        raw = name.encode("ascii")
        if len(raw) > 39 or not 0 <= zone <= 33:
            raise ValueError("bad city row: " + name)
        # struct's 'f' rounds the double to the nearest float32
        out += raw.ljust(40, b"\0") + struct.pack("<ffHc", lat, lon, zone, b"v") + rule
    assert len(out) == COUNT * RECORD
    return bytes(out) + bytes(SIZE - len(out))


def generate(out_dir):
    with open(os.path.join(out_dir, "CITYDATA_1.bin"), "wb") as f:
        f.write(encode(read_table()))
    return ["CITYDATA_1.bin"]


if __name__ == "__main__":
    generate(sys.argv[1] if len(sys.argv) > 1 else common.DATA_DIR)
