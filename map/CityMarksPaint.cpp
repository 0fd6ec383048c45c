#include "map/CityMarksPaint.h"

#include "map/BaseMapColours.h"
#include "map/Title.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/StringTable.h"

#include <algorithm>
#include <cmath>

namespace map {

namespace {

// How many map units a number of pixels takes on the surface, across and up.
struct UnitsPerPixel {
    double x = 1.0;
    double y = 1.0;

    explicit UnitsPerPixel(const ui::DrawingSurface& surface)
    {
        constexpr double kProbe = 1000.0;
        const ui::PointF origin = surface.LogicalToDeviceF(ui::PointF{0, 0});
        const ui::PointF far = surface.LogicalToDeviceF(ui::PointF{kProbe, kProbe});
        if (far.x != origin.x)
            x = kProbe / std::fabs(far.x - origin.x);
        if (far.y != origin.y)
            y = kProbe / std::fabs(far.y - origin.y);
    }
    int X(int pixels) const { return static_cast<int>(std::ceil(pixels * x)); }
    int Y(int pixels) const { return static_cast<int>(std::ceil(pixels * y)); }
};

CityMarkMetrics MetricsOn(const ui::DrawingSurface& surface)
{
    const UnitsPerPixel units(surface);
    CityMarkMetrics metrics;
    metrics.dotWidth = units.X(kCityDotPixels);
    metrics.dotHeight = units.Y(kCityDotPixels);
    metrics.gapX = units.X(kCityLabelGapPixels);
    metrics.gapY = units.Y(kCityLabelGapPixels);
    metrics.marginX = units.X(kCityMarginPixels);
    metrics.marginY = units.Y(kCityMarginPixels);
    metrics.spaceX = units.X(kCitySpacePixels);
    metrics.spaceY = units.Y(kCitySpacePixels);
    return metrics;
}

// The title's box in the turned window: its lines end one "X" (in the
// title's font) from the window's right edge, whatever the seam, the second
// line's bottom on the view's bottom edge and the first line above it.
MapBox TitleBox(ui::DrawingSurface& surface, const MapView& view)
{
    const std::string margin = ui::LoadString(kMarginString, kMarginBufferSize);
    ui::Font font;
    font.height = static_cast<int>(std::trunc(surface.GetTextExtent(margin).cy * kTitleFontScale));
    const ui::Selection selected = surface.SelectFont(font);
    const int marginWidth = surface.GetTextExtent(margin).cx;
    const ui::Size first = surface.GetTextExtent(ui::LoadString(kTitleFirstWordString, kTitleWordBufferSize));
    const ui::Size second = surface.GetTextExtent(ui::LoadString(kTitleSecondWordString, kTitleWordBufferSize));
    const int right = view.right - marginWidth;
    return MapBox{right - std::max(first.cx, second.cx), view.bottom, right,
                  view.bottom + std::abs(first.cy) + std::max(std::abs(first.cy), std::abs(second.cy))};
}

// The boxes of the date line's labels in the turned window. A label the
// seam would cut is not drawn, so none of them wraps round.
std::vector<MapBox> DatelineLabelBoxes(const ui::DrawingSurface& surface, int seamX, const DatelineInputs& dateline)
{
    std::vector<MapBox> boxes;
    const int marginWidth = surface.GetTextExtent(ui::LoadString(kMarginString, kMarginBufferSize)).cx;
    for (const std::string& shown : DatelineLabelsShown(surface, seamX, dateline)) {
        // Each text comes after "E " or "W ", its side.
        const DatelineSide side = shown.rfind("E ", 0) == 0 ? DatelineSide::East : DatelineSide::West;
        const ui::Size size = surface.GetTextExtent(std::string_view(shown).substr(std::min<std::size_t>(2, shown.size())));
        const int x = DatelineLabelX(side, marginWidth);
        const int left = side == DatelineSide::East ? x : x - size.cx;
        const int turnedLeft = TurnedX(left, seamX, dateline.View);
        boxes.push_back(MapBox{turnedLeft, dateline.View.top - std::abs(size.cy), turnedLeft + size.cx,
                               dateline.View.top});
    }
    return boxes;
}

MapBox InFrame(const MapBox& box, int frameShift)
{
    return MapBox{box.left + frameShift, box.bottom, box.right + frameShift, box.top};
}

// Moves the surface's mapping by whole frame widths, in pixels, and back
// when it leaves scope. Drawing a mark again one frame width round puts the
// part past one edge of the frame at the other, pixel for pixel.
class FrameWidthsRound {
public:
    FrameWidthsRound(ui::DrawingSurface& surface, const MapView& view, int widths) : surface_(surface)
    {
        const ui::PointF origin = surface.LogicalToDeviceF(ui::PointF{double(view.left), double(view.top)});
        const ui::PointF end = surface.LogicalToDeviceF(ui::PointF{double(view.right) + 1, double(view.top)});
        originX_ = static_cast<int>(std::lround(origin.x));
        originY_ = static_cast<int>(std::lround(origin.y));
        surface.SetViewportOrg(originX_ + widths * static_cast<int>(std::lround(end.x - origin.x)), originY_);
    }
    ~FrameWidthsRound() { surface_.SetViewportOrg(originX_, originY_); }
    FrameWidthsRound(const FrameWidthsRound&) = delete;
    FrameWidthsRound& operator=(const FrameWidthsRound&) = delete;

private:
    ui::DrawingSurface& surface_;
    int originX_ = 0;
    int originY_ = 0;
};

// Whether a box of the frame reaches the columns of the surface's bitmap,
// which may be one piece of a frame: drawing what lies beside them would
// change no pixel, at the cost of a painter.
bool ReachesBitmap(const ui::DrawingSurface& surface, const MapBox& frameBox)
{
    const double left = surface.LogicalToDeviceF(ui::PointF{double(frameBox.left), 0}).x;
    const double right = surface.LogicalToDeviceF(ui::PointF{double(frameBox.right), 0}).x;
    const ui::Bitmap& bitmap = surface.SelectedBitmap();
    const double width = bitmap.Width() / bitmap.DevicePixelRatio();
    return std::max(left, right) >= -1.0 && std::min(left, right) <= width + 1.0;
}

// Draws at the frame's place and, where that reaches past the frame's east
// or west edge, once more one frame width round.
template <class Draw>
void DrawAcrossFrameEdges(ui::DrawingSurface& surface, const MapView& view, const MapBox& frameBox, Draw&& draw)
{
    if (ReachesBitmap(surface, frameBox))
        draw();
    if (frameBox.right > view.right) {
        const FrameWidthsRound round(surface, view, -1);
        if (ReachesBitmap(surface, frameBox))
            draw();
    }
    if (frameBox.left < view.left) {
        const FrameWidthsRound round(surface, view, +1);
        if (ReachesBitmap(surface, frameBox))
            draw();
    }
}

// The pixel a dot is centred on, in the surface's pixels.
ui::Point DotPixel(const ui::DrawingSurface& surface, const MapBox& frameDot)
{
    const ui::PointF centre = surface.LogicalToDeviceF(
        ui::PointF{(frameDot.left + frameDot.right) / 2.0, (frameDot.bottom + frameDot.top) / 2.0});
    return ui::Point{static_cast<int>(std::floor(centre.x)), static_cast<int>(std::floor(centre.y))};
}

// A round dot of the given width in pixels about a pixel: a square with
// its corner pixels left out, as two crossing rectangles, each snapped to
// the surface's pixels so that the dot has the same shape wherever it stands.
void FillRoundDot(ui::DrawingSurface& surface, ui::Point centre, int width, ui::Colour colour)
{
    const int low = width / 2;
    const int high = width - low;
    const ui::Brush brush{colour, false};
    const auto fill = [&](int left, int top, int right, int bottom) {
        const ui::Point a = surface.DeviceToLogical(ui::Point{centre.x + left, centre.y + top});
        const ui::Point b = surface.DeviceToLogical(ui::Point{centre.x + right, centre.y + bottom});
        surface.FillRect(ui::Rect{a.x, a.y, b.x, b.y}, brush);
    };
    fill(-low, -low + 1, high, high - 1);
    fill(-low + 1, -low, high - 1, high);
}

} // namespace

ui::Colour CityDotRimColour(const TextColourSettings& colours)
{
    if (!IsMonochromeDisplay(colours.NumColors) && colours.CityBackground)
        return ui::RGB(0, 0, colours.NightMask);
    return ui::kBlack;
}

std::vector<CityMark> LayOutCityMarks(ui::DrawingSurface& surface, int seamX, const CityMarkInputs& inputs)
{
    std::vector<ui::Size> sizes;
    sizes.reserve(inputs.Cities.size());
    for (const CityPlace& place : inputs.Cities) {
        const ui::Size size = surface.GetTextExtent(place.label);
        sizes.push_back(ui::Size{std::abs(size.cx), std::abs(size.cy)});
    }
    std::vector<MapBox> obstacles;
    obstacles.push_back(TitleBox(surface, inputs.View));
    if (inputs.Dateline) {
        const std::vector<MapBox> labels = DatelineLabelBoxes(surface, seamX, *inputs.Dateline);
        obstacles.insert(obstacles.end(), labels.begin(), labels.end());
    }
    return PlaceCityMarks(inputs.Cities, sizes, seamX, inputs.View, MetricsOn(surface), obstacles);
}

void DrawCityMarks(ui::DrawingSurface& surface, int seamX, const CityMarkInputs& inputs)
{
    if (inputs.Cities.empty())
        return;
    DrawCityMarks(surface, LayOutCityMarks(surface, seamX, inputs), inputs);
}

void DrawCityMarks(ui::DrawingSurface& surface, std::span<const CityMark> marks, const CityMarkInputs& inputs)
{
    if (marks.empty())
        return;
    const ui::Colour rim = CityDotRimColour(inputs.Colours);
    for (const CityMark& mark : marks) {
        const MapBox dot = InFrame(mark.dot, mark.frameShift);
        DrawAcrossFrameEdges(surface, inputs.View, dot, [&] {
            const ui::Point centre = DotPixel(surface, dot);
            FillRoundDot(surface, centre, kCityDotPixels, rim);
            FillRoundDot(surface, centre, kCityDotCorePixels, ui::kWhite);
        });
    }
    const TextColourSelections colours = SetTextColours(surface, inputs.Colours);
    const ui::Selection align = surface.SetTextAlign(ui::TA_LEFT | ui::TA_TOP);
    for (const CityMark& mark : marks) {
        if (!mark.side)
            continue;
        const MapBox label = InFrame(mark.labelBox, mark.frameShift);
        DrawAcrossFrameEdges(surface, inputs.View, label,
                             [&] { surface.TextOut(label.left, label.top, mark.label); });
    }
}

CityMarkAnchors AnchorCityMarks(ui::DrawingSurface& surface, int seamX, const CityMarkInputs& inputs)
{
    if (inputs.Cities.empty())
        return {};
    return AnchorCityMarks(surface, LayOutCityMarks(surface, seamX, inputs));
}

CityMarkAnchors AnchorCityMarks(ui::DrawingSurface& surface, std::span<const CityMark> marks)
{
    CityMarkAnchors key;
    for (const CityMark& mark : marks) {
        const MapBox dot = InFrame(mark.dot, mark.frameShift);
        const MapBox label = InFrame(mark.labelBox, mark.frameShift);
        key.labels.push_back(mark.side ? mark.label : std::string());
        key.anchors.push_back(DotPixel(surface, dot));
        key.anchors.push_back(mark.side ? surface.LogicalToDevice(ui::Point{label.left, label.top}) : ui::Point{});
    }
    return key;
}

} // namespace map
