/*
 * Finds, for one parallel at a time, how much of it has the sun deeper than a chosen depression.
 * The constructor keeps the sines and cosines that depend on the sun alone, HalfWidth combines
 * them with a latitude, and HalfWidthAt and Contains build on HalfWidth. TwilightWeight and
 * SunAltitude stand apart and share no state with the class.
 */
#include "map/TwilightRegion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace map {

namespace {

constexpr double kHalfTurn = 180.0;
constexpr double kFullTurn = 360.0;
// Below this the parallel is a pole: the sun's depth is the same all round.
constexpr double kPoleCosine = 1e-12;

double Radians(double degrees) { return degrees * std::numbers::pi / kHalfTurn; }
double Degrees(double radians) { return radians * kHalfTurn / std::numbers::pi; }
double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

} // namespace

// A sun at longitude 30 gives 210, which remainder brings to −150.
DarkParallels::DarkParallels(double sunLongitude, double sunDeclination, double depression)
    : centre_(std::remainder(FiniteOrZero(sunLongitude) + kHalfTurn, kFullTurn)),
      sinDeclination_(std::sin(Radians(FiniteOrZero(sunDeclination)))),
      cosDeclination_(std::cos(Radians(FiniteOrZero(sunDeclination)))),
      sinDepression_(std::sin(Radians(FiniteOrZero(depression))))
{
}

double DarkParallels::HalfWidth(double sinLatitude, double cosLatitude) const
{
    const double across = cosLatitude * cosDeclination_;
    // Comes from sin(altitude) = sin φ sin δ + cos φ cos δ cos(hour angle), with the altitude set
    // to minus the depression.
    const double below = -sinDepression_ - sinLatitude * sinDeclination_;
    if (across < kPoleCosine)
        return below > 0 ? kHalfTurn : 0.0;
    // The sun is that deep where cos(hour angle) < below / across.
    const double hourAngle = std::acos(std::clamp(below / across, -1.0, 1.0));
    // Dark hour angles run from the arc cosine up to 180: on the equator with declination 0 and
    // depression 6 that leaves 180 − 96 = 84. Clamped ratios give 180 above 1 and 0 below −1.
    return kHalfTurn - Degrees(hourAngle);
}

double DarkParallels::HalfWidthAt(double latitude) const
{
    const double phi = Radians(latitude);
    return HalfWidth(std::sin(phi), std::cos(phi));
}

bool DarkParallels::Contains(double longitude, double latitude) const
{
    // The remainder lies in −180 … 180, so a stretch across the 180° meridian needs no case of its
    // own.
    const double fromCentre = std::fabs(std::remainder(longitude - centre_, kFullTurn));
    const double halfWidth = HalfWidthAt(latitude);
    // The meridian exactly 180° from the centre would fail the strict comparison, so a wholly dark
    // parallel is tested first.
    return halfWidth >= kHalfTurn || fromCentre < halfWidth;
}

int TwilightWeight(int level)
{
    constexpr int kWhole = 256;
    // Multiplying before dividing gives 64, 128, 192 and 256; a level out of range takes the
    // nearer end.
    return kWhole * (std::clamp(level, 0, kTwilightLevels - 1) + 1) / kTwilightLevels;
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
