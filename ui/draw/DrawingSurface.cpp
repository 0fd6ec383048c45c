// The surface's mappings, selections, lines, fills, text and icons; its
// copies between bitmaps are in DrawingSurfaceCopies.cpp.
#include "ui/draw/DrawingSurface.h"

#include "ui/draw/DrawingSurfaceState.h"
#include "ui/draw/Icon.h"
#include "ui/draw/TextAdvance.h"

#include <QHash>
#include <QIcon>

namespace ui {

// Each drawing call turns logical coordinates into device pixels through the mapping in state_ and
// paints into the image of the bitmap held in target_. Filled areas go through PaintDeviceArea,
// point lists are loaded into a buffer and drawn by DrawLoadedPoints, and lines, text and icons
// open a painter of their own. The pen, brush, colours and modes are read when a shape is drawn,
// so they must be selected before it. A null or packed bitmap has an empty image, and the drawing
// calls then return without painting.
DrawingSurface::DrawingSurface(Bitmap target) : target_(std::move(target)), state_(std::make_shared<State>())
{
    // Read from target_, as the parameter has been moved from by now. The ratio stays with the
    // surface when another bitmap is selected: it shapes the bitmaps made here, while drawing uses
    // the ratio of the image it draws into.
    state_->compatibleRatio = target_.DevicePixelRatio();
}

DrawingSurface::~DrawingSurface() = default;

std::unique_ptr<DrawingSurface> DrawingSurface::CreateCompatibleSurface() const
{
    return CreateMemorySurface(state_->compatibleRatio);
}

std::unique_ptr<DrawingSurface> DrawingSurface::CreateMemorySurface(double pixelRatio)
{
    auto surface = std::make_unique<DrawingSurface>(Bitmap{});
    // The constructor has just taken a ratio of 1 from the null bitmap, so the wanted one is
    // written over it.
    surface->state_->compatibleRatio = pixelRatio;
    return surface;
}

double DrawingSurface::CompatiblePixelRatio() const { return state_->compatibleRatio; }

Bitmap DrawingSurface::CreateCompatibleBitmap(int width, int height) const
{
    return Bitmap::Create(width, height, state_->compatibleRatio);
}

Bitmap DrawingSurface::CreateCompatibleBitmapForBands(int width, int height) const
{
    return Bitmap::CreateForBands(width, height, state_->compatibleRatio);
}

// Only the bitmap changes hands. The mapping, the selections and the clip stay, and ClipTo cuts
// its rectangles to the bitmap of that moment, so select the bitmap before clipping.
Bitmap DrawingSurface::SelectBitmap(Bitmap bitmap) { return std::exchange(target_, std::move(bitmap)); }

// The mapping setters return no Selection: what they set lasts until it is set again. The origins
// are kept across a change of mode, and the extents are put back to 1 only on the way to the text
// mapping.
void DrawingSurface::SetMapMode(MapMode mode)
{
    state_->mapMode = mode;
    if (mode == MapMode::Text) {
        state_->windowExt = Size{1, 1};
        state_->viewportExt = Size{1, 1};
    }
}

void DrawingSurface::SetWindowExt(int cx, int cy)
{
    // The mode must be set first, or the extents are ignored. Both are refused together: (0, 5)
    // leaves the y extent alone too. A window extent of 0 would be a divisor in the mapping.
    if (state_->mapMode == MapMode::Anisotropic && cx != 0 && cy != 0)
        state_->windowExt = Size{cx, cy};
}

void DrawingSurface::SetViewportExt(int cx, int cy)
{
    if (state_->mapMode == MapMode::Anisotropic && cx != 0 && cy != 0)
        state_->viewportExt = Size{cx, cy};
}

void DrawingSurface::SetWindowOrg(int x, int y) { state_->windowOrg = Point{x, y}; }

void DrawingSurface::SetViewportOrg(int x, int y) { state_->viewportOrg = Point{x, y}; }

PointF DrawingSurface::LogicalToDeviceF(PointF logical) const
{
    return PointF{state_->MapX(logical.x), state_->MapY(logical.y)};
}

Point DrawingSurface::LogicalToDevice(Point logical) const
{
    // With a window extent of 1000, a viewport extent of 300 and origins at 0, x = 5 maps to 1.5
    // and gives 2, while x = -5 maps to -1.5 and gives -1: halves go upwards on both sides of
    // zero.
    return Point{RoundToEdge(state_->MapX(logical.x)), RoundToEdge(state_->MapY(logical.y))};
}

Point DrawingSurface::DeviceToLogical(Point device) const
{
    return Point{RoundToEdge(state_->UnmapX(device.x)), RoundToEdge(state_->UnmapY(device.y))};
}

// The ratio is applied before rounding. A mapped 2.4 at ratio 2 gives 4.8 and so edge 5; rounding
// first would give 2 and then 4, a pixel away from where areas are drawn.
int DrawingSurface::DeviceX(int x) const { return RoundToEdge(state_->MapX(x) * target_.DevicePixelRatio()); }

Selection DrawingSurface::SetPolyFillMode(FillMode mode) { return State::Replace(state_, &State::fillMode, mode); }

Selection DrawingSurface::SelectPen(const Pen& pen) { return State::Replace(state_, &State::pen, pen); }

Selection DrawingSurface::SelectBrush(const Brush& brush) { return State::Replace(state_, &State::brush, brush); }

Selection DrawingSurface::SelectFont(const Font& font) { return State::Replace(state_, &State::font, font); }

Selection DrawingSurface::SetTextColour(Colour colour)
{
    return State::Replace(state_, &State::textColour, colour);
}

Selection DrawingSurface::SetBackgroundColour(Colour colour)
{
    return State::Replace(state_, &State::backgroundColour, colour);
}

Selection DrawingSurface::SetBackgroundMode(BackgroundMode mode)
{
    return State::Replace(state_, &State::backgroundMode, mode);
}

Selection DrawingSurface::SetTextAlign(unsigned align) { return State::Replace(state_, &State::textAlign, align); }

Selection DrawingSurface::SetMixMode(MixMode mode) { return State::Replace(state_, &State::mixMode, mode); }

// Runs a drawing step on the target image with a painter in device pixels,
// given the device rectangle of a logical one; nothing when there is no
// image or the rectangle covers no pixel.
template <class Draw>
void DrawingSurface::PaintDeviceArea(int left, int top, int right, int bottom, int compositionMode, Draw&& draw)
{
    QImage& image = target_.Image();
    if (image.isNull())
        return;
    const double ratio = image.devicePixelRatio();
    const QRect area = state_->DeviceRect(left, top, right, bottom, ratio);
    if (area.isEmpty())
        return;
    QPainter painter(&image);
    // Qt takes a clip in the coordinates in force when it is set, so this comes before the
    // transform, here and in the other calls that set one.
    state_->KeepToClip(painter, ratio);
    // Qt scales a painter by the image's pixel ratio. This cancels it, so that area can be used as
    // device pixels; at ratio 2 a width of 10 would otherwise cover 20.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    // The mode travels as an int because the header only forward declares QPainter and cannot name
    // its nested enum.
    painter.setCompositionMode(static_cast<QPainter::CompositionMode>(compositionMode));
    draw(painter, area, ratio);
}

namespace {

// The rectangle through the outermost pixels of an area, where outlines run.
QRectF OutlineOf(const QRect& area)
{
    // An area at x = 10 of width 5 covers pixels 10 to 14; the outline then runs from 10.5 to
    // 14.5, through the centres of the first and last.
    return QRectF(area.x() + 0.5, area.y() + 0.5, area.width() - 1, area.height() - 1);
}

} // namespace

void DrawingSurface::FillRect(const Rect& rect, const Brush& brush)
{
    if (brush.hollow)
        return;
    PaintDeviceArea(rect.left, rect.top, rect.right, rect.bottom, QPainter::CompositionMode_Source,
                    [&](QPainter& painter, const QRect& area, double) { painter.fillRect(area, ToQColor(brush.colour)); });
}

void DrawingSurface::Rectangle(int left, int top, int right, int bottom)
{
    PaintDeviceArea(left, top, right, bottom, state_->Composition(),
                    [&](QPainter& painter, const QRect& area, double ratio) {
                        // The fill covers the whole area, rim included, and the outline is drawn
                        // over it afterwards.
                        if (!state_->brush.hollow)
                            painter.fillRect(area, ToQColor(state_->brush.colour));
                        const QPen pen = state_->NativePen(ratio);
                        if (pen.style() != Qt::NoPen) {
                            // The outline runs through the outermost pixels, inside the area.
                            painter.setPen(pen);
                            painter.setBrush(Qt::NoBrush);
                            painter.drawRect(OutlineOf(area));
                        }
                    });
}

void DrawingSurface::Ellipse(int left, int top, int right, int bottom)
{
    PaintDeviceArea(left, top, right, bottom, state_->Composition(),
                    [&](QPainter& painter, const QRect& area, double ratio) {
                        const QPen pen = state_->NativePen(ratio);
                        painter.setPen(pen);
                        painter.setBrush(state_->NativeBrush());
                        // With a pen, the curve is the centre of the outline and must lie half a
                        // pixel inside. Without one, it is the edge of the fill and takes the full
                        // area: 0 to 10 rather than 0.5 to 9.5 for a width of 10.
                        painter.drawEllipse(pen.style() == Qt::NoPen ? QRectF(area) : OutlineOf(area));
                    });
}

void DrawingSurface::Polygon(std::span<const Point> points)
{
    // Both point types are loaded into the same buffer, so one drawing routine serves them all. It
    // must run before anything else is loaded.
    state_->LoadPoints(points);
    DrawLoadedPoints(true);
}

void DrawingSurface::Polygon(std::span<const ShortPoint> points)
{
    state_->LoadPoints(points);
    DrawLoadedPoints(true);
}

void DrawingSurface::Polyline(std::span<const Point> points)
{
    state_->LoadPoints(points);
    DrawLoadedPoints(false);
}

void DrawingSurface::Polyline(std::span<const ShortPoint> points)
{
    state_->LoadPoints(points);
    DrawLoadedPoints(false);
}

void DrawingSurface::DrawLoadedPoints(bool closed)
{
    QImage& image = target_.Image();
    const auto& points = state_->points;
    if (image.isNull() || points.empty())
        return;
    const QPen pen = state_->NativePen(image.devicePixelRatio());
    // A polygon goes on without a pen, since it may still have a fill; an open line has nothing
    // else to show.
    if (!closed && (pen.style() == Qt::NoPen || points.size() < 2))
        return;
    if (state_->clip.on) {
        // The pen may reach its width beyond the points, and a pixel more
        // where Qt rounds.
        const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                       [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
        const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                       [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
        const double ratio = image.devicePixelRatio();
        // The extremes were found in logical units, and a negative extent swaps them: 10 and 50
        // may map to -10 and -50. Hence the min and max taken again below.
        const double x0 = state_->MapX(left->x()) * ratio, x1 = state_->MapX(right->x()) * ratio;
        const double y0 = state_->MapY(top->y()) * ratio, y1 = state_->MapY(bottom->y()) * ratio;
        const double margin = pen.widthF() * ratio + 2;
        // Rounded outwards to whole pixels, so the test never drops a shape that just touches the
        // clip. A pen of width 3 at ratio 2 adds 3 × 2 + 2 = 8 pixels on each side.
        const QRect bounds = QRectF(QPointF(std::min(x0, x1) - margin, std::min(y0, y1) - margin),
                                    QPointF(std::max(x0, x1) + margin, std::max(y0, y1) + margin))
                                 .toAlignedRect();
        if (state_->ClipMisses(bounds))
            return;
    }
    const bool maskedFill =
        closed && state_->mixMode == MixMode::Mask && !state_->brush.hollow && IsRgb32(image);
    if (maskedFill) {
        // The fill is written into the image before a painter is opened on it, and before the
        // outline, which has to lie on top.
        state_->AndFillLoadedPolygon(image);
        if (pen.style() == Qt::NoPen)
            return;
    }
    QPainter painter(&image);
    state_->KeepToClip(painter, image.devicePixelRatio());
    painter.setWorldTransform(state_->Transform());
    painter.setCompositionMode(state_->Composition());
    painter.setPen(pen);
    // Qt counts points in an int; a longer list is cut off rather than wrapped to a negative
    // count.
    const int count = static_cast<int>(std::min<std::size_t>(points.size(), std::numeric_limits<int>::max()));
    if (closed) {
        // After a masked fill the brush is left out, so that Qt draws only the outline and does
        // not fill again by its own coverage.
        painter.setBrush(maskedFill ? QBrush(Qt::NoBrush) : state_->NativeBrush());
        painter.drawPolygon(points.data(), count,
                            state_->fillMode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    } else {
        painter.drawPolyline(points.data(), count);
    }
}

void DrawingSurface::Line(Point from, Point to)
{
    QImage& image = target_.Image();
    if (image.isNull())
        return;
    const QPen pen = state_->NativePen(image.devicePixelRatio());
    if (pen.style() == Qt::NoPen)
        return;
    QPainter painter(&image);
    state_->KeepToClip(painter, image.devicePixelRatio());
    painter.setWorldTransform(state_->Transform());
    painter.setCompositionMode(state_->Composition());
    painter.setPen(pen);
    painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void DrawingSurface::TextOut(int x, int y, std::string_view text)
{
    QImage& image = target_.Image();
    if (image.isNull() || text.empty())
        return;
    const QString native = ToQString(text);
    const QFont& font = state_->CurrentFont();
    const QFontMetrics metrics(font);
    const int width = TextAdvance(font, native);
    const int height = metrics.height();

    // The text is placed in logical pixels of the device, never through the
    // mapping, so that it stays upright and unstretched under any mapping.
    const Point at = LogicalToDevice(Point{x, y});
    int left = at.x;
    // The flags overlap: TA_CENTER (6) contains the bit of TA_RIGHT (2), so the whole field is
    // masked out and compared. Testing for TA_RIGHT alone would take centred text for
    // right-aligned.
    switch (state_->textAlign & TA_CENTER) {
    case TA_CENTER:
        left -= width / 2;
        break;
    case TA_RIGHT:
        left -= width;
        break;
    default:
        break;
    }
    int top = at.y;
    // The same holds here, as TA_BASELINE (24) contains TA_BOTTOM (8). In each case top ends up as
    // the top of the line box, which the background and the baseline below are measured from.
    switch (state_->textAlign & TA_BASELINE) {
    case TA_BASELINE:
        top -= metrics.ascent();
        break;
    case TA_BOTTOM:
        top -= height;
        break;
    default:
        break;
    }

    // Glyphs may reach beyond their advance and line height (slanted and
    // accented letters, smoothed edges); half the height on every side
    // covers them.
    const double ratio = image.devicePixelRatio();
    const int margin = height / 2 + 2;
    // The clip is in device pixels, so the box is scaled by the ratio first. A line height of 20
    // gives a margin of 12.
    if (state_->ClipMisses(QRectF((left - margin) * ratio, (top - margin) * ratio, (width + 2 * margin) * ratio,
                                  (height + 2 * margin) * ratio)
                               .toAlignedRect()))
        return;
    // No scaling is undone here: the positions are logical pixels, and Qt applies the image's
    // ratio itself. No composition mode is set either, so text takes no notice of the mix mode.
    QPainter painter(&image);
    state_->KeepToClip(painter, ratio);
    if (state_->backgroundMode == BackgroundMode::Opaque)
        painter.fillRect(QRect(left, top, width, height), ToQColor(state_->backgroundColour));
    painter.setFont(font);
    painter.setPen(ToQColor(state_->textColour));
    // Qt places text by its baseline. Under TA_BASELINE the ascent taken off above is added back,
    // which puts the baseline exactly on the mapped point.
    painter.drawText(QPoint(left, top + metrics.ascent()), native);
}

Size DrawingSurface::GetTextExtent(std::string_view text) const
{
    const QFont& font = state_->CurrentFont();
    const QFontMetrics metrics(font);
    const int width = TextAdvance(font, ToQString(text));
    const int height = metrics.height();
    // Back through the mapping's scale, whatever the direction of its axes.
    const double toLogicalX = std::abs(static_cast<double>(state_->windowExt.cx) / state_->viewportExt.cx);
    // Divided as doubles, since 1 / 2 in integers would be 0. With a window extent of 1000 and a
    // viewport extent of -500 the scale is 2, so 30 pixels are reported as 60 units.
    const double toLogicalY = std::abs(static_cast<double>(state_->windowExt.cy) / state_->viewportExt.cy);
    return Size{RoundToEdge(width * toLogicalX), RoundToEdge(height * toLogicalY)};
}


void DrawingSurface::DrawIcon(int x, int y, const Icon& icon)
{
    QImage& image = target_.Image();
    if (image.isNull() || icon.IsNull())
        return;
    const Point at = LogicalToDevice(Point{x, y});
    QPainter painter(&image);
    state_->KeepToClip(painter, image.devicePixelRatio());
    // Only the corner goes through the mapping; the size stays fixed whatever the extents.
    icon.Native().paint(&painter, QRect(at.x, at.y, kIconSide, kIconSide));
}

Selection DrawingSurface::ClipTo(std::span<const Rect> deviceRects)
{
    State::DeviceClip clip;
    // Set even when no rectangle is left, as an active clip without rectangles means that nothing
    // may be drawn, unlike no clip at all. A null or packed bitmap has a 0 × 0 image, so every
    // rectangle falls away.
    clip.on = true;
    const Rect image{0, 0, target_.Image().width(), target_.Image().height()};
    for (const Rect& rect : deviceRects) {
        const Rect inside = Intersect(rect, image);
        if (!inside.IsEmpty())
            clip.rects.push_back(inside);
    }
    // The new clip replaces one already in force and is not intersected with it.
    return State::Replace(state_, &State::clip, std::move(clip));
}

Colour DrawingSurface::GetPixel(int x, int y) const
{
    const double ratio = target_.DevicePixelRatio();
    // A mapped 2.7 lies in pixel 2, though as an edge it would round to 3.
    return target_.PixelAt(PixelContaining(state_->MapX(x) * ratio), PixelContaining(state_->MapY(y) * ratio));
}

} // namespace ui
