#include "map/TwilightShading.h"

#include "map/MapUnits.h"
#include "map/TwilightRegion.h"
#include "ui/draw/DrawingSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace map {

namespace {

constexpr double kHalfTurn = 180.0;
constexpr double kFullTurn = 360.0;
constexpr double kQuarterTurn = 90.0;
// Columns are kept within this range before they become ints.
constexpr double kColumnLimit = 1 << 28;

// The first column whose centre lies at or right of a device x. Within the
// limit an int holds every whole number, so the ceiling is the truncation
// moved up where it fell short: a few instructions, where the library's
// ceiling (without the processor's rounding instruction) takes a dozen, and
// this runs for both ends of every level's stretch in every row.
int FirstColumnFrom(double x)
{
    const double centred = std::clamp(x, -kColumnLimit, kColumnLimit) - 0.5;
    const int truncated = static_cast<int>(centred);
    return truncated + (static_cast<double>(truncated) < centred ? 1 : 0);
}

} // namespace

std::vector<ui::ShadedRows> TwilightShading(const ui::DrawingSurface& surface, double sunLongitude,
                                            double sunDeclination)
{
    TwilightRowWidths widths;
    return TwilightShading(surface, sunLongitude, sunDeclination, widths);
}

std::vector<ui::ShadedRows> TwilightShading(const ui::DrawingSurface& surface, double sunLongitude,
                                            double sunDeclination, TwilightRowWidths& widths)
{
    std::vector<ui::ShadedRows> levels(kTwilightLevels);
    const ui::Bitmap& bitmap = surface.SelectedBitmap();
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    if (width <= 0 || height <= 0)
        return levels;
    const double ratio = bitmap.DevicePixelRatio();

    // The surface's mapping is linear on each axis: device = origin + scale × map units.
    const ui::PointF origin = surface.LogicalToDeviceF(ui::PointF{0, 0});
    const ui::PointF unit = surface.LogicalToDeviceF(ui::PointF{kMapHalfSpan, kMapHalfSpan});
    const double xScale = (unit.x - origin.x) / kMapHalfSpan * ratio;
    const double yScale = (unit.y - origin.y) / kMapHalfSpan * ratio;
    if (xScale == 0 || yScale == 0 || !std::isfinite(xScale) || !std::isfinite(yScale))
        return levels;
    const double declination = std::isfinite(sunDeclination) ? sunDeclination : 0.0;
    const double rowOrigin = origin.y * ratio;

    if (widths.rowScale != yScale || widths.rowOrigin != rowOrigin || widths.height != height ||
        widths.declination != declination) {
        std::array<DarkParallels, kTwilightLevels> parallels{
            DarkParallels(0, declination, 0 * kTwilightStepDegrees),
            DarkParallels(0, declination, 1 * kTwilightStepDegrees),
            DarkParallels(0, declination, 2 * kTwilightStepDegrees),
            DarkParallels(0, declination, 3 * kTwilightStepDegrees)};
        widths.halfWidths.resize(static_cast<std::size_t>(height));
        for (int row = 0; row < height; ++row) {
            const double mapY = (row + 0.5 - rowOrigin) / yScale;
            const double latitude = std::clamp(mapY / kMapYPerDegreeLat, -kQuarterTurn, kQuarterTurn);
            const double phi = latitude * std::numbers::pi / kHalfTurn;
            const double sinLatitude = std::sin(phi);
            const double cosLatitude = std::cos(phi);
            for (std::size_t k = 0; k < parallels.size(); ++k)
                widths.halfWidths[static_cast<std::size_t>(row)][k] = parallels[k].HalfWidth(sinLatitude, cosLatitude);
        }
        widths.declination = declination;
        widths.height = height;
        widths.rowOrigin = rowOrigin;
        widths.rowScale = yScale;
    }

    const double centre = DarkParallels(sunLongitude, declination, 0).Centre();
    const auto column = [&](double longitude) {
        return FirstColumnFrom(origin.x * ratio + xScale * longitude * kMapXPerDegreeLon);
    };
    // Each level's row has at most two stretches: a stretch is narrower than
    // a full turn, so of its three places a turn apart at most two meet the
    // map. The rows are written through pointers into room made for that,
    // and cut to what they hold at the end.
    std::array<ui::ShadedRows::Span*, kTwilightLevels> out{};
    for (std::size_t k = 0; k < levels.size(); ++k) {
        levels[k].rowStart.resize(static_cast<std::size_t>(height) + 1);
        levels[k].spans.resize(static_cast<std::size_t>(height) * 2);
        out[k] = levels[k].spans.data();
    }
    for (int row = 0; row < height; ++row) {
        const std::array<double, kTwilightLevels>& rowWidths = widths.halfWidths[static_cast<std::size_t>(row)];
        for (std::size_t k = 0; k < levels.size(); ++k) {
            ui::ShadedRows& level = levels[k];
            const double halfWidth = rowWidths[k];
            ui::ShadedRows::Span* const rowBegin = level.spans.data() + level.rowStart[static_cast<std::size_t>(row)];
            ui::ShadedRows::Span*& end = out[k];
            if (halfWidth >= kHalfTurn) {
                *end++ = {0, width};
            } else if (halfWidth > 0) {
                // The stretch, and its parts beyond the map's west or east
                // edge brought a full turn back onto it.
                for (const double shift : {-kFullTurn, 0.0, kFullTurn}) {
                    if (centre + halfWidth + shift < -kHalfTurn || centre - halfWidth + shift > kHalfTurn)
                        continue;
                    int from = column(centre - halfWidth + shift);
                    int to = column(centre + halfWidth + shift);
                    if (from > to)
                        std::swap(from, to);
                    from = std::max(from, 0);
                    to = std::min(to, width);
                    if (from >= to)
                        continue;
                    if (end > rowBegin && from <= end[-1].to)
                        end[-1].to = std::max(end[-1].to, to);
                    else
                        *end++ = {from, to};
                }
            }
            level.rowStart[static_cast<std::size_t>(row) + 1] = static_cast<std::size_t>(end - level.spans.data());
        }
    }
    for (std::size_t k = 0; k < levels.size(); ++k)
        levels[k].spans.resize(levels[k].rowStart.back());
    return levels;
}

} // namespace map
