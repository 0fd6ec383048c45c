#pragma once

#include "map/MapUnits.h"

#include <array>
#include <cstdint>
#include <span>

namespace map {

// The terminator curve has one point per whole degree of longitude from
// −180 to 180, and the night polygon two more that close it along a pole.
inline constexpr int kTerminatorPoints = 361;
inline constexpr int kCurvedNightPoints = kTerminatorPoints + 2;
// Near an equinox the night is one or two bands of four corners each.
inline constexpr int kBandPoints = 4;
inline constexpr int kNightRegionCapacity = kCurvedNightPoints;

// Within this many degrees of the equator the sun counts as standing over it,
// and the terminator as two meridians (this also keeps sin D away from 0).
inline constexpr double kEquinoxDeclination = 0.05;

// The night half of the earth as one or two polygons in map units, back to
// back in a fixed buffer so that computing it on every paint allocates
// nothing: polygon k occupies points k × pointsPerPolygon onwards.
struct NightRegion {
    std::int16_t polygonCount = 0;
    std::int16_t pointsPerPolygon = 0;
    std::array<MapPoint, kNightRegionCapacity> points{};

    // The points of polygon k (0 ≤ k < polygonCount).
    std::span<const MapPoint> Polygon(int k) const
    {
        return std::span<const MapPoint>(points).subspan(
            static_cast<std::size_t>(k * pointsPerPolygon),
            static_cast<std::size_t>(pointsPerPolygon));
    }
};

// Fills region with the night for the sun over longitude sunLongitude at
// declination sunDeclination (degrees) and returns its polygon count, 1 or 2.
// With the sun more than 0.05° from the equator the night is one polygon of
// 363 points: the terminator from 180° W to 180° E, closed along the pole
// that has night. Otherwise it is the area beyond the two meridians 90° either
// side of the sun: one band across the map edge, or two bands at the edges.
// All conversions to map units truncate toward zero. A value that is not a
// finite number is taken as 0.
int ComputeNightRegion(double sunLongitude, double sunDeclination, NightRegion& region);

} // namespace map
