#pragma once

#include "ui/draw/Geometry.h"

namespace map {

// A point of the map's data and of everything computed for the map: x is
// longitude, y latitude, both in map units as signed 16-bit values, so that
// arrays of them can be drawn straight from a locked resource.
using MapPoint = ui::ShortPoint;

// The exact scale of the data: the globe spans 32000 × 32000 map units, so a
// degree of longitude is 16000 / 180 units and a degree of latitude twice that.
inline constexpr int kMapHalfSpan = 16000;

// The rounded factors with which positions computed at run time (grid lines,
// the night region, label positions) are converted from angles. They are
// slightly larger than the exact scale, which is why 180° still truncates to
// 16000 and not to 15999.
inline constexpr double kMapXPerDegreeLon = 88.89;
inline constexpr double kMapYPerDegreeLat = 177.78;
inline constexpr double kMapYPerRadianLat = 10186.043681835776;

// Degrees of longitude to map x, truncated toward zero.
int LonToMapX(double lon);

// Degrees of latitude to map y, truncated toward zero.
int LatToMapY(double lat);

// Radians of latitude to map y, truncated toward zero.
int LatRadiansToMapY(double latRadians);

// A position on the globe in degrees as a map point. Both values must lie
// within ±360° of longitude and ±180° of latitude, where they fit 16 bits.
MapPoint ToMapPoint(double lon, double lat);

} // namespace map
