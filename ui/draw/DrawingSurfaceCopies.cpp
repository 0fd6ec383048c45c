// The surface's copies between bitmaps: plain and masked block copies, the
// packed base map's run-by-run copy (with the night shaded on the way), and
// the in-place turn of a frame.
#include "ui/draw/DrawingSurfaceState.h"

namespace ui {

void DrawingSurface::BitBlt(int x, int y, int width, int height, const DrawingSurface& source, int sx, int sy,
                            RasterOp op)
{
    if (SketchedAsUnknown())
        return;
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

struct DrawingSurface::ShadedCopyPlan {
    QImage* destination = nullptr;
    const Bitmap* packed = nullptr;
    // The copied device columns and rows, and where they come from.
    int copyLeft = 0;
    int copyRight = 0;
    int copyTop = 0;
    int copyBottom = 0;
    int sourceLeft = 0;
    int sourceTop = 0;
    // The rows that the copy or the polygons reach.
    int firstRow = 0;
    int endRow = 0;
    std::uint32_t mask = 0;
    std::size_t polygons = 0;
    std::vector<PolygonSpans>* walkers = nullptr; // the polygons' span walks, started

    ShadedCopyMemo::Placement Placement() const
    {
        return ShadedCopyMemo::Placement{destination->constBits(), destination->bytesPerLine(), destination->width(),
                                         destination->height(), Rect{copyLeft, copyTop, copyRight, copyBottom},
                                         sourceLeft, sourceTop, mask};
    }
    // Takes the merged spans of every row; false when some lie beside the
    // copy, where a later rewrite, which only copies, could not take them back.
    bool TakeShading(ShadedCopyMemo::Shading& shading, std::vector<PolygonSpans::Span>& rowSpans) const;
};

namespace {

constexpr std::uint32_t kKeepAll = 0xFFFFFFFFu;
using Span = PolygonSpans::Span;

// The spans of one row of all the polygons, merged, left to right: this
// gives the same pixels as filling the polygons one after another, since an
// AND done twice is done once. Merged spans never touch, so two rows shaded
// alike have equal lists.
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

// Writes columns begin to end of a copied row: the source's runs as they
// are outside the spans and ANDed with the mask inside them.
void WriteCopiedColumns(const Bitmap& packed, int sourceRow, int sourceLeft, int copyLeft, int begin, int end,
                        std::span<const Span> spans, std::uint32_t mask, std::uint32_t* out)
{
    const auto copy = [&](int from, int to, std::uint32_t with) {
        if (from < to)
            packed.ReadPackedRow(sourceRow, sourceLeft + (from - copyLeft), to - from, out + from, false, with);
    };
    int column = begin;
    for (const Span& span : spans) {
        const int from = std::max(span.from, begin);
        const int to = std::min(span.to, end);
        if (from < to) {
            copy(column, from, kKeepAll);
            copy(from, to, mask);
            column = to;
        }
    }
    copy(column, end, kKeepAll);
}

// The columns that exactly one of two rows of merged spans covers, as the
// edges where that changes: pairs of begin and end, left to right.
void DifferingColumns(std::span<const Span> a, std::span<const Span> b, std::vector<int>& edges)
{
    edges.clear();
    const auto edge = [](std::span<const Span> spans, std::size_t k) {
        return k % 2 == 0 ? spans[k / 2].from : spans[k / 2].to;
    };
    const std::size_t aEdges = a.size() * 2;
    const std::size_t bEdges = b.size() * 2;
    std::size_t i = 0, j = 0;
    while (i < aEdges || j < bEdges) {
        if (j == bEdges || (i < aEdges && edge(a, i) < edge(b, j)))
            edges.push_back(edge(a, i++));
        else if (i == aEdges || edge(b, j) < edge(a, i))
            edges.push_back(edge(b, j++));
        else
            ++i, ++j; // both change there: the difference does not
    }
}

// Adds a row's changed columns to rectangles that grow downwards: they join
// a rectangle of a few rows above that comes near, so that a shading edge
// that moved gives a few bands instead of a rectangle per row, and bands stay
// short, so that one edge does not become the box around all of it.
void AddChangedColumns(int row, int from, int to, std::vector<Rect>& rectangles)
{
    constexpr int kJoinColumns = 16;
    constexpr int kJoinRows = 8;
    constexpr int kBandRows = 32;
    for (Rect& rectangle : rectangles) {
        if (rectangle.bottom + kJoinRows >= row && row - rectangle.top < kBandRows &&
            from < rectangle.right + kJoinColumns && rectangle.left - kJoinColumns < to) {
            rectangle.left = std::min(rectangle.left, from);
            rectangle.right = std::max(rectangle.right, to);
            rectangle.bottom = row + 1;
            return;
        }
    }
    rectangles.push_back(Rect{from, row, to, row + 1});
}

} // namespace

bool DrawingSurface::ShadedCopyPlan::TakeShading(ShadedCopyMemo::Shading& shading,
                                                 std::vector<PolygonSpans::Span>& rowSpans) const
{
    shading.firstRow = firstRow;
    shading.rowStart.assign(1, 0);
    shading.spans.clear();
    bool inside = copyRight > copyLeft && copyBottom > copyTop;
    for (int row = firstRow; row < endRow; ++row) {
        MergedRowSpans(*walkers, polygons, row, destination->width(), rowSpans);
        inside = inside && (rowSpans.empty() || (row >= copyTop && row < copyBottom &&
                                                 rowSpans.front().from >= copyLeft && rowSpans.back().to <= copyRight));
        shading.spans.insert(shading.spans.end(), rowSpans.begin(), rowSpans.end());
        shading.rowStart.push_back(shading.spans.size());
    }
    return inside;
}

bool DrawingSurface::PlanShadedCopy(int x, int y, int width, int height, const DrawingSurface& source, int sx,
                                    int sy, std::span<const std::span<const ShortPoint>> polygons,
                                    ShadedCopyPlan& plan)
{
    QImage& destination = target_.Image();
    const Bitmap& packed = source.target_;
    const bool maskedFill = !destination.isNull() && IsRgb32(destination) && state_->mixMode == MixMode::Mask &&
                            !state_->brush.hollow && state_->pen.style == PenStyle::Null;
    if (!maskedFill || !packed.IsPacked())
        return false;
    const QRect to = state_->DeviceRect(x, y, x + width, y + height, destination.devicePixelRatio());
    const QRect from = source.state_->DeviceRect(sx, sy, sx + width, sy + height, packed.DevicePixelRatio());
    const bool sameSize = std::abs(to.width() - from.width()) <= 1 && std::abs(to.height() - from.height()) <= 1;
    if (to.isEmpty() || from.isEmpty() || !sameSize)
        return false;
    // The same clipping as CopyPacked.
    const int skipX = std::max({0, -to.x(), -from.x()});
    const int skipY = std::max({0, -to.y(), -from.y()});
    const int columns = std::max(0, std::min({to.width() - skipX, destination.width() - to.x() - skipX,
                                              packed.Width() - from.x() - skipX}));
    const int rows = std::max(0, std::min({to.height() - skipY, destination.height() - to.y() - skipY,
                                           packed.Height() - from.y() - skipY}));
    plan.destination = &destination;
    plan.packed = &packed;
    plan.copyLeft = to.x() + skipX;
    plan.copyRight = plan.copyLeft + columns;
    plan.copyTop = to.y() + skipY;
    plan.copyBottom = plan.copyTop + rows;
    plan.sourceLeft = from.x() + skipX;
    plan.sourceTop = from.y() + skipY;
    plan.mask = state_->BrushMask();
    plan.polygons = polygons.size();
    plan.walkers = &state_->spanWalkers;

    const int imageHeight = destination.height();
    const double ratio = destination.devicePixelRatio();
    if (state_->spanWalkers.size() < polygons.size())
        state_->spanWalkers.resize(polygons.size());
    plan.firstRow = columns > 0 ? plan.copyTop : imageHeight;
    plan.endRow = columns > 0 ? plan.copyBottom : 0;
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        state_->LoadPoints(polygons[k]);
        PolygonSpans& walker = state_->spanWalkers[k];
        state_->LoadSpans(walker, ratio);
        plan.firstRow = std::min(plan.firstRow, walker.FirstRow(imageHeight));
        plan.endRow = std::max(plan.endRow, walker.EndRow(imageHeight));
    }
    return true;
}

void DrawingSurface::CopyThenFillPolygons(int x, int y, int width, int height, const DrawingSurface& source, int sx,
                                          int sy, std::span<const std::span<const ShortPoint>> polygons,
                                          ShadedCopyMemo* memo)
{
    if (memo)
        memo->Forget();
    if (SketchedAsUnknown())
        return;
    ShadedCopyPlan plan;
    if (!PlanShadedCopy(x, y, width, height, source, sx, sy, polygons, plan)) {
        BitBlt(x, y, width, height, source, sx, sy, RasterOp::SourceCopy);
        for (const std::span<const ShortPoint> polygon : polygons)
            Polygon(polygon);
        return;
    }

    // Each row is written once: the base's runs go in as they are outside
    // the polygons and ANDed with the brush inside them.
    QImage& destination = *plan.destination;
    const std::uint32_t mask = plan.mask;
    ShadedCopyMemo::Shading scratch;
    ShadedCopyMemo::Shading& shading = memo ? memo->shading_ : scratch;
    const bool shadingInsideCopy = plan.TakeShading(shading, state_->spans);
    uchar* bits = destination.bits();
    const qsizetype stride = destination.bytesPerLine();
    for (int row = plan.firstRow; row < plan.endRow; ++row) {
        const std::span<const Span> spans = shading.Row(row);
        auto* out = reinterpret_cast<std::uint32_t*>(bits + row * stride);
        const bool copied = row >= plan.copyTop && row < plan.copyBottom && plan.copyRight > plan.copyLeft;
        if (!copied) {
            for (const Span& span : spans)
                AndRun(out + span.from, span.to - span.from, mask);
            continue;
        }
        // Parts of a span beside the copied columns are shaded in place.
        for (const Span& span : spans) {
            if (span.from < plan.copyLeft)
                AndRun(out + span.from, std::min(span.to, plan.copyLeft) - span.from, mask);
            if (span.to > plan.copyRight) {
                const int begin = std::max(span.from, plan.copyRight);
                AndRun(out + begin, span.to - begin, mask);
            }
        }
        WriteCopiedColumns(*plan.packed, plan.sourceTop + (row - plan.copyTop), plan.sourceLeft, plan.copyLeft,
                           plan.copyLeft, plan.copyRight, spans, mask, out);
    }
    if (!memo)
        return;
    // Shading in place beside the copy could not be taken back by a later
    // rewrite, which only copies: such a copy is not remembered.
    memo->valid_ = shadingInsideCopy;
    memo->placement_ = plan.Placement();
    memo->source_ = source.target_;
    memo->changed_.assign(1, Rect{0, 0, destination.width(), destination.height()});
}

void DrawingSurface::RememberShadedCopy(int x, int y, int width, int height, const DrawingSurface& source, int sx,
                                        int sy, std::span<const std::span<const ShortPoint>> polygons,
                                        ShadedCopyMemo& memo)
{
    memo.Forget();
    ShadedCopyPlan plan;
    if (state_->sketch || !PlanShadedCopy(x, y, width, height, source, sx, sy, polygons, plan))
        return;
    memo.valid_ = plan.TakeShading(memo.shading_, state_->spans);
    memo.placement_ = plan.Placement();
    memo.source_ = source.target_;
    memo.changed_.assign(1, Rect{0, 0, plan.destination->width(), plan.destination->height()});
}

bool DrawingSurface::FindShadingChanges(int x, int y, int width, int height, const DrawingSurface& source, int sx,
                                        int sy, std::span<const std::span<const ShortPoint>> polygons,
                                        ShadedCopyMemo& memo, std::vector<Rect>& changes)
{
    changes.clear();
    memo.pending_ = false;
    ShadedCopyPlan plan;
    // The placement takes only a const look at the pixels: bits() would
    // count as a change.
    if (!memo.valid_ || !PlanShadedCopy(x, y, width, height, source, sx, sy, polygons, plan) ||
        !(memo.placement_ == plan.Placement()) || !memo.source_.SharesPixelsWith(source.target_))
        return false;
    const ShadedCopyMemo::Shading& old = memo.shading_;
    ShadedCopyMemo::Shading& now = memo.pendingShading_;
    if (!plan.TakeShading(now, state_->spans))
        return false;

    std::vector<int> edges;
    const int end = std::max(now.EndRow(), old.EndRow());
    for (int row = std::min(now.firstRow, old.firstRow); row < end; ++row) {
        DifferingColumns(old.Row(row), now.Row(row), edges);
        for (std::size_t k = 0; k + 1 < edges.size(); k += 2)
            if (edges[k] < edges[k + 1])
                changes.push_back(Rect{edges[k], row, edges[k + 1], row + 1});
    }
    memo.pending_ = true;
    return true;
}

bool DrawingSurface::RewriteShadedCopy(ShadedCopyMemo& memo, std::span<const Rect> areas)
{
    QImage& destination = target_.Image();
    const ShadedCopyMemo::Placement& placement = memo.placement_;
    if (!memo.valid_ || !memo.pending_ || state_->sketch ||
        placement.pixels != std::as_const(destination).constBits() || placement.imageWidth != destination.width() ||
        placement.imageHeight != destination.height())
        return false;
    const Rect image{0, 0, destination.width(), destination.height()};
    std::vector<Rect> clipped;
    for (const Rect& area : areas) {
        const Rect inside = Intersect(area, image);
        if (inside.IsEmpty())
            continue;
        if (!(Intersect(inside, placement.copy) == inside))
            return false;
        clipped.push_back(inside);
    }

    std::vector<Rect> changed;
    if (!clipped.empty()) {
        // Asked for only now, since asking counts as a change of the pixels.
        uchar* bits = destination.bits();
        const qsizetype stride = destination.bytesPerLine();
        for (const Rect& area : clipped) {
            for (int row = area.top; row < area.bottom; ++row) {
                auto* out = reinterpret_cast<std::uint32_t*>(bits + row * stride);
                WriteCopiedColumns(memo.source_, placement.sourceTop + (row - placement.copy.top),
                                   placement.sourceLeft, placement.copy.left, area.left, area.right,
                                   memo.pendingShading_.Row(row), placement.mask, out);
            }
            if (area.Height() == 1)
                AddChangedColumns(area.top, area.left, area.right, changed);
            else
                changed.push_back(area);
        }
        memo.placement_.pixels = bits;
    }
    std::swap(memo.shading_, memo.pendingShading_);
    memo.pending_ = false;
    memo.changed_ = std::move(changed);
    return true;
}

void DrawingSurface::RotateLeft(int left, int top, int right, int bottom, int x)
{
    if (SketchedAsUnknown())
        return;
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

} // namespace ui
