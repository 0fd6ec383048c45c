#include "map/NightRegion.h"

#include "map/MapUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace map {

namespace {

constexpr std::int16_t kMapEdge = kMapHalfSpan;
constexpr int kWestmostDegree = -180;
constexpr double kQuarterTurn = 90.0;
constexpr double kHalfTurn = 180.0;
constexpr double kFullTurn = 360.0;

double Radians(double degrees) { return degrees * std::numbers::pi / kHalfTurn; }

// Longitudes far off the map (only from a wild sun position) are held at the
// limits of a map coordinate rather than overflowing it.
std::int16_t XUnits(double longitude)
{
    constexpr double kLimit = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(std::trunc(longitude * kMapXPerDegreeLon), -kLimit, kLimit));
}

double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

// A band from meridian x0 to meridian x1 over the full height of the globe,
// corners in the order top x0, top x1, bottom x1, bottom x0.
void SetBand(NightRegion& region, int polygon, std::int16_t x0, std::int16_t x1)
{
    MapPoint* band = region.points.data() + polygon * kBandPoints;
    band[0] = {x0, kMapEdge};
    band[1] = {x1, kMapEdge};
    band[2] = {x1, static_cast<std::int16_t>(-kMapEdge)};
    band[3] = {x0, static_cast<std::int16_t>(-kMapEdge)};
}

int ComputeCurve(double sunLongitude, double sunDeclination, NightRegion& region)
{
    const double declination = Radians(sunDeclination);
    const double cotDeclination = std::cos(declination) / std::sin(declination);
    for (int i = 0; i < kTerminatorPoints; ++i) {
        const int longitude = kWestmostDegree + i;
        const double latitude =
            -std::atan(std::cos(Radians(sunLongitude - longitude)) * cotDeclination);
        region.points[static_cast<std::size_t>(i)] = {
            XUnits(longitude), static_cast<std::int16_t>(std::trunc(latitude * kMapYPerRadianLat))};
    }
    // With the sun north of the equator the south pole has night, and the
    // other way round.
    const std::int16_t pole = sunDeclination > 0 ? static_cast<std::int16_t>(-kMapEdge) : kMapEdge;
    region.points[kTerminatorPoints] = {kMapEdge, pole};
    region.points[kTerminatorPoints + 1] = {static_cast<std::int16_t>(-kMapEdge), pole};
    region.polygonCount = 1;
    region.pointsPerPolygon = kCurvedNightPoints;
    return region.polygonCount;
}

int ComputeBands(double sunLongitude, NightRegion& region)
{
    double east = sunLongitude + kQuarterTurn;
    double west = sunLongitude - kQuarterTurn;
    bool wrapped = false;
    if (east > kHalfTurn) {
        east -= kFullTurn;
        wrapped = true;
    }
    if (west < -kHalfTurn) {
        west += kFullTurn;
        wrapped = true;
    }
    const std::int16_t ex = XUnits(east);
    const std::int16_t fx = XUnits(west);
    region.pointsPerPolygon = kBandPoints;
    if (wrapped) {
        // The day straddles the map edge: the night is the band between the
        // two meridians.
        SetBand(region, 0, ex, fx);
        region.polygonCount = 1;
    } else {
        SetBand(region, 0, static_cast<std::int16_t>(-kMapEdge), fx);
        SetBand(region, 1, ex, kMapEdge);
        region.polygonCount = 2;
    }
    return region.polygonCount;
}

} // namespace

int ComputeNightRegion(double sunLongitude, double sunDeclination, NightRegion& region)
{
    const double longitude = FiniteOrZero(sunLongitude);
    const double declination = FiniteOrZero(sunDeclination);
    if (std::fabs(declination) > kEquinoxDeclination)
        return ComputeCurve(longitude, declination, region);
    return ComputeBands(longitude, region);
}

} // namespace map
