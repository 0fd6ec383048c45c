// The surface's copies between bitmaps: plain and masked block copies, the
// packed base map's run-by-run copy (with the night shaded on the way), and
// the in-place turn of a frame.
#include "ui/draw/DrawingSurfaceState.h"

namespace ui {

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

namespace {

constexpr std::uint32_t kKeepAll = 0xFFFFFFFFu;
using Span = PolygonSpans::Span;

// The spans of one row of all the polygons, merged, left to right: this
// gives the same pixels as filling the polygons one after another, since an
// AND done twice is done once.
void MergedRowSpans(std::vector<PolygonSpans>& walkers, std::size_t count, int row, int width,
                    std::vector<Span>& spans)
{
    spans.clear();
    for (std::size_t k = 0; k < count; ++k)
        walkers[k].AppendRow(row, width, spans);
    if (spans.size() <= 1)
        return;
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    std::size_t merged = 0;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].from <= spans[merged].to)
            spans[merged].to = std::max(spans[merged].to, spans[i].to);
        else
            spans[++merged] = spans[i];
    }
    spans.resize(merged + 1);
}

// Where a shading copy reads and writes, in device pixels, clipped as a
// copy between images is.
struct CopyPlacement {
    int left = 0, top = 0, right = 0, bottom = 0; // destination columns and rows
    int sourceLeft = 0, sourceTop = 0;
};

// Reads count pixels of a source row from column x on into out, each ANDed
// with mask: run by run from a packed bitmap, pixel by pixel from an image.
void ReadSourceRow(const Bitmap& source, int row, int x, int count, std::uint32_t* out, std::uint32_t mask)
{
    if (source.IsPacked()) {
        source.ReadPackedRow(row, x, count, out, false, mask);
        return;
    }
    const auto* in = reinterpret_cast<const std::uint32_t*>(source.Image().constScanLine(row)) + x;
    for (int i = 0; i < count; ++i)
        out[i] = in[i] & mask;
}

constexpr int kWholeWeight = 256;

// How a run of pixels is darkened: ANDed with a mask word, or moved part of
// the way (weight 256ths) towards that.
struct Darkening {
    std::uint32_t mask = kKeepAll;
    int weight = kWholeWeight;
    friend bool operator==(const Darkening&, const Darkening&) = default;
};

// Moves a pixel weight 256ths (less than all of them) of the way towards
// itself ANDed with the mask, channel by channel, two channels at a time in
// 16-bit lanes of a word: no lane's product reaches the next.
inline std::uint32_t BlendPixel(std::uint32_t pixel, std::uint32_t taken, std::uint32_t weight)
{
    constexpr std::uint32_t kEvenBytes = 0x00FF00FFu;
    const std::uint32_t lost = pixel & taken;
    const std::uint32_t even = (((lost & kEvenBytes) * weight) >> 8) & kEvenBytes;
    const std::uint32_t odd = (((lost >> 8) & kEvenBytes) * weight) & ~kEvenBytes;
    return pixel - (even | odd);
}

// Moves each pixel weight 256ths of the way towards itself ANDed with the
// mask, channel by channel: each byte loses that share of the bits the AND
// would take from it. Blocks of four pixels are done byte by byte in 16-bit
// products, which the compiler turns into vector operations; the few
// pixels after the last block are done a word at a time. The runs are
// mostly short (the stretch of a twilight band in one row), so what a call
// costs before its first block counts as much as the blocks.
void BlendRun(std::uint32_t* pixels, int count, std::uint32_t mask, int weight)
{
    constexpr int kBlock = 4;
    const auto w = static_cast<std::uint16_t>(weight);
    const std::uint32_t takenWord = ~mask;
    std::uint8_t taken[kBlock * 4];
    for (int k = 0; k < kBlock; ++k)
        std::memcpy(taken + 4 * k, &takenWord, sizeof takenWord);
    int i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        std::uint8_t bytes[kBlock * 4];
        std::memcpy(bytes, pixels + i, sizeof bytes);
        for (int k = 0; k < kBlock * 4; ++k) {
            const auto lost = static_cast<std::uint16_t>(bytes[k] & taken[k]);
            bytes[k] = static_cast<std::uint8_t>(bytes[k] - ((lost * w) >> 8));
        }
        std::memcpy(pixels + i, bytes, sizeof bytes);
    }
    for (; i < count; ++i)
        pixels[i] = BlendPixel(pixels[i], takenWord, w);
}

void DarkenInPlace(std::uint32_t* pixels, int count, const Darkening& with)
{
    if (count <= 0 || with.mask == kKeepAll)
        return;
    if (with.weight >= kWholeWeight)
        AndRun(pixels, count, with.mask);
    else
        BlendRun(pixels, count, with.mask, with.weight);
}

// Writes columns from to to of a row of the destination: the copy's pixels
// darkened (kKeepAll copies them as they are), and beside the copy the
// pixels darkened in place.
void WriteRun(const Bitmap& source, const CopyPlacement& copy, int row, int from, int to, const Darkening& with,
              std::uint32_t* out)
{
    if (from >= to)
        return;
    const bool copied = row >= copy.top && row < copy.bottom;
    if (!copied) {
        DarkenInPlace(out + from, to - from, with);
        return;
    }
    // Beside the copied columns the pixels stay and only the spans darken.
    const int inFrom = std::max(from, copy.left), inTo = std::min(to, copy.right);
    if (from < std::min(to, copy.left))
        DarkenInPlace(out + from, std::min(to, copy.left) - from, with);
    if (std::max(from, copy.right) < to)
        DarkenInPlace(out + std::max(from, copy.right), to - std::max(from, copy.right), with);
    if (inFrom >= inTo)
        return;
    const bool whole = with.weight >= kWholeWeight;
    ReadSourceRow(source, copy.sourceTop + (row - copy.top), copy.sourceLeft + (inFrom - copy.left), inTo - inFrom,
                  out + inFrom, whole ? with.mask : kKeepAll);
    if (!whole)
        BlendRun(out + inFrom, inTo - inFrom, with.mask, with.weight);
}

// Writes columns begin to end of a row of the destination: the copy's
// pixels as they are outside the spans and ANDed with the mask inside them,
// and beside the copy the spans shaded in place.
void WriteShadedColumns(const Bitmap& source, const CopyPlacement& copy, int row, int begin, int end,
                        std::span<const Span> spans, const Darkening& with, std::uint32_t* out)
{
    int column = begin;
    for (const Span& span : spans) {
        const int from = std::max(span.from, begin);
        const int to = std::min(span.to, end);
        if (from < to) {
            WriteRun(source, copy, row, column, from, Darkening{}, out);
            WriteRun(source, copy, row, from, to, with, out);
            column = to;
        }
    }
    WriteRun(source, copy, row, column, end, Darkening{}, out);
}

// The most levels a shading copy takes at once.
constexpr std::size_t kMostLevels = 8;

// Writes columns begin to end of a row shaded by several levels: the row is
// copied as it is in one go (a single search for where the columns start in
// a packed source, however many levels' edges the row has), and then each
// run of the levels darkened in place, while the pixels are still at hand.
// A pixel that some levels cover takes the darkening of the last (darkest)
// of them, and one that none covers stays as it was copied.
void WriteLevelColumns(const Bitmap& source, const CopyPlacement& copy, int row, int begin, int end,
                       std::span<const std::span<const Span>> rows, std::span<const Darkening> masks,
                       std::uint32_t* out)
{
    if (begin >= end)
        return;
    WriteRun(source, copy, row, begin, end, Darkening{}, out);
    std::array<std::size_t, kMostLevels> next{};
    int column = begin;
    int runStart = begin;
    Darkening runMask;
    while (column < end) {
        // The darkest level over this column, and where the next level's
        // span starts or the covering ones end.
        Darkening mask;
        int stop = end;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::span<const Span> spans = rows[k];
            while (next[k] < spans.size() && spans[next[k]].to <= column)
                ++next[k];
            if (next[k] == spans.size())
                continue;
            const Span& span = spans[next[k]];
            if (span.from <= column) {
                mask = masks[k];
                stop = std::min(stop, span.to);
            } else {
                stop = std::min(stop, span.from);
            }
        }
        if (!(mask == runMask)) {
            DarkenInPlace(out + runStart, column - runStart, runMask);
            runStart = column;
            runMask = mask;
        }
        column = stop;
    }
    DarkenInPlace(out + runStart, end - runStart, runMask);
}

} // namespace

ShadedRows DrawingSurface::ShadingOf(std::span<const std::span<const ShortPoint>> polygons) const
{
    ShadedRows shading;
    const QImage& image = target_.Image();
    if (image.isNull())
        return shading;
    const double ratio = image.devicePixelRatio();
    if (state_->spanWalkers.size() < polygons.size())
        state_->spanWalkers.resize(polygons.size());
    int firstRow = image.height(), endRow = 0;
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        state_->LoadPoints(polygons[k]);
        PolygonSpans& walker = state_->spanWalkers[k];
        state_->LoadSpans(walker, ratio, true);
        firstRow = std::min(firstRow, walker.FirstRow(image.height()));
        endRow = std::max(endRow, walker.EndRow(image.height()));
    }
    shading.firstRow = firstRow;
    for (int row = firstRow; row < endRow; ++row) {
        MergedRowSpans(state_->spanWalkers, polygons.size(), row, image.width(), state_->spans);
        shading.spans.insert(shading.spans.end(), state_->spans.begin(), state_->spans.end());
        shading.rowStart.push_back(shading.spans.size());
    }
    return shading;
}

void DrawingSurface::ShadeCopy(int x, int y, int width, int height, const DrawingSurface& source, int sx, int sy,
                               const ShadedRows& shading, std::uint8_t mask)
{
    const ShadeLevel shade{mask, kWholeWeight};
    ShadeCopyLevels(x, y, width, height, source, sx, sy, std::span(&shading, 1), std::span(&shade, 1));
}

void DrawingSurface::ShadeCopyLevels(int x, int y, int width, int height, const DrawingSurface& source, int sx,
                                     int sy, std::span<const ShadedRows> levels, std::span<const ShadeLevel> shades)
{
    const std::size_t levelCount = std::min({levels.size(), shades.size(), kMostLevels});
    if (levelCount == 0)
        return;
    QImage& destination = target_.Image();
    if (destination.isNull() || source.target_.IsNull())
        return;
    const QRect to = state_->DeviceRect(x, y, x + width, y + height, destination.devicePixelRatio());
    QRect read = source.state_->DeviceRect(sx, sy, sx + width, sy + height, source.target_.DevicePixelRatio());
    const bool sameSize = std::abs(to.width() - read.width()) <= 1 && std::abs(to.height() - read.height()) <= 1;
    const bool plain = source.target_.IsPacked() || IsRgb32(source.target_.Image());
    if (!IsRgb32(destination))
        return;
    Bitmap staged;
    if (!sameSize || !plain) {
        // A stretched or converted copy is made into a bitmap of the
        // destination's own size first, and read from there where it landed.
        staged = Bitmap::Create(destination.width(), destination.height(), destination.devicePixelRatio());
        if (staged.IsNull())
            return;
        DrawingSurface staging(staged);
        *staging.state_ = *state_;
        staging.state_->clip = {};
        staging.BitBlt(x, y, width, height, source, sx, sy, RasterOp::SourceCopy);
        read = to;
    }
    const Bitmap& from = staged.IsNull() ? source.target_ : staged;
    // The same clipping as a copy between images.
    const int skipX = std::max({0, -to.x(), -read.x()});
    const int skipY = std::max({0, -to.y(), -read.y()});
    const int columns = std::max(0, std::min({to.width() - skipX, destination.width() - to.x() - skipX,
                                              from.Width() - read.x() - skipX}));
    const int rows = std::max(0, std::min({to.height() - skipY, destination.height() - to.y() - skipY,
                                           from.Height() - read.y() - skipY}));
    CopyPlacement copy;
    copy.left = to.x() + skipX;
    copy.right = copy.left + columns;
    copy.top = to.y() + skipY;
    copy.bottom = copy.top + rows;
    copy.sourceLeft = read.x() + skipX;
    copy.sourceTop = read.y() + skipY;
    if (columns == 0)
        copy.bottom = copy.top;

    int firstRow = levels[0].firstRow;
    int endRow = levels[0].EndRow();
    for (std::size_t k = 1; k < levelCount; ++k) {
        firstRow = std::min(firstRow, levels[k].firstRow);
        endRow = std::max(endRow, levels[k].EndRow());
    }
    std::array<Darkening, kMostLevels> words{};
    for (std::size_t k = 0; k < levelCount; ++k) {
        const std::uint8_t m = shades[k].mask;
        words[k] = Darkening{MaskWord(RGB(m, m, m)), std::clamp(shades[k].weight, 0, kWholeWeight)};
        if (words[k].weight == 0 || words[k].mask == kKeepAll)
            words[k] = Darkening{};
    }
    uchar* bits = destination.bits();
    const qsizetype stride = destination.bytesPerLine();
    const int imageWidth = destination.width();
    const auto writeRows = [&](int top, int bottom, int left, int right) {
        top = std::max({top, 0, std::min(copy.top, firstRow)});
        bottom = std::min({bottom, destination.height(), std::max(copy.bottom, endRow)});
        const int begin = std::max(left, 0);
        const int end = std::min(right, imageWidth);
        std::array<std::span<const Span>, kMostLevels> rows;
        for (int row = top; row < bottom; ++row) {
            auto* out = reinterpret_cast<std::uint32_t*>(bits + row * stride);
            if (levelCount == 1) {
                WriteShadedColumns(from, copy, row, begin, end, levels[0].Row(row), words[0], out);
                continue;
            }
            for (std::size_t k = 0; k < levelCount; ++k)
                rows[k] = levels[k].Row(row);
            WriteLevelColumns(from, copy, row, begin, end, std::span(rows).first(levelCount),
                              std::span(words).first(levelCount), out);
        }
    };
    if (!state_->clip.on) {
        writeRows(0, destination.height(), 0, imageWidth);
        return;
    }
    // Under a clip of many small rectangles (the places where the shading
    // moved since the last frame) the rows are taken in order, each with
    // all the rectangles that cross it: the rows of the source and the
    // destination are then met once each, in the order they lie in memory,
    // instead of once per rectangle.
    std::vector<Rect> rects(state_->clip.rects.begin(), state_->clip.rects.end());
    std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.top < b.top; });
    std::vector<const Rect*> active;
    std::vector<std::pair<int, int>> runs;
    std::size_t next = 0;
    int row = rects.empty() ? 0 : rects.front().top;
    while (next < rects.size() || !active.empty()) {
        if (active.empty())
            row = std::max(row, rects[next].top);
        while (next < rects.size() && rects[next].top <= row)
            active.push_back(&rects[next++]);
        std::erase_if(active, [row](const Rect* rect) { return rect->bottom <= row; });
        if (active.empty())
            continue;
        runs.clear();
        for (const Rect* rect : active)
            if (rect->left < rect->right)
                runs.emplace_back(rect->left, rect->right);
        std::sort(runs.begin(), runs.end());
        int from = 0, to = std::numeric_limits<int>::min();
        for (const auto& [left, right] : runs) {
            if (left > to) {
                if (to > from)
                    writeRows(row, row + 1, from, to);
                from = left;
            }
            to = std::max(to, right);
        }
        if (to > from)
            writeRows(row, row + 1, from, to);
        ++row;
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
    int firstRow = area.top();
    int endRow = area.bottom() + 1;
    if (state_->clip.on) {
        int clipTop = endRow, clipBottom = firstRow;
        for (const Rect& rect : state_->clip.rects) {
            clipTop = std::min(clipTop, rect.top);
            clipBottom = std::max(clipBottom, rect.bottom);
        }
        firstRow = std::max(firstRow, clipTop);
        endRow = std::min(endRow, clipBottom);
    }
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
    for (int y = firstRow; y < endRow; ++y) {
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

} // namespace ui
