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
#include "ui/draw/DrawingSurface.h"
#include "ui/system/SystemClock.h"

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

// The night's polygons, as the shading copies take them.
struct NightPolygons {
    static constexpr int kMaxNightPolygons = 2;
    std::array<std::span<const MapPoint>, kMaxNightPolygons> polygons;
    std::size_t count = 0;

    explicit NightPolygons(const NightRegion& region)
        : count(static_cast<std::size_t>(std::clamp<int>(region.polygonCount, 0, kMaxNightPolygons)))
    {
        for (std::size_t k = 0; k < count; ++k)
            polygons[k] = region.Polygon(static_cast<int>(k));
    }
    std::span<const std::span<const MapPoint>> All() const { return std::span(polygons).first(count); }
};

// Runs a shading copy of the map area with the night's brush and modes
// selected: every pixel inside the region becomes itself AND the night
// colour, so land and sea keep their hue at a lower intensity.
template <class Copy>
auto WithNightShading(ui::DrawingSurface& frame, std::uint8_t nightMask, Copy&& copy)
{
    const ui::Selection brush = frame.SelectBrush(ui::Brush{ui::RGB(nightMask, nightMask, nightMask), false});
    const ui::Selection mix = frame.SetMixMode(ui::MixMode::Mask);
    const ui::Selection pen = frame.SelectPen(ui::kNullPen);
    const ui::Selection fill = frame.SetPolyFillMode(ui::FillMode::Winding);
    return copy();
}

// Copies the map area of the base map and darkens the night in the same
// pass; a memo given remembers the copy.
void CopyBaseAndShadeNight(ui::DrawingSurface& frame, const ui::DrawingSurface& base, const MapAreaUnits& area,
                           const NightRegion& region, std::uint8_t nightMask, ui::ShadedCopyMemo* memo)
{
    const NightPolygons night(region);
    WithNightShading(frame, nightMask, [&] {
        frame.CopyThenFillPolygons(area.left, area.top, area.right - area.left, area.bottom - area.top, base,
                                   area.left, area.top, night.All(), memo);
    });
}

// Where the frame still holds the copy the memo remembers: the device
// rectangles where the night's shading changed (see
// DrawingSurface::FindShadingChanges).
bool FindNightChanges(ui::DrawingSurface& frame, const ui::DrawingSurface& base, const MapAreaUnits& area,
                      const NightRegion& region, std::uint8_t nightMask, ui::ShadedCopyMemo& memo,
                      std::vector<ui::Rect>& changes)
{
    const NightPolygons night(region);
    return WithNightShading(frame, nightMask, [&] {
        return frame.FindShadingChanges(area.left, area.top, area.right - area.left, area.bottom - area.top, base,
                                        area.left, area.top, night.All(), memo, changes);
    });
}

// The drawings over the map that meet the given areas, the drawings that meet
// theirs, and so on, marked by their calls; their areas are added to the
// given ones. The copy written afresh in all those areas, with these
// drawings drawn over it again whole and in order, gives the pixels of a
// whole frame: no other drawing reaches into them.
std::vector<bool> OverlayMeeting(std::span<const ui::SketchedDrawing> overlay, std::vector<ui::Rect>& areas)
{
    std::vector<bool> calls(overlay.empty() ? 0 : static_cast<std::size_t>(overlay.back().call) + 1, false);
    for (bool grew = true; grew;) {
        grew = false;
        for (const ui::SketchedDrawing& part : overlay) {
            const auto call = static_cast<std::size_t>(part.call);
            if (calls[call] || std::none_of(areas.begin(), areas.end(),
                                            [&](const ui::Rect& a) { return ui::Intersects(a, part.area); }))
                continue;
            calls[call] = true;
            grew = true;
            for (const ui::SketchedDrawing& same : overlay)
                if (same.call == part.call)
                    areas.push_back(same.area);
        }
    }
    return calls;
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

// Draws what lies over the map: the date line with its labels, and the title.
void DrawOverlay(ui::DrawingSurface& surface, const FrameContent& content)
{
    if (content.inputs.ShowDateline && !content.inputs.NoFeatures)
        DrawDateline(surface, content.seamX, content.dateline);
    DrawTitle(surface, content.seamX, TitleInputs{content.dateline.Colours, content.inputs.View});
}

// Draws the frame unturned into a surface: the base map's copy, the night,
// the date line and the title. Parts outside the surface's bitmap are left
// out, as every drawing call leaves them. A memo given remembers the copy.
void DrawFrameContent(ui::DrawingSurface& surface, const FrameContent& content, ui::ShadedCopyMemo* memo = nullptr)
{
    CopyBaseAndShadeNight(surface, content.base, content.area, content.night, content.inputs.NightMask, memo);
    DrawOverlay(surface, content);
}

// Takes down what DrawOverlay would draw into a surface, without drawing it.
std::vector<ui::SketchedDrawing> SketchOverlay(ui::DrawingSurface& surface, const FrameContent& content)
{
    std::vector<ui::SketchedDrawing> sketch;
    surface.SketchInto(&sketch);
    DrawOverlay(surface, content);
    surface.SketchInto(nullptr);
    return sketch;
}

// Remembers, without drawing, the copy and shading that DrawFrameContent
// would draw into a surface that holds them already, drawn another way.
void RememberNightCopy(ui::DrawingSurface& surface, const FrameContent& content, ui::ShadedCopyMemo& memo)
{
    const NightPolygons night(content.night);
    const MapAreaUnits& area = content.area;
    WithNightShading(surface, content.inputs.NightMask, [&] {
        surface.RememberShadedCopy(area.left, area.top, area.right - area.left, area.bottom - area.top,
                                   content.base, area.left, area.top, night.All(), memo);
    });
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

// One piece of a turned frame: the bitmap's columns it fills, and how many
// logical pixels its mapping is moved left.
struct FramePiece {
    int column = 0;
    int width = 0;
    int shift = 0;
};

// Rewrites, in each piece of a frame whose image holds the memo's frame and
// whose overlay is the memo's, only what changed: the columns whose shading
// changed, and what lies over them, drawn again. Returns the rectangles
// changed; nothing when a piece could not be rewritten (what the pieces
// before it rewrote is then drawn over by a whole frame). A stroke that
// meets the seam is never drawn again in pieces.
std::optional<std::vector<ui::Rect>> RedrawWhereChanged(std::span<const FramePiece> pieces,
                                                        std::span<const std::unique_ptr<ui::DrawingSurface>> surfaces,
                                                        const FrameContent& content, FrameMemo& memo,
                                                        bool strokesMeetSeam)
{
    std::array<std::vector<ui::Rect>, 2> changes;
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (!FindNightChanges(*surfaces[k], content.base, content.area, content.night, content.inputs.NightMask,
                              memo.copies[k], changes[k]))
            return std::nullopt;
    std::vector<ui::Rect> changed;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        std::vector<ui::Rect>& areas = changes[k];
        const std::vector<bool> redraw = OverlayMeeting(memo.overlays[k], areas);
        const bool redrawing = std::find(redraw.begin(), redraw.end(), true) != redraw.end();
        if ((redrawing && strokesMeetSeam) || !surfaces[k]->RewriteShadedCopy(memo.copies[k], areas))
            return std::nullopt;
        if (redrawing) {
            surfaces[k]->DrawOnly(&redraw);
            DrawOverlay(*surfaces[k], content);
            surfaces[k]->DrawOnly(nullptr);
        }
        for (const ui::Rect& rect : memo.copies[k].Changed())
            changed.push_back(
                ui::Rect{rect.left + pieces[k].column, rect.top, rect.right + pieces[k].column, rect.bottom});
    }
    return changed;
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
//
// Where the bitmap still holds the memo's frame (imageKept, which the memo
// alone cannot tell) at the same turn, and what is drawn over the map would
// come out the same, each piece rewrites only the columns whose shading
// changed, and redraws what lies over them; the rectangles changed are
// returned. Otherwise the whole frame is drawn and nothing is returned.
std::optional<std::vector<ui::Rect>> DrawTurnedFrame(const ui::Bitmap& bitmap, const FrameContent& content,
                                                     FrameMemo& memo, bool imageKept)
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
    const double ratio = bitmap.DevicePixelRatio();
    const int logicalTurn = static_cast<int>(std::lround(turn / ratio));
    const bool wholeWidth = left == 0 && frame.DeviceX(area.right) == width;
    const bool inPieces = turn == 0 || (!content.inputs.TurnAfterComposing && wholeWidth && logicalTurn * ratio == turn);
    if (!inPieces) {
        memo.valid = false;
        DrawFrameContent(frame, content);
        frame.RotateLeft(area.left, area.top, area.right, area.bottom, content.seamX);
        return std::nullopt;
    }
    // The map and the night come out the same drawn in pieces or whole and
    // turned; a date line stroke across the seam does not, so then the frame
    // is drawn whole and turned, and a later frame may rewrite the night in
    // pieces but not draw such a stroke again.
    const bool strokesMeetSeam = turn != 0 && DatelineStrokesMeetColumn(frame, content, left + turn);

    std::vector<FramePiece> pieces;
    if (turn == 0)
        pieces.push_back(FramePiece{0, width, 0});
    else
        pieces = {FramePiece{width - turn, turn, 0}, FramePiece{0, width - turn, logicalTurn}};
    std::vector<std::unique_ptr<ui::DrawingSurface>> surfaces;
    for (const FramePiece& piece : pieces) {
        auto surface = std::make_unique<ui::DrawingSurface>(
            piece.column == 0 && piece.width == width ? bitmap : bitmap.Columns(piece.column, piece.width));
        SetMapTransform(*surface, view, content.mapWidth, content.mapHeight);
        if (piece.shift != 0)
            surface->SetViewportOrg(-piece.shift, 0);
        surfaces.push_back(std::move(surface));
    }
    std::array<std::vector<ui::SketchedDrawing>, 2> overlays;
    for (std::size_t k = 0; k < pieces.size(); ++k)
        overlays[k] = SketchOverlay(*surfaces[k], content);
    if (imageKept && memo.turn == turn && memo.width == width && memo.pieces == pieces.size() &&
        overlays == memo.overlays) {
        if (auto changed = RedrawWhereChanged(pieces, surfaces, content, memo, strokesMeetSeam)) {
            memo.valid = true;
            return changed;
        }
    }

    memo.valid = true;
    memo.turn = turn;
    memo.width = width;
    memo.pieces = pieces.size();
    if (strokesMeetSeam) {
        DrawFrameContent(frame, content);
        frame.RotateLeft(area.left, area.top, area.right, area.bottom, content.seamX);
    }
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (strokesMeetSeam)
            RememberNightCopy(*surfaces[k], content, memo.copies[k]);
        else
            DrawFrameContent(*surfaces[k], content, &memo.copies[k]);
        memo.valid = memo.valid && memo.copies[k].IsValid();
    }
    memo.overlays = std::move(overlays);
    return std::nullopt;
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
    // Whether the window's image still holds the last frame: read before
    // anything here takes a view of its pixels, which counts as a change.
    const bool imageKept = cache.LastFrame.valid &&
                           cache.LastFrame.windowContent == window.SelectedBitmap().ContentKey() &&
                           window.SelectedBitmap().ContentKey() != 0;
    cache.LastFrame.valid = false;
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
    outcome.changedArea = DrawTurnedFrame(window.BitmapAbove(area.bottom), content, cache.LastFrame, imageKept);
    cache.LastFrame.windowContent = window.SelectedBitmap().ContentKey();
    cache.BaseMapValid = true;
    outcome.painted = true;
    outcome.moment = now;
    outcome.sun = sun;
    return outcome;
}

} // namespace map
