#include "map/MapUnits.h"

#include <cstdint>

namespace map {

// A conversion from double to int discards the fraction, which is the
// truncation toward zero that every computed map position uses.

int LonToMapX(double lon) { return static_cast<int>(lon * kMapXPerDegreeLon); }

int LatToMapY(double lat) { return static_cast<int>(lat * kMapYPerDegreeLat); }

int LatRadiansToMapY(double latRadians) { return static_cast<int>(latRadians * kMapYPerRadianLat); }

MapPoint ToMapPoint(double lon, double lat)
{
    return MapPoint{static_cast<std::int16_t>(LonToMapX(lon)), static_cast<std::int16_t>(LatToMapY(lat))};
}

} // namespace map
