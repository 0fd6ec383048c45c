#include "map/Seam.h"

#include "map/MapUnits.h"

#include <cmath>

namespace map {

namespace {

constexpr double kHalfTurnDegrees = 180.0;
constexpr double kWestEdge = -kMapHalfSpan;
constexpr double kEastEdge = kMapHalfSpan;
constexpr double kMapWidth = 2.0 * kMapHalfSpan;

} // namespace

int SeamX(double sunLongitude)
{
    double x = std::trunc((sunLongitude - kHalfTurnDegrees) * kMapXPerDegreeLon);
    if (!std::isfinite(x))
        return static_cast<int>(kWestEdge);
    if (x < kWestEdge)
        x += kMapWidth;
    if (x < kWestEdge || x >= kEastEdge) {
        // x is a whole number, so the remainder is exact however large it is.
        double offset = std::fmod(x - kWestEdge, kMapWidth);
        if (offset < 0)
            offset += kMapWidth;
        x = kWestEdge + offset;
    }
    return static_cast<int>(x);
}

} // namespace map
