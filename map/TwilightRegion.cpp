#include "map/TwilightRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace map {

namespace {

constexpr double kHalfTurn = 180.0;
constexpr double kFullTurn = 360.0;
constexpr double kQuarterTurn = 90.0;
// Rows of the area are taken at every whole degree of latitude, every tenth
// of a degree near the poles (where a stretch of longitude is short on the
// globe, and the edge sweeps across many degrees of it between two rows), and
// where a step of a degree around the area's edge circle lands, so that the
// edge is sampled densely where it turns back on itself (at its north and
// south ends).
constexpr double kLatitudeStep = 1.0;
constexpr double kPolarLatitudeStep = 0.1;
constexpr double kPolarLatitude = 80.0;
constexpr double kEdgeStep = 1.0;

double Radians(double degrees) { return degrees * std::numbers::pi / kHalfTurn; }
double Degrees(double radians) { return radians * kHalfTurn / std::numbers::pi; }
double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

std::int16_t XUnits(double longitude)
{
    constexpr double kLimit = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(std::trunc(longitude * kMapXPerDegreeLon), -kLimit, kLimit));
}

std::int16_t YUnits(double latitude) { return static_cast<std::int16_t>(std::trunc(latitude * kMapYPerDegreeLat)); }

// Half the stretch of longitude, centred opposite the sun, where the sun
// stands more than depression below the horizon at this latitude: 0 where
// it never does, 180 where it always does.
double HalfWidth(double latitude, double sinDeclination, double cosDeclination, double sinDepression)
{
    const double phi = Radians(latitude);
    const double across = std::cos(phi) * cosDeclination;
    const double below = -sinDepression - std::sin(phi) * sinDeclination;
    if (across < 1e-12)
        return below > 0 ? kHalfTurn : 0.0;
    // The sun is that deep where cos(hour angle) < below / across.
    const double hourAngle = std::acos(std::clamp(below / across, -1.0, 1.0));
    return kHalfTurn - Degrees(hourAngle);
}

} // namespace

void ComputeDarkArea(double sunLongitude, double sunDeclination, double depression, DarkArea& area)
{
    const double declination = FiniteOrZero(sunDeclination);
    const double sinDeclination = std::sin(Radians(declination));
    const double cosDeclination = std::cos(Radians(declination));
    const double sinDepression = std::sin(Radians(FiniteOrZero(depression)));
    double opposite = std::remainder(FiniteOrZero(sunLongitude) + kHalfTurn, kFullTurn);

    // The area's edge is the circle of radius 90° − depression about the
    // point opposite the sun; its latitudes at even steps around it.
    std::vector<double> latitudes;
    for (int k = 0; -kQuarterTurn + k * kLatitudeStep <= kQuarterTurn; ++k)
        latitudes.push_back(-kQuarterTurn + k * kLatitudeStep);
    for (int k = 1; k * kPolarLatitudeStep < kQuarterTurn - kPolarLatitude; ++k) {
        latitudes.push_back(-kQuarterTurn + k * kPolarLatitudeStep);
        latitudes.push_back(kQuarterTurn - k * kPolarLatitudeStep);
    }
    const double radius = Radians(kQuarterTurn - FiniteOrZero(depression));
    for (double step = 0; step <= kHalfTurn; step += kEdgeStep) {
        const double sinLatitude =
            -sinDeclination * std::cos(radius) + cosDeclination * std::sin(radius) * std::cos(Radians(step));
        latitudes.push_back(Degrees(std::asin(std::clamp(sinLatitude, -1.0, 1.0))));
    }
    std::sort(latitudes.begin(), latitudes.end());
    latitudes.erase(std::unique(latitudes.begin(), latitudes.end(),
                                [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                    latitudes.end());

    std::vector<double> widths(latitudes.size());
    double widest = 0;
    for (std::size_t k = 0; k < latitudes.size(); ++k) {
        widths[k] = HalfWidth(latitudes[k], sinDeclination, cosDeclination, sinDepression);
        widest = std::max(widest, widths[k]);
    }

    // West edge from south to north, then the east edge back; shifted by
    // whole turns for the parts that lie beyond the map's edges.
    const auto fill = [&](std::vector<MapPoint>& polygon, double shift) {
        polygon.clear();
        for (std::size_t k = 0; k < latitudes.size(); ++k)
            polygon.push_back({XUnits(opposite - widths[k] + shift), YUnits(latitudes[k])});
        for (std::size_t k = latitudes.size(); k-- > 0;)
            polygon.push_back({XUnits(opposite + widths[k] + shift), YUnits(latitudes[k])});
    };
    area.polygonCount = 0;
    fill(area.polygons[static_cast<std::size_t>(area.polygonCount++)], 0.0);
    if (opposite - widest < -kHalfTurn)
        fill(area.polygons[static_cast<std::size_t>(area.polygonCount++)], kFullTurn);
    if (opposite + widest > kHalfTurn)
        fill(area.polygons[static_cast<std::size_t>(area.polygonCount++)], -kFullTurn);
}

std::uint8_t TwilightMask(int level, std::uint8_t nightMask)
{
    const int steps = kTwilightLevels;
    const int k = std::clamp(level, 0, steps - 1) + 1;
    return static_cast<std::uint8_t>(255 - ((255 - nightMask) * k + steps / 2) / steps);
}

double SunAltitude(double sunLongitude, double sunDeclination, double longitude, double latitude)
{
    const double phi = Radians(latitude);
    const double delta = Radians(sunDeclination);
    const double hourAngle = Radians(longitude - sunLongitude);
    return Degrees(std::asin(std::clamp(
        std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(hourAngle), -1.0, 1.0)));
}

} // namespace map
