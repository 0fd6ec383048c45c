#include "ui/DrawingSurface.h"

#include "ui/Icon.h"
#include "ui/PolygonSpans.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The pixel size of the default font, the height of the system font that the
// program's layout was made for.
constexpr int kDefaultFontPixels = 16;
// Fonts larger than this are clamped: nothing the program draws comes near
// it, and the glyph cache of a larger font costs more than it is worth.
constexpr int kMaxFontPixels = 2048;
// The side of an icon, in logical pixels of the device.
constexpr int kIconSide = 32;
// A dotted pen: one pixel on, two pixels off.
constexpr qreal kDotOn = 1;
constexpr qreal kDotOff = 2;
// Mapped values are kept within this range before they become ints, so that
// absurd mappings clip instead of overflowing.
constexpr double kCoordinateLimit = 1 << 28;

QColor ToQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

double Clamp(double value) { return std::clamp(value, -kCoordinateLimit, kCoordinateLimit); }

// The nearest pixel edge to a mapped value, halves going up.
int RoundToEdge(double value) { return static_cast<int>(std::floor(Clamp(value) + 0.5)); }

// The pixel that contains a mapped value.
int PixelContaining(double value) { return static_cast<int>(std::floor(Clamp(value))); }

// Qt's rasterizer places vertices on a grid of 1/64 pixel; the masked fill
// does the same so that both fill exactly the same pixels.
constexpr double kSubpixels = 64;
double Snap(double value) { return std::round(Clamp(value) * kSubpixels) / kSubpixels; }

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// ANDs a run of pixels with a colour. Blocks of eight pixels go through
// 64-bit words, which the compiler turns into vector operations even where
// it would not vectorise the plain loop; the AND of a frame is memory-bound
// then, as a copy is.
void AndRun(std::uint32_t* pixels, int count, std::uint32_t mask)
{
    const std::uint64_t wide = (std::uint64_t{mask} << 32) | mask;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t block[4];
        std::memcpy(block, pixels + i, sizeof block);
        block[0] &= wide;
        block[1] &= wide;
        block[2] &= wide;
        block[3] &= wide;
        std::memcpy(pixels + i, block, sizeof block);
    }
    for (; i < count; ++i)
        pixels[i] &= mask;
}

// ANDs a run of pixels with another run of the same length that does not
// overlap it, in the same way.
void AndRuns(std::uint32_t* pixels, const std::uint32_t* with, int count)
{
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t block[4];
        std::uint64_t other[4];
        std::memcpy(block, pixels + i, sizeof block);
        std::memcpy(other, with + i, sizeof other);
        block[0] &= other[0];
        block[1] &= other[1];
        block[2] &= other[2];
        block[3] &= other[3];
        std::memcpy(pixels + i, block, sizeof block);
    }
    for (; i < count; ++i)
        pixels[i] &= with[i];
}

bool IsRgb32(const QImage& image) { return image.format() == QImage::Format_RGB32; }

// Copies (or ANDs) a block of 32-bit pixels between two RGB32 images, which
// may be the same image: rows and pixels run in the direction that never
// reads a pixel this copy has already written.
void CopyPixels(QImage& destination, QPoint at, const QImage& source, QPoint from, QSize size,
                RasterOp op)
{
    int dx = at.x(), dy = at.y(), sx = from.x(), sy = from.y();
    int width = size.width(), height = size.height();
    const int skipX = std::max({0, -dx, -sx});
    const int skipY = std::max({0, -dy, -sy});
    dx += skipX, sx += skipX, width -= skipX;
    dy += skipY, sy += skipY, height -= skipY;
    width = std::min({width, destination.width() - dx, source.width() - sx});
    height = std::min({height, destination.height() - dy, source.height() - sy});
    if (width <= 0 || height <= 0)
        return;

    // bits() first: it gives the destination pixels of its own, so that the
    // comparison below tells a real overlap from a shared copy.
    uchar* destinationBits = destination.bits();
    const uchar* sourceBits = source.constBits();
    const qsizetype destinationStride = destination.bytesPerLine();
    const qsizetype sourceStride = source.bytesPerLine();
    const bool samePixels = destinationBits == sourceBits;
    const bool bottomUp = samePixels && dy > sy;
    const bool rightToLeft = samePixels && dy == sy && dx > sx;

    // Whole rows between two images of one layout lie back to back: one
    // block copy moves them, and for a whole frame the C library then uses
    // its faster path for large copies.
    if (op == RasterOp::SourceCopy && !samePixels && dx == 0 && sx == 0 && destinationStride == sourceStride &&
        width == destination.width() && width == source.width() &&
        static_cast<qsizetype>(width) * 4 == destinationStride) {
        std::memcpy(destinationBits + dy * destinationStride, sourceBits + sy * sourceStride,
                    static_cast<std::size_t>(height) * static_cast<std::size_t>(destinationStride));
        return;
    }

    for (int row = 0; row < height; ++row) {
        const int r = bottomUp ? height - 1 - row : row;
        auto* to = reinterpret_cast<std::uint32_t*>(destinationBits + (dy + r) * destinationStride) + dx;
        const auto* in = reinterpret_cast<const std::uint32_t*>(sourceBits + (sy + r) * sourceStride) + sx;
        if (op == RasterOp::SourceCopy) {
            std::memmove(to, in, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
        } else if (!samePixels) {
            AndRuns(to, in, width);
        } else if (rightToLeft) {
            for (int i = width - 1; i >= 0; --i)
                to[i] &= in[i];
        } else {
            for (int i = 0; i < width; ++i)
                to[i] &= in[i];
        }
    }
}

} // namespace

struct DrawingSurface::State {
    // The pixel ratio of bitmaps made compatible with this surface.
    double compatibleRatio = 1.0;

    MapMode mapMode = MapMode::Text;
    Size windowExt{1, 1};
    Size viewportExt{1, 1};
    Point windowOrg;
    Point viewportOrg;

    // The window system's defaults for a fresh surface.
    FillMode fillMode = FillMode::Alternate;
    Pen pen;
    Brush brush;
    Font font;
    Colour textColour = kBlack;
    Colour backgroundColour = kWhite;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    unsigned textAlign = TA_LEFT | TA_TOP;
    MixMode mixMode = MixMode::Copy;

    // Points converted for the painter. Kept across calls, so that drawing the
    // program's point data (thousands of points a paint) converts into memory
    // that is already there.
    std::vector<QPoint> points;
    // Working memory of the masked scanline fill, kept for the same reason:
    // one span walker per polygon of a shaded copy (the first also serves a
    // plain masked fill), the vertices in device pixels, a row's spans.
    std::vector<PolygonSpans> spanWalkers;
    std::vector<PolygonSpans::Vertex> vertices;
    std::vector<PolygonSpans::Span> spans;

    // The native font last built, with the description and pixel size it was
    // built for; rebuilt only when either changes.
    QFont nativeFont;
    Font nativeFontFor;
    int nativeFontPixels = 0;

    // Replaces one member and hands back the Selection that restores it, if
    // the surface is still there by then.
    template <typename T>
    static Selection Replace(const std::shared_ptr<State>& state, T State::*member, T value)
    {
        T previous = std::exchange((*state).*member, std::move(value));
        return Selection([weak = std::weak_ptr<State>(state), member, previous = std::move(previous)]() {
            if (const auto alive = weak.lock())
                (*alive).*member = previous;
        });
    }

    template <typename P>
    void LoadPoints(std::span<const P> source)
    {
        points.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            points[i] = QPoint(source[i].x, source[i].y);
    }

    // Logical to device, exactly: the product is formed before the division so
    // that whole results (the map's corners) come out whole.
    double MapX(double x) const
    {
        return (x - windowOrg.x) * viewportExt.cx / windowExt.cx + viewportOrg.x;
    }
    double MapY(double y) const
    {
        return (y - windowOrg.y) * viewportExt.cy / windowExt.cy + viewportOrg.y;
    }
    double UnmapX(double x) const
    {
        return (x - viewportOrg.x) * windowExt.cx / viewportExt.cx + windowOrg.x;
    }
    double UnmapY(double y) const
    {
        return (y - viewportOrg.y) * windowExt.cy / viewportExt.cy + windowOrg.y;
    }

    // The mapping as a transform from logical units to logical pixels of the
    // device; the painter adds the bitmap's pixel ratio.
    QTransform Transform() const
    {
        const double sx = static_cast<double>(viewportExt.cx) / windowExt.cx;
        const double sy = static_cast<double>(viewportExt.cy) / windowExt.cy;
        return QTransform(sx, 0, 0, sy, viewportOrg.x - windowOrg.x * sx, viewportOrg.y - windowOrg.y * sy);
    }

    // A logical rectangle as a rectangle of device pixels of a bitmap with
    // the given pixel ratio, edges rounded to the nearest, in either order.
    QRect DeviceRect(int left, int top, int right, int bottom, double ratio) const
    {
        const int x0 = RoundToEdge(MapX(left) * ratio);
        const int x1 = RoundToEdge(MapX(right) * ratio);
        const int y0 = RoundToEdge(MapY(top) * ratio);
        const int y1 = RoundToEdge(MapY(bottom) * ratio);
        return QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
                     QSize(std::abs(x1 - x0), std::abs(y1 - y0)));
    }

    // The current pen for a bitmap with the given pixel ratio. Pens are
    // cosmetic, their width in device pixels, so that the anisotropic
    // mapping neither stretches them nor makes them vanish: anything under
    // one and a half pixels is the one-pixel hairline.
    QPen NativePen(double ratio) const
    {
        if (pen.style == PenStyle::Null)
            return QPen(Qt::NoPen);
        const double scale = static_cast<double>(viewportExt.cx) / windowExt.cx;
        const int width = RoundToEdge(std::abs(pen.width * scale) * ratio);
        QPen native(ToQColor(pen.colour));
        native.setCosmetic(true);
        if (width <= 1) {
            // Width 0 is Qt's hairline; a flat cap leaves out a line's last
            // pixel, as the window system does.
            native.setWidth(0);
            native.setCapStyle(Qt::FlatCap);
            native.setJoinStyle(Qt::MiterJoin);
            if (pen.style == PenStyle::Dotted)
                native.setDashPattern({kDotOn, kDotOff});
        } else {
            // Wide pens are solid, round-ended, whatever their style.
            native.setWidth(width);
            native.setCapStyle(Qt::RoundCap);
            native.setJoinStyle(Qt::RoundJoin);
        }
        return native;
    }

    QBrush NativeBrush() const
    {
        return brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.colour));
    }

    QPainter::CompositionMode Composition() const
    {
        return mixMode == MixMode::Mask ? QPainter::RasterOp_SourceAndDestination
                                        : QPainter::CompositionMode_SourceOver;
    }

    // Starts a span walk over the loaded polygon in the device pixels of an
    // image of the given pixel ratio, under the current fill rule.
    void LoadSpans(PolygonSpans& walker, double ratio)
    {
        vertices.clear();
        for (const QPoint& point : points)
            vertices.push_back(PolygonSpans::Vertex{Snap(MapX(point.x()) * ratio), Snap(MapY(point.y()) * ratio)});
        walker.Load(vertices, fillMode == FillMode::Winding);
    }

    // The brush colour as the RGB32 word that the masked fill ANDs in.
    std::uint32_t BrushMask() const
    {
        return 0xFF000000u | (std::uint32_t{brush.colour.red} << 16) | (std::uint32_t{brush.colour.green} << 8) |
               brush.colour.blue;
    }

    // ANDs the brush colour into every pixel of an RGB32 image whose centre
    // lies inside the loaded polygon. This is the night shading of every
    // repaint; walking the spans here lets the compiler do the AND many
    // pixels at a time, several times faster than the painter's raster
    // operation, and it follows the same rule (centre inside, half-open
    // edges) so the two kinds of fill meet without gaps or overlaps.
    void AndFillLoadedPolygon(QImage& image)
    {
        if (spanWalkers.empty())
            spanWalkers.resize(1);
        PolygonSpans& walker = spanWalkers.front();
        LoadSpans(walker, image.devicePixelRatio());
        const int firstRow = walker.FirstRow(image.height());
        const int endRow = walker.EndRow(image.height());
        const int width = image.width();
        const std::uint32_t mask = BrushMask();
        uchar* bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        for (int y = firstRow; y < endRow; ++y) {
            spans.clear();
            walker.AppendRow(y, width, spans);
            auto* row = reinterpret_cast<std::uint32_t*>(bits + y * stride);
            for (const PolygonSpans::Span& span : spans)
                AndRun(row + span.from, span.to - span.from, mask);
        }
    }

    // The pixel size of the current font under the current mapping.
    int FontPixels() const
    {
        if (font.height == 0)
            return kDefaultFontPixels;
        const double pixels = std::abs(static_cast<double>(font.height) * viewportExt.cy / windowExt.cy);
        return std::clamp(RoundToEdge(pixels), 1, kMaxFontPixels);
    }

    const QFont& CurrentFont()
    {
        const int pixels = FontPixels();
        const bool same = nativeFontPixels == pixels && nativeFontFor.height == font.height &&
                          nativeFontFor.weight == font.weight && nativeFontFor.face == font.face;
        if (!same) {
            QFont native = QGuiApplication::font();
            if (!font.face.empty())
                native.setFamily(QString::fromStdString(font.face));
            native.setWeight(font.weight > 0 ? static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000))
                                             : QFont::Normal);
            native.setPixelSize(pixels);
            nativeFont = native;
            nativeFontFor = font;
            nativeFontPixels = pixels;
        }
        return nativeFont;
    }
};

DrawingSurface::DrawingSurface(Bitmap target) : target_(std::move(target)), state_(std::make_shared<State>())
{
    state_->compatibleRatio = target_.DevicePixelRatio();
}

DrawingSurface::~DrawingSurface() = default;

std::unique_ptr<DrawingSurface> DrawingSurface::CreateCompatibleSurface() const
{
    auto surface = std::make_unique<DrawingSurface>(Bitmap{});
    surface->state_->compatibleRatio = state_->compatibleRatio;
    return surface;
}

Bitmap DrawingSurface::CreateCompatibleBitmap(int width, int height) const
{
    return Bitmap::Create(width, height, state_->compatibleRatio);
}

Bitmap DrawingSurface::SelectBitmap(Bitmap bitmap) { return std::exchange(target_, std::move(bitmap)); }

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
    return Point{RoundToEdge(state_->MapX(logical.x)), RoundToEdge(state_->MapY(logical.y))};
}

Point DrawingSurface::DeviceToLogical(Point device) const
{
    return Point{RoundToEdge(state_->UnmapX(device.x)), RoundToEdge(state_->UnmapY(device.y))};
}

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
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setCompositionMode(static_cast<QPainter::CompositionMode>(compositionMode));
    draw(painter, area, ratio);
}

namespace {

// The rectangle through the outermost pixels of an area, where outlines run.
QRectF OutlineOf(const QRect& area)
{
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
                        painter.drawEllipse(pen.style() == Qt::NoPen ? QRectF(area) : OutlineOf(area));
                    });
}

void DrawingSurface::Polygon(std::span<const Point> points)
{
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
    if (!closed && (pen.style() == Qt::NoPen || points.size() < 2))
        return;
    const bool maskedFill =
        closed && state_->mixMode == MixMode::Mask && !state_->brush.hollow && IsRgb32(image);
    if (maskedFill) {
        state_->AndFillLoadedPolygon(image);
        if (pen.style() == Qt::NoPen)
            return;
    }
    QPainter painter(&image);
    painter.setWorldTransform(state_->Transform());
    painter.setCompositionMode(state_->Composition());
    painter.setPen(pen);
    const int count = static_cast<int>(std::min<std::size_t>(points.size(), std::numeric_limits<int>::max()));
    if (closed) {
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
    const int width = metrics.horizontalAdvance(native);
    const int height = metrics.height();

    // The text is placed in logical pixels of the device, never through the
    // mapping, so that it stays upright and unstretched under any mapping.
    const Point at = LogicalToDevice(Point{x, y});
    int left = at.x;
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

    QPainter painter(&image);
    if (state_->backgroundMode == BackgroundMode::Opaque)
        painter.fillRect(QRect(left, top, width, height), ToQColor(state_->backgroundColour));
    painter.setFont(font);
    painter.setPen(ToQColor(state_->textColour));
    painter.drawText(QPoint(left, top + metrics.ascent()), native);
}

Size DrawingSurface::GetTextExtent(std::string_view text) const
{
    const QFontMetrics metrics(state_->CurrentFont());
    const int width = text.empty() ? 0 : metrics.horizontalAdvance(ToQString(text));
    const int height = metrics.height();
    // Back through the mapping's scale, whatever the direction of its axes.
    const double toLogicalX = std::abs(static_cast<double>(state_->windowExt.cx) / state_->viewportExt.cx);
    const double toLogicalY = std::abs(static_cast<double>(state_->windowExt.cy) / state_->viewportExt.cy);
    return Size{RoundToEdge(width * toLogicalX), RoundToEdge(height * toLogicalY)};
}

void DrawingSurface::BitBlt(int x, int y, int width, int height, const DrawingSurface& source, int sx, int sy,
                            RasterOp op)
{
    QImage& destinationImage = target_.Image();
    if (source.target_.IsPacked()) {
        if (!destinationImage.isNull())
            CopyPacked(x, y, width, height, source, sx, sy, op);
        return;
    }
    const QImage& sourceImage = source.target_.Image();
    if (destinationImage.isNull() || sourceImage.isNull())
        return;
    const QRect to = state_->DeviceRect(x, y, x + width, y + height, destinationImage.devicePixelRatio());
    const QRect from = source.state_->DeviceRect(sx, sy, sx + width, sy + height, sourceImage.devicePixelRatio());
    if (to.isEmpty() || from.isEmpty())
        return;

    const bool sameSize = std::abs(to.width() - from.width()) <= 1 && std::abs(to.height() - from.height()) <= 1;
    if (sameSize && IsRgb32(destinationImage) && IsRgb32(sourceImage)) {
        CopyPixels(destinationImage, to.topLeft(), sourceImage, from.topLeft(), to.size(), op);
        return;
    }

    // Stretching, or images of other formats: the painter converts.
    const double ratio = destinationImage.devicePixelRatio();
    QPainter painter(&destinationImage);
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setCompositionMode(op == RasterOp::SourceAnd ? QPainter::RasterOp_SourceAndDestination
                                                         : QPainter::CompositionMode_Source);
    if (sameSize)
        painter.drawImage(to.topLeft(), sourceImage, QRect(from.topLeft(), to.size()));
    else
        painter.drawImage(QRectF(to), sourceImage, QRectF(from));
}

// A packed source is copied run by run when both areas are the same size;
// for a stretch it is unpacked first.
void DrawingSurface::CopyPacked(int x, int y, int width, int height, const DrawingSurface& source, int sx, int sy,
                                RasterOp op)
{
    QImage& destination = target_.Image();
    const Bitmap& packed = source.target_;
    QRect to = state_->DeviceRect(x, y, x + width, y + height, destination.devicePixelRatio());
    QRect from = source.state_->DeviceRect(sx, sy, sx + width, sy + height, packed.DevicePixelRatio());
    if (to.isEmpty() || from.isEmpty())
        return;
    const bool sameSize = std::abs(to.width() - from.width()) <= 1 && std::abs(to.height() - from.height()) <= 1;
    if (!sameSize || !IsRgb32(destination)) {
        Bitmap unpacked = Bitmap::Create(packed.Width(), packed.Height(), packed.DevicePixelRatio());
        if (unpacked.IsNull())
            return;
        QImage& image = unpacked.Image();
        for (int row = 0; row < image.height(); ++row)
            packed.ReadPackedRow(row, 0, image.width(), reinterpret_cast<std::uint32_t*>(image.scanLine(row)), false);
        DrawingSurface plain(unpacked);
        plain.state_ = source.state_;
        BitBlt(x, y, width, height, plain, sx, sy, op);
        return;
    }
    // The same clipping as a copy between images.
    const int skipX = std::max({0, -to.x(), -from.x()});
    const int skipY = std::max({0, -to.y(), -from.y()});
    const int columns = std::min({to.width() - skipX, destination.width() - to.x() - skipX,
                                  packed.Width() - from.x() - skipX});
    const int rows = std::min({to.height() - skipY, destination.height() - to.y() - skipY,
                               packed.Height() - from.y() - skipY});
    for (int row = 0; row < rows; ++row) {
        auto* out = reinterpret_cast<std::uint32_t*>(destination.scanLine(to.y() + skipY + row)) + to.x() + skipX;
        packed.ReadPackedRow(from.y() + skipY + row, from.x() + skipX, columns, out, op == RasterOp::SourceAnd);
    }
}

void DrawingSurface::CopyThenFillPolygons(int x, int y, int width, int height, const DrawingSurface& source, int sx,
                                          int sy, std::span<const std::span<const ShortPoint>> polygons)
{
    QImage& destination = target_.Image();
    const Bitmap& packed = source.target_;
    const auto separately = [&] {
        BitBlt(x, y, width, height, source, sx, sy, RasterOp::SourceCopy);
        for (const std::span<const ShortPoint> polygon : polygons)
            Polygon(polygon);
    };
    const bool maskedFill = !destination.isNull() && IsRgb32(destination) && state_->mixMode == MixMode::Mask &&
                            !state_->brush.hollow && state_->pen.style == PenStyle::Null;
    if (!maskedFill || !packed.IsPacked()) {
        separately();
        return;
    }
    const QRect to = state_->DeviceRect(x, y, x + width, y + height, destination.devicePixelRatio());
    const QRect from = source.state_->DeviceRect(sx, sy, sx + width, sy + height, packed.DevicePixelRatio());
    const bool sameSize = std::abs(to.width() - from.width()) <= 1 && std::abs(to.height() - from.height()) <= 1;
    if (to.isEmpty() || from.isEmpty() || !sameSize) {
        separately();
        return;
    }
    // The same clipping as CopyPacked.
    const int skipX = std::max({0, -to.x(), -from.x()});
    const int skipY = std::max({0, -to.y(), -from.y()});
    const int columns = std::max(0, std::min({to.width() - skipX, destination.width() - to.x() - skipX,
                                              packed.Width() - from.x() - skipX}));
    const int rows = std::max(0, std::min({to.height() - skipY, destination.height() - to.y() - skipY,
                                           packed.Height() - from.y() - skipY}));
    const int copyLeft = to.x() + skipX;
    const int copyRight = copyLeft + columns;
    const int copyTop = to.y() + skipY;
    const int copyBottom = copyTop + rows;
    const int sourceLeft = from.x() + skipX;
    const int sourceTop = from.y() + skipY;

    const int imageWidth = destination.width();
    const int imageHeight = destination.height();
    const double ratio = destination.devicePixelRatio();
    if (state_->spanWalkers.size() < polygons.size())
        state_->spanWalkers.resize(polygons.size());
    int firstRow = columns > 0 ? copyTop : imageHeight;
    int endRow = columns > 0 ? copyBottom : 0;
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        state_->LoadPoints(polygons[k]);
        PolygonSpans& walker = state_->spanWalkers[k];
        state_->LoadSpans(walker, ratio);
        firstRow = std::min(firstRow, walker.FirstRow(imageHeight));
        endRow = std::max(endRow, walker.EndRow(imageHeight));
    }

    // Each row is written once: the base's runs go in as they are outside
    // the polygons and ANDed with the brush inside them. The polygons' spans
    // are merged first, which gives the same pixels as filling them one
    // after another, since an AND done twice is done once.
    const std::uint32_t mask = state_->BrushMask();
    constexpr std::uint32_t kKeepAll = 0xFFFFFFFFu;
    std::vector<PolygonSpans::Span>& spans = state_->spans;
    uchar* bits = destination.bits();
    const qsizetype stride = destination.bytesPerLine();
    for (int row = firstRow; row < endRow; ++row) {
        spans.clear();
        for (std::size_t k = 0; k < polygons.size(); ++k)
            state_->spanWalkers[k].AppendRow(row, imageWidth, spans);
        if (spans.size() > 1) {
            std::sort(spans.begin(), spans.end(),
                      [](const PolygonSpans::Span& a, const PolygonSpans::Span& b) { return a.from < b.from; });
            std::size_t merged = 0;
            for (std::size_t i = 1; i < spans.size(); ++i) {
                if (spans[i].from <= spans[merged].to)
                    spans[merged].to = std::max(spans[merged].to, spans[i].to);
                else
                    spans[++merged] = spans[i];
            }
            spans.resize(merged + 1);
        }
        auto* out = reinterpret_cast<std::uint32_t*>(bits + row * stride);
        const bool copied = row >= copyTop && row < copyBottom && columns > 0;
        if (!copied) {
            for (const PolygonSpans::Span& span : spans)
                AndRun(out + span.from, span.to - span.from, mask);
            continue;
        }
        const int sourceRow = sourceTop + (row - copyTop);
        const auto copy = [&](int begin, int end, std::uint32_t with) {
            if (begin < end)
                packed.ReadPackedRow(sourceRow, sourceLeft + (begin - copyLeft), end - begin, out + begin, false,
                                     with);
        };
        int column = copyLeft;
        for (const PolygonSpans::Span& span : spans) {
            // Parts of a span beside the copied columns are shaded in place.
            if (span.from < copyLeft)
                AndRun(out + span.from, std::min(span.to, copyLeft) - span.from, mask);
            if (span.to > copyRight) {
                const int begin = std::max(span.from, copyRight);
                AndRun(out + begin, span.to - begin, mask);
            }
            const int begin = std::max(span.from, copyLeft);
            const int end = std::min(span.to, copyRight);
            if (begin < end) {
                copy(column, begin, kKeepAll);
                copy(begin, end, mask);
                column = end;
            }
        }
        copy(column, copyRight, kKeepAll);
    }
}

void DrawingSurface::RotateLeft(int left, int top, int right, int bottom, int x)
{
    QImage& image = target_.Image();
    if (image.isNull() || !IsRgb32(image))
        return;
    const double ratio = image.devicePixelRatio();
    const QRect area =
        state_->DeviceRect(left, top, right, bottom, ratio).intersected(QRect(QPoint(0, 0), image.size()));
    if (area.isEmpty())
        return;
    const int width = area.width();
    int shift = (RoundToEdge(state_->MapX(x) * ratio) - area.left()) % width;
    if (shift < 0)
        shift += width;
    if (shift == 0)
        return;
    // Row by row through a buffer for the columns that wrap, the smaller
    // side of the turn, so that each row is read and written once.
    const bool headWraps = shift <= width - shift;
    const int kept = headWraps ? shift : width - shift;
    std::vector<std::uint32_t> wrapped(static_cast<std::size_t>(kept));
    const std::size_t keptBytes = static_cast<std::size_t>(kept) * sizeof(std::uint32_t);
    const std::size_t movedBytes = static_cast<std::size_t>(width - kept) * sizeof(std::uint32_t);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + area.left();
        if (headWraps) {
            std::memcpy(wrapped.data(), row, keptBytes);
            std::memmove(row, row + kept, movedBytes);
            std::memcpy(row + (width - kept), wrapped.data(), keptBytes);
        } else {
            std::memcpy(wrapped.data(), row + (width - kept), keptBytes);
            std::memmove(row + kept, row, movedBytes);
            std::memcpy(row, wrapped.data(), keptBytes);
        }
    }
}

Bitmap DrawingSurface::BitmapAbove(int y) const
{
    return target_.TopRows(RoundToEdge(state_->MapY(y) * target_.DevicePixelRatio()));
}

void DrawingSurface::DrawIcon(int x, int y, const Icon& icon)
{
    QImage& image = target_.Image();
    if (image.isNull() || icon.IsNull())
        return;
    const Point at = LogicalToDevice(Point{x, y});
    QPainter painter(&image);
    icon.Native().paint(&painter, QRect(at.x, at.y, kIconSide, kIconSide));
}

Colour DrawingSurface::GetPixel(int x, int y) const
{
    const double ratio = target_.DevicePixelRatio();
    return target_.PixelAt(PixelContaining(state_->MapX(x) * ratio), PixelContaining(state_->MapY(y) * ratio));
}

} // namespace ui
