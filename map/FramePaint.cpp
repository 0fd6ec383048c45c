#include "map/FramePaint.h"

#include "map/BaseMap.h"
#include "map/BaseMapAhead.h"
#include "map/FrameBaseMap.h"
#include "map/CityMarksPaint.h"
#include "map/Dateline.h"
#include "map/GeoWalk.h"
#include "map/MapTransform.h"
#include "map/NightRegion.h"
#include "map/Seam.h"
#include "map/ShadingChanges.h"
#include "map/SunPosition.h"
#include "map/Title.h"
#include "map/TwilightRegion.h"
#include "map/TwilightShading.h"
#include "time/UniversalTime.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/system/SystemClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace map {

namespace {

// The map's corners in map units, as the window's transform gives them for
// the map area's pixel corners.
struct MapAreaUnits {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

DatelineInputs DatelineInputsFor(const FramePaintInputs& inputs, const ui::SystemClock& moment,
                                 const TextColourSettings& colours)
{
    DatelineInputs dateline;
    dateline.DatelineRes = inputs.Geo.DatelineRes;
    dateline.Clock = &moment;
    dateline.TimeZone = inputs.TimeZone;
    dateline.DayLight = inputs.DayLight;
    dateline.FollowsSystem = inputs.FollowsSystem;
    dateline.Intl = inputs.Intl;
    dateline.Look = inputs.Look;
    dateline.Colours = colours;
    dateline.View = inputs.View;
    return dateline;
}

// Everything a frame is drawn from but the moment and the look, as one
// number: a frame with other inputs than the last one's is drawn whole.
std::size_t DigestOfInputs(const FramePaintInputs& inputs)
{
    std::size_t digest = 0;
    const auto mix = [&digest](auto value) {
        digest ^= std::hash<decltype(value)>{}(value) + 0x9e3779b97f4a7c15ULL + (digest << 6) + (digest >> 2);
    };
    for (int value : {inputs.ClientSize.cx, inputs.ClientSize.cy, inputs.ClockStripHeight, int{inputs.NumColors},
                      int{inputs.View.left}, int{inputs.View.top}, int{inputs.View.right}, int{inputs.View.bottom},
                      int{inputs.View.GridStep}, inputs.TimeZone, inputs.DayLight, int{inputs.FollowsSystem},
                      int{inputs.TurnAfterComposing}})
        mix(value);
    for (const void* data : {static_cast<const void*>(inputs.Geo.MapRes.get()),
                             static_cast<const void*>(inputs.Geo.LakeRes.get()),
                             static_cast<const void*>(inputs.Geo.BordersRes.get()),
                             static_cast<const void*>(inputs.Geo.DatelineRes.get()),
                             static_cast<const void*>(inputs.SunRes.get()), static_cast<const void*>(inputs.Intl)})
        mix(data);
    return digest;
}

// What one frame shows, in the frame's unturned coordinates.
struct FrameContent {
    const ui::DrawingSurface& base;
    MapAreaUnits area;
    const NightRegion& night;
    // Whether the night's edge is shown as twilight bands, and where the sun stands.
    bool twilight = false;
    SunPosition sun;
    // What the twilight's rows keep from one frame to the next.
    TwilightRowWidths* twilightWidths = nullptr;
    int seamX = 0;
    int mapWidth = 0;
    int mapHeight = 0;
    const FramePaintInputs& inputs;
    DatelineInputs dateline;
};

// The night's polygons, as the shading takes them.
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

// The shading of a frame on a surface: the night alone, or with twilight
// shown its four levels, lightest first.
std::vector<ui::ShadedRows> ShadingOf(const ui::DrawingSurface& surface, const FrameContent& content)
{
    if (content.twilight)
        return content.twilightWidths
                   ? TwilightShading(surface, content.sun.SunLongitude, content.sun.SunDeclination,
                                     *content.twilightWidths)
                   : TwilightShading(surface, content.sun.SunLongitude, content.sun.SunDeclination);
    std::vector<ui::ShadedRows> levels;
    levels.push_back(surface.ShadingOf(NightPolygons(content.night).All()));
    return levels;
}

// The city marks of a frame: none unless they are switched on, and clear of
// the date line's labels when those are drawn.
CityMarkInputs CityMarkInputsOf(const FrameContent& content)
{
    const MapLook& look = content.inputs.Look;
    CityMarkInputs cities;
    if (look.ShowCities && !look.NoFeatures)
        cities.Cities = content.inputs.Cities;
    cities.Colours = content.dateline.Colours;
    cities.View = content.inputs.View;
    if (look.ShowDateline && !look.NoFeatures)
        cities.Dateline = &content.dateline;
    return cities;
}


// Draws the frame unturned into a surface: the base map's copy with the
// night darkened (every pixel inside it ANDed with the night mask, so that
// land and sea keep their hue at a lower intensity; with twilight each band
// a step further from the day towards that), the date line, the city marks
// and the title, each as far as the surface's clip lets it.
void DrawFrameContent(ui::DrawingSurface& surface, const FrameContent& content,
                      std::span<const ui::ShadedRows> shading, std::span<const CityMark> cityMarks)
{
    const MapAreaUnits& area = content.area;
    if (content.twilight) {
        std::array<ui::DrawingSurface::ShadeLevel, kTwilightLevels> masks{};
        for (int k = 0; k < kTwilightLevels; ++k)
            masks[static_cast<std::size_t>(k)] = {content.inputs.Look.NightMask, TwilightWeight(k)};
        surface.ShadeCopyLevels(area.left, area.top, area.right - area.left, area.bottom - area.top, content.base,
                                area.left, area.top, shading, masks);
    } else if (!shading.empty()) {
        surface.ShadeCopy(area.left, area.top, area.right - area.left, area.bottom - area.top, content.base,
                          area.left, area.top, shading.front(), content.inputs.Look.NightMask);
    }
    if (content.inputs.Look.ShowDateline && !content.inputs.Look.NoFeatures)
        DrawDateline(surface, content.seamX, content.dateline);
    DrawCityMarks(surface, cityMarks, CityMarkInputsOf(content));
    DrawTitle(surface, content.seamX, TitleInputs{content.dateline.Colours, content.inputs.View});
}

// The labels shown are the same in every piece, since they are measured
// alike; the title's anchors and the city marks' are the piece's own.
OverlayKey OverlayKeyOf(ui::DrawingSurface& surface, const FrameContent& content,
                        const std::vector<std::string>& labels, std::span<const CityMark> cityMarks)
{
    OverlayKey key;
    key.labels = labels;
    key.titleAnchors = TitleAnchors(surface, content.seamX, TitleInputs{content.dateline.Colours, content.inputs.View});
    CityMarkAnchors cities = AnchorCityMarks(surface, cityMarks);
    key.cityLabels = std::move(cities.labels);
    key.cityAnchors = std::move(cities.anchors);
    return key;
}


// Qt's line drawing depends on where a line is cut at the edge of the
// bitmap drawn into, so a date line stroke drawn in two pieces would not
// give the pixels of a stroke drawn whole. The device boxes, in the frame's
// unturned pixels and with a margin, of the strokes that come within a few
// device columns of the given one, or lie on both sides of it.
std::vector<ui::Rect> DatelineStrokesMeetingColumn(const ui::DrawingSurface& frame, const FrameContent& content,
                                                   int column)
{
    constexpr double kMarginColumns = 8;
    std::vector<ui::Rect> boxes;
    if (!content.inputs.Look.ShowDateline || content.inputs.Look.NoFeatures || !content.dateline.DatelineRes)
        return boxes;
    const double ratio = frame.SelectedBitmap().DevicePixelRatio();
    WalkGeoData(content.dateline.DatelineRes->Lock(), [&](std::span<const MapPoint> points) {
        bool left = false, right = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (const MapPoint& point : points) {
            const ui::PointF at = frame.LogicalToDeviceF(ui::PointF{double(point.x), double(point.y)});
            const double x = at.x * ratio, y = at.y * ratio;
            left = left || x < column + kMarginColumns;
            right = right || x > column - kMarginColumns;
            x0 = &point == points.data() ? x : std::min(x0, x);
            x1 = &point == points.data() ? x : std::max(x1, x);
            y0 = &point == points.data() ? y : std::min(y0, y);
            y1 = &point == points.data() ? y : std::max(y1, y);
        }
        if (left && right)
            boxes.push_back(ui::Rect{static_cast<int>(std::floor(x0 - kMarginColumns)),
                                     static_cast<int>(std::floor(y0 - kMarginColumns)),
                                     static_cast<int>(std::ceil(x1 + kMarginColumns)),
                                     static_cast<int>(std::ceil(y1 + kMarginColumns))});
    });
    return boxes;
}

// Whether none of a piece's changes meets a stroke the seam cuts; the
// strokes' boxes are in the frame's unturned device pixels, and the piece's
// mapping moves them left by shift.
bool KeepsClearOf(std::span<const ui::Rect> changes, std::span<const ui::Rect> cutStrokes, int shift)
{
    return std::none_of(cutStrokes.begin(), cutStrokes.end(), [&](const ui::Rect& stroke) {
        const ui::Rect inPiece{stroke.left - shift, stroke.top, stroke.right - shift, stroke.bottom};
        return std::any_of(changes.begin(), changes.end(),
                           [&](const ui::Rect& change) { return ui::Intersects(change, inPiece); });
    });
}

// One piece of a turned frame: the bitmap's columns it fills, and how many
// logical pixels its mapping is moved left.
struct FramePiece {
    int column = 0;
    int width = 0;
    int shift = 0;
};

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
// alone cannot tell) with the same inputs, at the same turn and with the same
// overlay, only the columns whose shading changed are drawn again, under a
// clip; the rectangles drawn are returned. Otherwise the whole frame is
// drawn and nothing is returned.
//
// With band, the device rows of a band of the bitmap, only those rows are
// drawn, each with a whole frame's pixels, and the memo then holds no frame.
std::optional<std::vector<ui::Rect>> DrawTurnedFrame(const ui::Bitmap& bitmap, const FrameContent& content,
                                                     FrameMemo& memo, bool imageKept,
                                                     const std::optional<ui::Rect>& band)
{
    const MapView& view = content.inputs.View;
    const MapAreaUnits& area = content.area;
    ui::DrawingSurface frame(bitmap);
    SetMapTransform(frame, view, content.mapWidth, content.mapHeight);
    // The band's clip of a surface over the bitmap or over some of its columns.
    const auto clipToBand = [&band](ui::DrawingSurface& surface) {
        if (!band)
            return ui::Selection();
        const ui::Rect rows{0, band->top, surface.SelectedBitmap().Width(), band->bottom};
        return surface.ClipTo(std::span(&rows, 1));
    };
    const ui::Selection frameClip = clipToBand(frame);
    imageKept = imageKept && !band;

    const int width = bitmap.Width();
    const int left = frame.DeviceX(area.left);
    int turn = width > 0 ? (frame.DeviceX(content.seamX) - left) % width : 0;
    if (turn < 0)
        turn += width;
    const double ratio = bitmap.DevicePixelRatio();
    const int logicalTurn = static_cast<int>(std::lround(turn / ratio));
    const bool wholeWidth = left == 0 && frame.DeviceX(area.right) == width;
    const bool inPieces = turn == 0 || (!content.inputs.TurnAfterComposing && wholeWidth && logicalTurn * ratio == turn);
    // The night's polygons are scanned once, for the whole frame, and each
    // piece takes its columns of that; the twilight's rows, whose half widths
    // are kept, cost less worked out for each piece than taken apart.
    std::vector<ui::ShadedRows> frameShading;
    if (!inPieces || !content.twilight)
        frameShading = ShadingOf(frame, content);
    // The city marks are placed in map units, the same for the whole frame
    // and for each piece, so they are laid out once.
    const CityMarkInputs cityInputs = CityMarkInputsOf(content);
    const std::vector<CityMark> cityMarks =
        cityInputs.Cities.empty() ? std::vector<CityMark>{} : LayOutCityMarks(frame, content.seamX, cityInputs);
    if (!inPieces) {
        memo.valid = false;
        DrawFrameContent(frame, content, frameShading, cityMarks);
        frame.RotateLeft(area.left, area.top, area.right, area.bottom, content.seamX);
        return std::nullopt;
    }

    std::vector<FramePiece> pieces;
    if (turn == 0)
        pieces.push_back(FramePiece{0, width, 0});
    else
        pieces = {FramePiece{width - turn, turn, 0}, FramePiece{0, width - turn, logicalTurn}};
    std::vector<std::unique_ptr<ui::DrawingSurface>> surfaces;
    std::vector<ui::Selection> pieceClips;
    std::array<std::vector<ui::ShadedRows>, 2> shading;
    std::array<OverlayKey, 2> overlays;
    const std::vector<std::string> labels = content.inputs.Look.ShowDateline && !content.inputs.Look.NoFeatures
                                                ? DatelineLabelsShown(frame, content.seamX, content.dateline)
                                                : std::vector<std::string>{};
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const FramePiece& piece = pieces[k];
        auto surface = std::make_unique<ui::DrawingSurface>(
            piece.column == 0 && piece.width == width ? bitmap : bitmap.Columns(piece.column, piece.width));
        SetMapTransform(*surface, view, content.mapWidth, content.mapHeight);
        if (piece.shift != 0)
            surface->SetViewportOrg(-piece.shift, 0);
        // The piece shows the frame's columns from its shift on.
        const int frameColumn = static_cast<int>(std::lround(piece.shift * ratio));
        if (content.twilight)
            shading[k] = ShadingOf(*surface, content);
        else
            shading[k] = pieces.size() == 1 ? frameShading
                                            : ColumnsOf(frameShading, frameColumn, frameColumn + piece.width);
        overlays[k] = OverlayKeyOf(*surface, content, labels, cityMarks);
        pieceClips.push_back(clipToBand(*surface));
        surfaces.push_back(std::move(surface));
    }
    const std::size_t inputs = DigestOfInputs(content.inputs);
    bool same = imageKept && memo.look == content.inputs.Look && memo.inputs == inputs && memo.turn == turn &&
                memo.pieces == pieces.size() && memo.overlays == overlays;
    // A frame with strokes cut by the seam is drawn whole and turned, and
    // a later one drawn again in pieces only where it keeps clear of them.
    const std::vector<ui::Rect> cutStrokes =
        turn != 0 ? DatelineStrokesMeetingColumn(frame, content, left + turn) : std::vector<ui::Rect>{};
    std::array<std::vector<ui::Rect>, 2> changes;
    for (std::size_t k = 0; same && k < pieces.size(); ++k) {
        changes[k] = ShadingChanges(memo.shading[k], shading[k]);
        same = KeepsClearOf(changes[k], cutStrokes, static_cast<int>(std::lround(pieces[k].shift * ratio)));
    }
    if (!same && !cutStrokes.empty()) {
        if (frameShading.empty())
            frameShading = ShadingOf(frame, content);
        DrawFrameContent(frame, content, frameShading, cityMarks);
        frame.RotateLeft(area.left, area.top, area.right, area.bottom, content.seamX);
    }
    std::vector<ui::Rect> written;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (!same) {
            if (cutStrokes.empty())
                DrawFrameContent(*surfaces[k], content, shading[k], cityMarks);
            continue;
        }
        if (changes[k].empty())
            continue;
        const ui::Selection clip = surfaces[k]->ClipTo(changes[k]);
        DrawFrameContent(*surfaces[k], content, shading[k], cityMarks);
        for (const ui::Rect& rect : changes[k])
            written.push_back(
                ui::Rect{rect.left + pieces[k].column, rect.top, rect.right + pieces[k].column, rect.bottom});
    }
    memo.valid = !band;
    memo.look = content.inputs.Look;
    memo.inputs = inputs;
    memo.turn = turn;
    memo.pieces = pieces.size();
    memo.shading = std::move(shading);
    memo.overlays = std::move(overlays);
    if (!same)
        return std::nullopt;
    return written;
}

} // namespace

FramePaintOutcome PaintFrame(const FramePaintInputs& inputs, FramePaintCache& cache,
                             ui::DrawingSurface& window)
{
    FramePaintOutcome outcome;
    const int mapWidth = inputs.ClientSize.cx;
    const int mapHeight = MapHeightOf(inputs);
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
    // A paint of some rows draws those of the map area, in device rows.
    std::optional<ui::Rect> band;
    if (inputs.PaintArea) {
        const ui::DeviceRows rows = ui::DeviceRowsCovering(
            inputs.PaintArea->top, std::min(inputs.PaintArea->bottom, mapHeight), window.SelectedBitmap().DevicePixelRatio());
        const int top = std::max(0, rows.top);
        const int bottom = std::min(rows.bottom, window.SelectedBitmap().Height());
        if (bottom <= top || inputs.PaintArea->IsEmpty())
            return outcome;
        band = ui::Rect{0, top, 0, bottom};
    }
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
        if (!TakeBaseMapDrawnAhead(inputs, cache, window, *base) &&
            !RebuildBaseMap(inputs, cache, window, *base, mapWidth, mapHeight)) {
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
        now.year, now.month, now.day,
        worldtime::UtcSecondsOfDay(now, worldtime::ComputerOffsetAt(now, inputs.TimeZone, inputs.DayLight,
                                                                    inputs.FollowsSystem)),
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
    const TextColourSettings colours{inputs.NumColors, inputs.Look.CityBackground, inputs.Look.NightMask};
    const FrameContent content{*base,
                               area,
                               night,
                               inputs.Look.Twilight,
                               sun,
                               &cache.LastFrame.twilightWidths,
                               SeamX(sun.SunLongitude),
                               mapWidth,
                               mapHeight,
                               inputs,
                               DatelineInputsFor(inputs, moment, colours)};
    const std::optional<std::vector<ui::Rect>> written =
        DrawTurnedFrame(window.BitmapAbove(area.bottom), content, cache.LastFrame, imageKept && reuse, band);
    cache.LastFrame.windowContent = window.SelectedBitmap().ContentKey();
    // The window then shows again only what was drawn.
    if (written)
        window.SelectedBitmap().NoteWrittenArea(*written);
    cache.BaseMapValid = true;
    outcome.painted = true;
    outcome.moment = now;
    outcome.sun = sun;
    return outcome;
}

} // namespace map
