"""SUNDATA_1.bin: solar declination and equation of time for a mean year.

366 entries of (float32 declination in degrees, north positive; float32
equation of time in minutes, apparent minus mean solar time), then zero
padding to 3072 bytes.

Entry k is indexed the way the program looks it up: doy = days before the
month + day, plus one after February in leap years. So entry 60 is 29 Feb
in a leap year and 1 Mar otherwise, and entry 366 only ever sees 31 Dec of
a leap year. Each entry is the mean over 2025..2028 of the values at 12:00
UT on every date that maps to it, rounded to hundredths.

The solar position follows NOAA's published solar calculator equations
(after Meeus, "Astronomical Algorithms")."""

import datetime
import math
import os
import struct
import sys

import common

YEARS = range(2025, 2029)
SIZE = 3072
DAYS_BEFORE = (0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334)


def is_leap(y):
    return y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)


def day_index(d):
    return DAYS_BEFORE[d.month - 1] + d.day + (1 if is_leap(d.year) and d.month > 2 else 0)


def julian_day(d, hour_ut):
    # 2000-01-01 12:00 UT is JD 2451545.0
    days = (d - datetime.date(2000, 1, 1)).days
    return 2451545.0 + days + (hour_ut - 12.0) / 24.0


def sun(jd):
    """(declination degrees, equation of time minutes) at Julian day jd."""
    t = (jd - 2451545.0) / 36525.0
    rad = math.radians
    l0 = (280.46646 + t * (36000.76983 + t * 0.0003032)) % 360.0
    m = 357.52911 + t * (35999.05029 - 0.0001537 * t)
    e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t)
    c = (math.sin(rad(m)) * (1.914602 - t * (0.004817 + 0.000014 * t))
         + math.sin(rad(2 * m)) * (0.019993 - 0.000101 * t)
         + math.sin(rad(3 * m)) * 0.000289)
    true_long = l0 + c
    omega = 125.04 - 1934.136 * t
    app_long = true_long - 0.00569 - 0.00478 * math.sin(rad(omega))
    eps0 = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0
    eps = eps0 + 0.00256 * math.cos(rad(omega))
    decl = math.degrees(math.asin(math.sin(rad(eps)) * math.sin(rad(app_long))))
    y = math.tan(rad(eps / 2.0)) ** 2
    eot = 4.0 * math.degrees(
        y * math.sin(2 * rad(l0))
        - 2 * e * math.sin(rad(m))
        + 4 * e * y * math.sin(rad(m)) * math.cos(2 * rad(l0))
        - 0.5 * y * y * math.sin(4 * rad(l0))
        - 1.25 * e * e * math.sin(2 * rad(m)))
    return decl, eot


def table():
    """[(declination, eot)] for entries 1..366, rounded to hundredths."""
    sums = [[0.0, 0.0, 0] for _ in range(367)]
    for year in YEARS:
        d = datetime.date(year, 1, 1)
        while d.year == year:
            decl, eot = sun(julian_day(d, 12.0))
            s = sums[day_index(d)]
            s[0] += decl
            s[1] += eot
            s[2] += 1
            d += datetime.timedelta(days=1)
    return [(common.iround(s[0] / s[2] * 100) / 100.0,
             common.iround(s[1] / s[2] * 100) / 100.0) for s in sums[1:]]


def generate(out_dir):
    out = bytearray()
    for decl, eot in table():
        out += struct.pack("<ff", decl, eot)
    out += bytes(SIZE - len(out))
    with open(os.path.join(out_dir, "SUNDATA_1.bin"), "wb") as f:
        f.write(out)
    return ["SUNDATA_1.bin"]


if __name__ == "__main__":
    generate(sys.argv[1] if len(sys.argv) > 1 else common.DATA_DIR)
