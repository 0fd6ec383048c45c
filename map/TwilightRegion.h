#pragma once

#include "map/MapUnits.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace map {

// The night's edge as bands of growing darkness: where the sun stands below
// the horizon (level 0), and more than 6°, 12° and 18° below it (levels 1 to
// 3), so that between levels lie civil, nautical and astronomical twilight.
inline constexpr int kTwilightLevels = 4;
inline constexpr double kTwilightStepDegrees = 6.0;

// The area of the globe where the sun stands more than depression degrees
// below the horizon, as up to three polygons in map units: the area around
// the point opposite the sun, and the parts of it that lie beyond the map's
// west or east edge moved a full turn back onto the map. Each row of the
// area is one stretch of longitude centred on the point opposite the sun, so
// a polar day, a polar night, a pole inside the area and an area that is a
// closed curve all come out of the same shape.
struct DarkArea {
    static constexpr int kMaxPolygons = 3;
    std::array<std::vector<MapPoint>, kMaxPolygons> polygons;
    int polygonCount = 0;
};

// Fills area for the sun over longitude sunLongitude at declination
// sunDeclination (degrees). Values that are not finite are taken as 0.
void ComputeDarkArea(double sunLongitude, double sunDeclination, double depression, DarkArea& area);

// The AND mask of twilight level k (0 … 3): stepped evenly from no
// darkening towards nightMask, which the deepest level reaches.
std::uint8_t TwilightMask(int level, std::uint8_t nightMask);

// The sun's altitude in degrees at a point of the globe, for the sun
// overhead at (sunLongitude, sunDeclination).
double SunAltitude(double sunLongitude, double sunDeclination, double longitude, double latitude);

} // namespace map
