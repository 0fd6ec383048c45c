#pragma once

// What the drawing surface's files share and no other code sees: the
// surface's state (mappings, selections, the polygon being drawn) and the
// pixel helpers its drawing and copying steps use.
#include "ui/draw/DrawingSurface.h"
#include "ui/draw/PolygonSpans.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>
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

namespace surface_detail {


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

inline QColor ToQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

inline double Clamp(double value) { return std::clamp(value, -kCoordinateLimit, kCoordinateLimit); }

// The nearest pixel edge to a mapped value, halves going up.
inline int RoundToEdge(double value) { return static_cast<int>(std::floor(Clamp(value) + 0.5)); }

// The pixel that contains a mapped value.
inline int PixelContaining(double value) { return static_cast<int>(std::floor(Clamp(value))); }

// Qt's rasterizer places vertices on a grid of 1/64 pixel; the masked fill
// does the same so that both fill exactly the same pixels.
constexpr double kSubpixels = 64;
inline double Snap(double value) { return std::round(Clamp(value) * kSubpixels) / kSubpixels; }

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// ANDs a run of pixels with a colour. Blocks of eight pixels go through
// 64-bit words, which the compiler turns into vector operations even where
// it would not vectorise the plain loop; the AND of a frame is memory-bound
// then, as a copy is.
inline void AndRun(std::uint32_t* pixels, int count, std::uint32_t mask)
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
inline void AndRuns(std::uint32_t* pixels, const std::uint32_t* with, int count)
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

// A colour as the RGB32 word that a masked fill or a shading ANDs in.
inline std::uint32_t MaskWord(Colour colour)
{
    return 0xFF000000u | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

inline bool IsRgb32(const QImage& image) { return image.format() == QImage::Format_RGB32; }

// Copies (or ANDs) a block of 32-bit pixels between two RGB32 images, which
// may be the same image: rows and pixels run in the direction that never
// reads a pixel this copy has already written.
inline void CopyPixels(QImage& destination, QPoint at, const QImage& source, QPoint from, QSize size,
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


} // namespace surface_detail

// Only the surface's own files include this header, and all of them use the
// helpers unqualified.
using namespace surface_detail;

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

    // The device pixels drawing may change, while a clip is set (see
    // DrawingSurface::ClipTo): as rectangles for the surface's own pixel
    // loops, which may overlap (every such loop writes a pixel the same way
    // twice), and as a region for the painter, made when a painter first
    // needs it.
    struct DeviceClip {
        bool on = false;
        std::vector<Rect> rects;
        std::shared_ptr<QRegion> region;
    };
    DeviceClip clip;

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

    // The union of rectangles, halves first: adding them one by one to a
    // region of many would cost the square of their number.
    static QRegion RegionOf(std::span<const Rect> rects)
    {
        if (rects.size() == 1)
            return QRegion(rects[0].left, rects[0].top, rects[0].Width(), rects[0].Height());
        if (rects.empty())
            return QRegion();
        const std::size_t half = rects.size() / 2;
        return RegionOf(rects.first(half)) | RegionOf(rects.subspan(half));
    }

    // Keeps a painter of an image with the given pixel ratio to the clip.
    // The region is in device pixels, so it is set under the device
    // transform, and stays where it is when the painter's transform changes.
    void KeepToClip(QPainter& painter, double ratio)
    {
        if (!clip.on)
            return;
        if (!clip.region)
            clip.region = std::make_shared<QRegion>(RegionOf(clip.rects));
        const QTransform transform = painter.worldTransform();
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.setClipRegion(*clip.region);
        painter.setWorldTransform(transform);
    }

    // Whether a drawing that changes no pixel outside the given device
    // rectangle would change none at all under the clip, and can be left out.
    bool ClipMisses(const QRect& deviceBox) const
    {
        if (!clip.on)
            return false;
        return std::none_of(clip.rects.begin(), clip.rects.end(), [&](const Rect& rect) {
            return rect.left <= deviceBox.right() && deviceBox.left() < rect.right && rect.top <= deviceBox.bottom() &&
                   deviceBox.top() < rect.bottom;
        });
    }

    // Calls each(from, to) for the parts of columns [from, to) of a row that
    // the clip lets drawing change: the whole run when there is no clip.
    template <class Each>
    void ForClippedRun(int row, int from, int to, Each&& each) const
    {
        if (!clip.on) {
            if (from < to)
                each(from, to);
            return;
        }
        for (const Rect& rect : clip.rects) {
            const int left = std::max(from, rect.left);
            const int right = std::min(to, rect.right);
            if (row >= rect.top && row < rect.bottom && left < right)
                each(left, right);
        }
    }

    // Starts a span walk over the loaded polygon in the device pixels of an
    // image of the given pixel ratio, under the current fill rule.
    void LoadSpans(PolygonSpans& walker, double ratio) { LoadSpans(walker, ratio, fillMode == FillMode::Winding); }
    void LoadSpans(PolygonSpans& walker, double ratio, bool winding)
    {
        vertices.clear();
        for (const QPoint& point : points)
            vertices.push_back(PolygonSpans::Vertex{Snap(MapX(point.x()) * ratio), Snap(MapY(point.y()) * ratio)});
        walker.Load(vertices, winding);
    }

    // The brush colour as the RGB32 word that the masked fill ANDs in.
    std::uint32_t BrushMask() const { return MaskWord(brush.colour); }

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
                ForClippedRun(y, span.from, span.to, [&](int from, int to) { AndRun(row + from, to - from, mask); });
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

} // namespace ui
