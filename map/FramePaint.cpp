#include "map/FramePaint.h"

#include "map/BaseMap.h"
#include "map/Dateline.h"
#include "map/MapTransform.h"
#include "map/NightRegion.h"
#include "map/Seam.h"
#include "map/SunPosition.h"
#include "map/Title.h"
#include "time/UniversalTime.h"
#include "ui/DrawingSurface.h"
#include "ui/SystemClock.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace map {

namespace {

constexpr unsigned kBytesPerKilobyteShift = 10;

// The map's corners in map units, as the window's transform gives them for
// the map area's pixel corners.
struct MapAreaUnits {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

bool EnoughMemory(const FramePaintInputs& inputs)
{
    if (!inputs.FreeMemoryBytes)
        return true;
    const std::uint64_t kilobytes = inputs.FreeMemoryBytes() >> kBytesPerKilobyteShift;
    const auto freeKB = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(kilobytes, std::numeric_limits<std::uint32_t>::max()));
    const auto floorKB = static_cast<std::uint32_t>(std::max(inputs.LowMemoryKB, 0));
    return freeKB >= floorKB;
}

// Draws a fresh base map into a new bitmap of the client area's size and
// keeps it packed. The old bitmap goes first, so that a shortage of memory
// is not made worse by it. Returns false when the bitmap or the memory could not be had; a
// bitmap that was created stays in the cache until the next rebuild
// replaces it.
bool RebuildBaseMap(const FramePaintInputs& inputs, FramePaintCache& cache, ui::DrawingSurface& window,
                    ui::DrawingSurface& base)
{
    cache.BaseBitmap = ui::Bitmap();
    cache.BaseBitmap = window.CreateCompatibleBitmap(inputs.ClientSize.cx, inputs.ClientSize.cy);
    base.SelectBitmap(cache.BaseBitmap);
    if (cache.BaseBitmap.IsNull() || !EnoughMemory(inputs))
        return false;
    BaseMapInputs baseInputs;
    baseInputs.DayColor = inputs.DayColor;
    baseInputs.NumColors = inputs.NumColors;
    baseInputs.NoFeatures = inputs.NoFeatures;
    baseInputs.ShowGrid = inputs.ShowGrid;
    baseInputs.ShowBorders = inputs.ShowBorders;
    baseInputs.Geo = inputs.Geo;
    baseInputs.View = inputs.View;
    DrawBaseMap(base, baseInputs);
    // Between rebuilds the base map is only read, a copy per paint; packed
    // into runs it takes a small part of a frame's memory, and the copy
    // fills runs instead of moving every pixel.
    cache.BaseBitmap = cache.BaseBitmap.Packed();
    base.SelectBitmap(cache.BaseBitmap);
    return true;
}

// Darkens the night: every pixel inside the region becomes itself AND the
// night colour, so land and sea keep their hue at a lower intensity.
void ShadeNight(ui::DrawingSurface& frame, const NightRegion& region, std::uint8_t nightMask)
{
    const ui::Selection brush = frame.SelectBrush(ui::Brush{ui::RGB(nightMask, nightMask, nightMask), false});
    const ui::Selection mix = frame.SetMixMode(ui::MixMode::Mask);
    const ui::Selection pen = frame.SelectPen(ui::kNullPen);
    const ui::Selection fill = frame.SetPolyFillMode(ui::FillMode::Winding);
    for (int k = 0; k < region.polygonCount; ++k)
        frame.Polygon(region.Polygon(k));
}

DatelineInputs DatelineInputsFor(const FramePaintInputs& inputs, const ui::SystemClock& moment,
                                 const TextColourSettings& colours)
{
    DatelineInputs dateline;
    dateline.DatelineRes = inputs.Geo.DatelineRes;
    dateline.Clock = &moment;
    dateline.TimeZone = inputs.TimeZone;
    dateline.DayLight = inputs.DayLight;
    dateline.Intl = inputs.Intl;
    dateline.DatelineDate = inputs.DatelineDate;
    dateline.Colours = colours;
    dateline.View = inputs.View;
    return dateline;
}

} // namespace

FramePaintOutcome PaintFrame(const FramePaintInputs& inputs, FramePaintCache& cache,
                             ui::DrawingSurface& window)
{
    FramePaintOutcome outcome;
    const int mapWidth = inputs.ClientSize.cx;
    const int mapHeight = inputs.ClientSize.cy - std::max(inputs.ClockStripHeight, 0);
    if (mapWidth <= 0 || mapHeight <= 0)
        return outcome;

    // The frame is composed in the window's own image, unturned, and then
    // turned there in place: a separate frame bitmap would be one more whole
    // frame in memory and one more whole-frame copy per paint. The memory
    // surface of the base map belongs to this paint alone and is a local. A
    // surface only refers to the bitmap selected into it, so there is no
    // original bitmap to remember and put back before it goes: leaving this
    // function on any path, the failure paths included, releases it with
    // what is selected into it, and only the base bitmap outlives the paint.
    const std::unique_ptr<ui::DrawingSurface> base = window.CreateCompatibleSurface();
    SetMapTransform(window, inputs.View, mapWidth, mapHeight);
    SetMapTransform(*base, inputs.View, mapWidth, mapHeight);

    // Kept until the frame has reached the window, so the wait cursor shows
    // for the whole of a rebuilding paint.
    ui::Selection waitCursor;
    const bool reuse = cache.BaseMapValid && !cache.BaseBitmap.IsNull();
    if (reuse) {
        base->SelectBitmap(cache.BaseBitmap);
    } else {
        cache.BaseMapValid = false;
        if (inputs.ShowWaitCursor)
            waitCursor = inputs.ShowWaitCursor();
        if (!RebuildBaseMap(inputs, cache, window, *base)) {
            outcome.failed = true;
            return outcome;
        }
    }

    // One reading of the clock serves the sun, the night and the date line.
    static const ui::FixedClock kNoClock(ui::LocalDateTime{});
    const ui::FixedClock moment((inputs.Clock ? *inputs.Clock : kNoClock).Now());
    const ui::LocalDateTime now = moment.Now();
    const std::span<const std::uint8_t> sunTable =
        inputs.SunRes ? inputs.SunRes->Lock() : std::span<const std::uint8_t>();
    const SunPosition sun = ComputeSunPosition(
        now.year, now.month, now.day, worldtime::UtcSecondsOfDay(moment, inputs.TimeZone, inputs.DayLight),
        sunTable);
    cache.SunLongitude = sun.SunLongitude;
    cache.SunDeclination = sun.SunDeclination;
    NightRegion night;
    ComputeNightRegion(sun.SunLongitude, sun.SunDeclination, night);

    const ui::Point topLeft = window.DeviceToLogical(ui::Point{0, 0});
    const ui::Point bottomRight = window.DeviceToLogical(ui::Point{mapWidth, mapHeight});
    const MapAreaUnits area{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};

    // The frame is the window's map area: drawing into it never reaches the
    // rows behind the clock strip, which this paint leaves alone.
    ui::DrawingSurface frame(window.BitmapAbove(area.bottom));
    SetMapTransform(frame, inputs.View, mapWidth, mapHeight);
    frame.BitBlt(area.left, area.top, area.right - area.left, area.bottom - area.top, *base, area.left, area.top,
                 ui::RasterOp::SourceCopy);
    ShadeNight(frame, night, inputs.NightMask);

    const int seamX = SeamX(sun.SunLongitude);
    const TextColourSettings colours{inputs.NumColors, inputs.CityBackground, inputs.NightMask};
    if (inputs.ShowDateline && !inputs.NoFeatures)
        DrawDateline(frame, seamX, DatelineInputsFor(inputs, moment, colours));
    DrawTitle(frame, seamX, TitleInputs{colours, inputs.View});

    // Turned so that frame column seamX lands at the window's left edge:
    // what lay from the seam to the right edge goes to the left side, and
    // what lay left of the seam follows it.
    frame.RotateLeft(area.left, area.top, area.right, area.bottom, seamX);
    cache.BaseMapValid = true;
    outcome.painted = true;
    return outcome;
}

} // namespace map
