#include "map/FramePaint.h"

#include "map/BaseMap.h"
#include "map/Dateline.h"
#include "map/GeoWalk.h"
#include "map/MapTransform.h"
#include "map/NightRegion.h"
#include "map/Seam.h"
#include "map/SunPosition.h"
#include "map/Title.h"
#include "time/UniversalTime.h"
#include "ui/DrawingSurface.h"
#include "ui/SystemClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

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

// Copies the map area of the base map and darkens the night in the same
// pass: every pixel inside the region becomes itself AND the night colour, so
// land and sea keep their hue at a lower intensity.
void CopyBaseAndShadeNight(ui::DrawingSurface& frame, const ui::DrawingSurface& base, const MapAreaUnits& area,
                           const NightRegion& region, std::uint8_t nightMask)
{
    constexpr int kMaxNightPolygons = 2;
    std::array<std::span<const MapPoint>, kMaxNightPolygons> polygons;
    const int count = std::clamp<int>(region.polygonCount, 0, kMaxNightPolygons);
    for (int k = 0; k < count; ++k)
        polygons[static_cast<std::size_t>(k)] = region.Polygon(k);
    const ui::Selection brush = frame.SelectBrush(ui::Brush{ui::RGB(nightMask, nightMask, nightMask), false});
    const ui::Selection mix = frame.SetMixMode(ui::MixMode::Mask);
    const ui::Selection pen = frame.SelectPen(ui::kNullPen);
    const ui::Selection fill = frame.SetPolyFillMode(ui::FillMode::Winding);
    frame.CopyThenFillPolygons(area.left, area.top, area.right - area.left, area.bottom - area.top, base, area.left,
                               area.top, std::span(polygons).first(static_cast<std::size_t>(count)));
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

// What one frame shows, in the frame's unturned coordinates.
struct FrameContent {
    const ui::DrawingSurface& base;
    MapAreaUnits area;
    const NightRegion& night;
    int seamX = 0;
    int mapWidth = 0;
    int mapHeight = 0;
    const FramePaintInputs& inputs;
    DatelineInputs dateline;
};

// Draws the frame unturned into a surface: the base map's copy, the night,
// the date line and the title. Parts outside the surface's bitmap are left
// out, as every drawing call leaves them.
void DrawFrameContent(ui::DrawingSurface& surface, const FrameContent& content)
{
    const MapAreaUnits& area = content.area;
    CopyBaseAndShadeNight(surface, content.base, area, content.night, content.inputs.NightMask);
    if (content.inputs.ShowDateline && !content.inputs.NoFeatures)
        DrawDateline(surface, content.seamX, content.dateline);
    DrawTitle(surface, content.seamX, TitleInputs{content.dateline.Colours, content.inputs.View});
}

// Qt's line drawing depends on where a line is cut at the edge of the
// bitmap drawn into, so a date line stroke drawn in two pieces would not
// give the pixels of a stroke drawn whole. True when some stroke comes
// within a few device columns of the given one, or lies on both sides of it.
bool DatelineStrokesMeetColumn(const ui::DrawingSurface& frame, const FrameContent& content, int column)
{
    constexpr double kMarginColumns = 8;
    if (!content.inputs.ShowDateline || content.inputs.NoFeatures || !content.dateline.DatelineRes)
        return false;
    const double ratio = frame.SelectedBitmap().DevicePixelRatio();
    bool meets = false;
    WalkGeoData(content.dateline.DatelineRes->Lock(), [&](std::span<const MapPoint> points) {
        bool left = false, right = false;
        for (const MapPoint& point : points) {
            const double x = frame.LogicalToDeviceF(ui::PointF{double(point.x), double(point.y)}).x * ratio;
            left = left || x < column + kMarginColumns;
            right = right || x > column - kMarginColumns;
        }
        meets = meets || (left && right);
    });
    return meets;
}

// Draws the frame into the map area's bitmap turned, so that frame column
// seamX lands at the left edge: what lies from the seam to the right edge
// goes to the left side, and what lies left of the seam follows it.
//
// Each of the two sides is drawn where it ends up: the content is drawn
// twice, once into the columns at the right, which take the frame's first
// columns, and once into the columns at the left with the mapping moved
// left by the turn. Every pixel is written once, with no pass that moves
// the whole frame afterwards. Where the turn is not a whole number of
// logical pixels (a pixel ratio other than 1), where the map area does not
// cover the bitmap's width, or where a date line stroke runs across the
// seam, the frame is drawn whole and then turned in place.
void DrawTurnedFrame(const ui::Bitmap& bitmap, const FrameContent& content)
{
    const MapView& view = content.inputs.View;
    const MapAreaUnits& area = content.area;
    ui::DrawingSurface frame(bitmap);
    SetMapTransform(frame, view, content.mapWidth, content.mapHeight);

    const int width = bitmap.Width();
    const int left = frame.DeviceX(area.left);
    int turn = width > 0 ? (frame.DeviceX(content.seamX) - left) % width : 0;
    if (turn < 0)
        turn += width;
    if (turn == 0) {
        DrawFrameContent(frame, content);
        return;
    }
    const double ratio = bitmap.DevicePixelRatio();
    const int logicalTurn = static_cast<int>(std::lround(turn / ratio));
    const bool drawnTurned = !content.inputs.TurnAfterComposing && left == 0 &&
                             frame.DeviceX(area.right) == width && logicalTurn * ratio == turn &&
                             !DatelineStrokesMeetColumn(frame, content, left + turn);
    if (!drawnTurned) {
        DrawFrameContent(frame, content);
        frame.RotateLeft(area.left, area.top, area.right, area.bottom, content.seamX);
        return;
    }
    ui::DrawingSurface tail(bitmap.Columns(width - turn, turn));
    SetMapTransform(tail, view, content.mapWidth, content.mapHeight);
    DrawFrameContent(tail, content);
    ui::DrawingSurface head(bitmap.Columns(0, width - turn));
    SetMapTransform(head, view, content.mapWidth, content.mapHeight);
    head.SetViewportOrg(-logicalTurn, 0);
    DrawFrameContent(head, content);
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

    // The frame is composed in the window's own image, turned as it is
    // drawn: a separate frame bitmap would be one more whole frame in memory
    // and one more whole-frame copy per paint. The memory surface of the base
    // map belongs to this paint alone and is a local. A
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
    const TextColourSettings colours{inputs.NumColors, inputs.CityBackground, inputs.NightMask};
    const FrameContent content{*base, area, night, SeamX(sun.SunLongitude), mapWidth, mapHeight, inputs,
                               DatelineInputsFor(inputs, moment, colours)};
    DrawTurnedFrame(window.BitmapAbove(area.bottom), content);
    cache.BaseMapValid = true;
    outcome.painted = true;
    outcome.moment = now;
    outcome.sun = sun;
    return outcome;
}

} // namespace map
