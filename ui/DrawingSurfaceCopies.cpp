// The surface's copies between bitmaps: plain and masked block copies, the
// packed base map's run-by-run copy (with the night shaded on the way), and
// the in-place turn of a frame.
#include "ui/DrawingSurfaceState.h"

namespace ui {

// Both areas become device rectangles, each through its own surface's mapping and pixel ratio, and
// the path depends on what comes out: a packed source goes to CopyPacked, areas of the same size
// in 32-bit images go to CopyPixels, and the rest goes through a QPainter. A null image or an
// empty area on either side draws nothing.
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

    // Edges are rounded one by one, so equal logical widths can differ by a pixel. At ratio 1.25
    // with rounding to nearest, 2 units from x = 1 span 1.25 to 3.75, pixels 1 to 4, while 2 units
    // from x = 3 span 3.75 to 6.25, pixels 4 to 6. Such a difference must not turn a plain copy
    // into a stretch, so the destination's size is used for both.
    const bool sameSize = std::abs(to.width() - from.width()) <= 1 && std::abs(to.height() - from.height()) <= 1;
    if (sameSize && IsRgb32(destinationImage) && IsRgb32(sourceImage)) {
        CopyPixels(destinationImage, to.topLeft(), sourceImage, from.topLeft(), to.size(), op);
        return;
    }

    // Stretching, or images of other formats: the painter converts.
    const double ratio = destinationImage.devicePixelRatio();
    QPainter painter(&destinationImage);
    // The painter multiplies by the image's pixel ratio, but the rectangles are in device pixels
    // already; the scale cancels it. At ratio 2, device x 40 becomes 20 and lands on pixel 40
    // again.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    // Source mode replaces the old pixels; the painter's default mode would blend them with a
    // source that has alpha.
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
        // The whole bitmap is unpacked at the same size and pixel ratio, so that the source
        // coordinates still name the same pixels when BitBlt starts again with a plain image.
        Bitmap unpacked = Bitmap::Create(packed.Width(), packed.Height(), packed.DevicePixelRatio());
        if (unpacked.IsNull())
            return;
        QImage& image = unpacked.Image();
        for (int row = 0; row < image.height(); ++row)
            packed.ReadPackedRow(row, 0, image.width(), reinterpret_cast<std::uint32_t*>(image.scanLine(row)), false);
        DrawingSurface plain(unpacked);
        // BitBlt converts sx and sy through the source surface's state, so the mapping has to come
        // along with the pixels.
        plain.state_ = source.state_;
        BitBlt(x, y, width, height, plain, sx, sy, op);
        return;
    }
    // The same clipping as a copy between images.
    const int skipX = std::max({0, -to.x(), -from.x()});
    const int skipY = std::max({0, -to.y(), -from.y()});
    // The tightest of three limits: what is left of the area, of the destination and of the
    // source. Continuing with an area 10 wide, a destination 100 wide and a source 12 wide, that
    // is min(7, 100, 4) = 4.
    const int columns = std::min({to.width() - skipX, destination.width() - to.x() - skipX,
                                  packed.Width() - from.x() - skipX});
    const int rows = std::min({to.height() - skipY, destination.height() - to.y() - skipY,
                               packed.Height() - from.y() - skipY});
    for (int row = 0; row < rows; ++row) {
        // The offset is added after the cast, so it counts pixels and not bytes.
        auto* out = reinterpret_cast<std::uint32_t*>(destination.scanLine(to.y() + skipY + row)) + to.x() + skipX;
        packed.ReadPackedRow(from.y() + skipY + row, from.x() + skipX, columns, out, op == RasterOp::SourceAnd);
    }
}

// Gives the pixels of a copy followed by one Polygon call per entry. Where the fill is a plain AND
// and the source is packed at the same size, both are done in a single pass over the rows;
// otherwise the two steps run one after the other.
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
    // The row pass can only AND pixels with one mask and draws no outline, so it needs mask
    // mixing, a brush that fills, a null pen and 32-bit pixels.
    const bool maskedFill = !destination.isNull() && IsRgb32(destination) && state_->mixMode == MixMode::Mask &&
                            !state_->brush.hollow && state_->pen.style == PenStyle::Null;
    if (!maskedFill || !packed.IsPacked()) {
        separately();
        return;
    }
    const QRect to = state_->DeviceRect(x, y, x + width, y + height, destination.devicePixelRatio());
    const QRect from = source.state_->DeviceRect(sx, sy, sx + width, sy + height, packed.DevicePixelRatio());
    const bool sameSize = std::abs(to.width() - from.width()) <= 1 && std::abs(to.height() - from.height()) <= 1;
    // An empty copy area also goes this way, because the polygons must still be filled when
    // nothing is copied.
    if (to.isEmpty() || from.isEmpty() || !sameSize) {
        separately();
        return;
    }
    // The same clipping as CopyPacked.
    const int skipX = std::max({0, -to.x(), -from.x()});
    const int skipY = std::max({0, -to.y(), -from.y()});
    // Held at zero because the counts become the ranges below. A copy to x = 120 in a bitmap 100
    // wide gives -20, thus no columns, and the polygons are shaded all the same.
    const int columns = std::max(0, std::min({to.width() - skipX, destination.width() - to.x() - skipX,
                                              packed.Width() - from.x() - skipX}));
    const int rows = std::max(0, std::min({to.height() - skipY, destination.height() - to.y() - skipY,
                                           packed.Height() - from.y() - skipY}));
    // Right and bottom are exclusive. Destination column c takes its pixel from source column
    // sourceLeft + (c - copyLeft), and rows work likewise.
    const int copyLeft = to.x() + skipX;
    const int copyRight = copyLeft + columns;
    const int copyTop = to.y() + skipY;
    const int copyBottom = copyTop + rows;
    const int sourceLeft = from.x() + skipX;
    const int sourceTop = from.y() + skipY;

    const int imageWidth = destination.width();
    const int imageHeight = destination.height();
    const double ratio = destination.devicePixelRatio();
    // The list only grows and may hold more walkers than this call has polygons, so the loops
    // below count polygons, not walkers.
    if (state_->spanWalkers.size() < polygons.size())
        state_->spanWalkers.resize(polygons.size());
    // With no columns to copy the range starts out inverted, so that the minimum and maximum below
    // take in the polygons' rows alone.
    int firstRow = columns > 0 ? copyTop : imageHeight;
    int endRow = columns > 0 ? copyBottom : 0;
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        // The points reach LoadSpans through the state, so each polygon's two loads must stay
        // together, before the next polygon's points are loaded.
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
            // Sorting by start lets one sweep join overlapping or touching spans: 2 to 6, 4 to 9
            // and 12 to 15 become 2 to 9 and 12 to 15. The column cursor below moves only to the
            // right and relies on spans in order without overlap.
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
        // Rows above or below the copy keep their pixels and are only shaded.
        if (!copied) {
            for (const PolygonSpans::Span& span : spans)
                AndRun(out + span.from, span.to - span.from, mask);
            continue;
        }
        const int sourceRow = sourceTop + (row - copyTop);
        // Takes destination columns, end exclusive, and finds the source columns itself. An empty
        // range is allowed, so callers need not test for gaps of no width.
        const auto copy = [&](int begin, int end, std::uint32_t with) {
            if (begin < end)
                packed.ReadPackedRow(sourceRow, sourceLeft + (begin - copyLeft), end - begin, out + begin, false,
                                     with);
        };
        // The first copied column not yet written. With columns 10 to 50 copied and spans 5 to 20
        // and 30 to 60, the row goes: 5 to 10 shaded in place, 10 to 20 copied masked, 50 to 60
        // shaded in place, 20 to 30 copied plain, 30 to 50 copied masked.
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
        // The rest to the right of the last span, or the whole row when there are no spans.
        copy(column, copyRight, kKeepAll);
    }
}

// Turns the area's columns in place so that the one at logical x comes to the left edge and those
// before it reappear on the right. Only the part of the area inside the bitmap takes part.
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
    // x is a position, so the area's left edge is taken off. In an area 100 wide starting at 10,
    // device x 250 gives 240 % 100 = 40. Device x 0 gives -10, since the remainder keeps the sign,
    // and the next step makes it 90.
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
    // QRect's bottom() is the last row itself, hence the inclusive test.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + area.left();
        if (headWraps) {
            std::memcpy(wrapped.data(), row, keptBytes);
            // The two ranges can overlap, which memmove allows and memcpy does not.
            std::memmove(row, row + kept, movedBytes);
            std::memcpy(row + (width - kept), wrapped.data(), keptBytes);
        } else {
            std::memcpy(wrapped.data(), row + (width - kept), keptBytes);
            std::memmove(row + kept, row, movedBytes);
            std::memcpy(row, wrapped.data(), keptBytes);
        }
    }
}

// Converts y through the mapping to a row edge in device pixels; in an unshifted text mapping at
// ratio 2, y = 50 asks for the top 100 rows.
Bitmap DrawingSurface::BitmapAbove(int y) const
{
    return target_.TopRows(RoundToEdge(state_->MapY(y) * target_.DevicePixelRatio()));
}

} // namespace ui
