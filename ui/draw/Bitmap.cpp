#include "ui/draw/Bitmap.h"

#include <QImage>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <new>
#include <thread>
#include <vector>

namespace ui {

struct Bitmap::WrittenNote {
    std::int64_t contentKey = 0; // 0: nothing noted
    std::vector<Rect> rects;
};


namespace {

bool g_simulateFailure = false;

// The largest side, in device pixels, that a bitmap may have. QImage refuses
// larger images anyway; checking first keeps the conversion to int defined.
constexpr double kMaxSide = 1 << 20;

// Large allocations all start at the same offset within a memory page, and a
// row copy from one such bitmap to another, whose rows then lie a whole
// number of pages apart, runs many times slower on common processors (the
// loads are mistaken for dependents of the stores). Each bitmap's pixels
// therefore start at one of several offsets a quarter page apart.
constexpr std::size_t kPage = 4096;
constexpr std::size_t kStagger = kPage / 4;
constexpr std::size_t kStaggerSteps = 4;

// The pixels of a bitmap are a memory mapping of their own, given back to
// the system the moment the bitmap goes. From the C library's heap, a freed
// frame could stay in the process (once the library has raised its mapping
// threshold above a frame's size, frames come from the heap and a freed one
// in its middle is never returned).
struct PixelBlock {
    void* start;
    std::size_t length;
};

void FreePixels(void* info)
{
    auto* block = static_cast<PixelBlock*>(info);
    munmap(block->start, block->length);
    delete block;
}

QImage StaggeredImage(int width, int height)
{
    static std::size_t next = 0;
    const std::size_t offset = (next++ % kStaggerSteps) * kStagger;
    const std::size_t bytesPerLine = static_cast<std::size_t>(width) * 4;
    const std::size_t length = bytesPerLine * static_cast<std::size_t>(height) + offset;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return {};
    auto* block = new (std::nothrow) PixelBlock{start, length};
    if (!block) {
        munmap(start, length);
        return {};
    }
    auto* pixels = static_cast<uchar*>(start) + offset;
    QImage image(pixels, width, height, static_cast<qsizetype>(bytesPerLine), QImage::Format_RGB32, FreePixels,
                 block);
    if (image.isNull())
        FreePixels(block);
    return image;
}

} // namespace

// A packed bitmap: each row a list of runs, each the column after its last
// pixel and its colour; row y's runs are runs[rowStart[y]] up to
// runs[rowStart[y + 1]].
struct Bitmap::PackedRows {
    struct Run {
        std::uint32_t end;
        std::uint32_t pixel;
    };
    int width = 0;
    int height = 0;
    double ratio = 1.0;
    std::vector<std::uint32_t> rowStart;
    std::vector<Run> runs;
};

namespace {

// Runs up to this long are written as one block of this many words; longer
// ones by the C library's fill.
constexpr std::size_t kShortRun = 16;

void FillWords(std::uint32_t* out, std::size_t count, std::uint32_t word)
{
    // wchar_t is a 32-bit word here, and wmemset the C library's fill of them.
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
        std::wmemset(reinterpret_cast<wchar_t*>(out), static_cast<wchar_t>(word), count);
    } else {
        std::fill_n(out, count, word);
    }
}

} // namespace

void SimulateBitmapFailure(bool fail) { g_simulateFailure = fail; }

namespace {

// Create's image, filled black or left as the system gives fresh memory.
std::shared_ptr<QImage> NewImage(int width, int height, double devicePixelRatio, bool fill)
{
    if (g_simulateFailure || width < 0 || height < 0)
        return {};
    if (!(devicePixelRatio > 0) || !std::isfinite(devicePixelRatio))
        devicePixelRatio = 1.0;
    // A zero-sized request (a minimised window) still gets a pixel, so that a
    // paint at that size is not mistaken for a shortage of memory.
    const double deviceWidth = std::ceil((width > 0 ? width : 1) * devicePixelRatio - 1e-9);
    const double deviceHeight = std::ceil((height > 0 ? height : 1) * devicePixelRatio - 1e-9);
    if (deviceWidth > kMaxSide || deviceHeight > kMaxSide)
        return {};

    auto image = std::make_shared<QImage>(StaggeredImage(static_cast<int>(deviceWidth), static_cast<int>(deviceHeight)));
    if (image->isNull())
        return {};
    image->setDevicePixelRatio(devicePixelRatio);
    if (fill)
        image->fill(Qt::black);
    return image;
}

// Packing pays when it takes at most a quarter of the image: a run is two
// words, so at most one run per eight pixels.
std::size_t MostRuns(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) / 8;
}

// The bounds of PackedInBands' own choice of band: measured with the
// BaseMap benchmark, bands from 2 MiB on draw about as fast as the picture
// drawn whole and then packed, and bands of 4 MiB faster (they stay in the
// processor's caches while they are drawn and packed).
constexpr std::size_t kFewestBandBytes = std::size_t{2} << 20;
constexpr std::size_t kMostBandBytes = std::size_t{4} << 20;

// Fresh memory is all zero bits, which an RGB32 image shows as black; the
// black it is filled with has the unused byte set, as Qt writes it.
constexpr std::uint32_t kBlackPixel = 0xff000000u;

// Gives the memory of an image's rows back to the system; they read as zero
// bits afterwards. Only the pages that lie wholly within the rows are given
// back, since bands beside them may still be drawn.
void GiveBackImageRows(QImage& image, int from, int to)
{
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto* bits = image.constBits();
    const auto first = reinterpret_cast<std::uintptr_t>(bits + static_cast<qsizetype>(from) * image.bytesPerLine());
    const auto last = reinterpret_cast<std::uintptr_t>(bits + static_cast<qsizetype>(to) * image.bytesPerLine());
    const std::uintptr_t start = (first + page - 1) / page * page;
    const std::uintptr_t end = last / page * page;
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

} // namespace

Bitmap Bitmap::Holding(std::shared_ptr<QImage> image)
{
    Bitmap bitmap;
    if (!image)
        return bitmap;
    bitmap.image_ = std::move(image);
    bitmap.written_ = std::make_shared<WrittenNote>();
    return bitmap;
}

Bitmap Bitmap::Create(int width, int height, double devicePixelRatio)
{
    return Holding(NewImage(width, height, devicePixelRatio, true));
}

Bitmap Bitmap::CreateForBands(int width, int height, double devicePixelRatio)
{
    return Holding(NewImage(width, height, devicePixelRatio, false));
}

Bitmap Bitmap::Over(QImage image)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return {};
    return Holding(std::make_shared<QImage>(std::move(image)));
}

bool Bitmap::AppendRuns(int from, int to, PackedRows& packed, std::size_t mostRuns) const
{
    const QImage& image = *image_;
    const int width = image.width();
    for (int y = from; y < to; ++y) {
        packed.rowStart.push_back(static_cast<std::uint32_t>(packed.runs.size()));
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            const std::uint32_t pixel = row[x];
            int end = x + 1;
            while (end < width && row[end] == pixel)
                ++end;
            packed.runs.push_back(PackedRows::Run{static_cast<std::uint32_t>(end), pixel});
            x = end;
        }
        if (packed.runs.size() > mostRuns)
            return false;
    }
    return true;
}

std::shared_ptr<Bitmap::PackedRows> Bitmap::StartPacking() const
{
    auto packed = std::make_shared<PackedRows>();
    packed->width = image_->width();
    packed->height = image_->height();
    packed->ratio = image_->devicePixelRatio();
    packed->rowStart.reserve(static_cast<std::size_t>(packed->height) + 1);
    return packed;
}

Bitmap Bitmap::FinishPacking(std::shared_ptr<PackedRows> packed)
{
    packed->rowStart.push_back(static_cast<std::uint32_t>(packed->runs.size()));
    packed->runs.shrink_to_fit();
    Bitmap bitmap;
    bitmap.packed_ = std::move(packed);
    return bitmap;
}

Bitmap Bitmap::Packed() const
{
    if (!image_ || image_->format() != QImage::Format_RGB32)
        return *this;
    auto packed = StartPacking();
    if (!AppendRuns(0, image_->height(), *packed, MostRuns(image_->width(), image_->height())))
        return *this;
    return FinishPacking(std::move(packed));
}

Bitmap Bitmap::PackedInBands(const BandPainter& draw, int painters, std::size_t bandBytes) const
{
    if (!image_ || image_->format() != QImage::Format_RGB32)
        return *this;
    QImage& image = *image_;
    const int width = image.width();
    const int height = image.height();
    painters = std::max(painters, 1);
    const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
    if (bandBytes == 0) {
        // The bands drawn at once share the memory of one.
        bandBytes = std::clamp(rowBytes * static_cast<std::size_t>(height) / 4, kFewestBandBytes, kMostBandBytes) /
                    static_cast<std::size_t>(painters);
    }
    const int bandRows =
        static_cast<int>(std::clamp<std::size_t>(bandBytes / rowBytes, 1, static_cast<std::size_t>(height)));
    const int bandCount = (height + bandRows - 1) / bandRows;
    const std::size_t mostRuns = MostRuns(width, height);

    // Each band is packed on its own, then the bands are joined in order.
    std::vector<PackedRows> bands(static_cast<std::size_t>(bandCount));
    std::atomic<int> nextBand{0};
    std::atomic<std::size_t> runs{0};
    std::atomic<bool> tooManyRuns{false};
    // Taken once here: asking the image for writable rows counts as a
    // change to it, which only one thread may make.
    uchar* const bits = image.bits();
    const auto work = [&](int painter) {
        for (int band = nextBand++; band < bandCount && !tooManyRuns; band = nextBand++) {
            const int top = band * bandRows;
            const int bottom = std::min(top + bandRows, height);
            for (int y = top; y < bottom; ++y)
                FillWords(reinterpret_cast<std::uint32_t*>(bits + static_cast<qsizetype>(y) * image.bytesPerLine()),
                          static_cast<std::size_t>(width), kBlackPixel);
            draw(painter, Rect{0, top, width, bottom});
            PackedRows& packed = bands[static_cast<std::size_t>(band)];
            if (!AppendRuns(top, bottom, packed, mostRuns) || (runs += packed.runs.size()) > mostRuns) {
                tooManyRuns = true;
                return;
            }
            GiveBackImageRows(image, top, bottom);
        }
    };
    std::vector<std::thread> helpers;
    for (int painter = 1; painter < std::min(painters, bandCount); ++painter)
        helpers.emplace_back(work, painter);
    work(0);
    for (std::thread& helper : helpers)
        helper.join();
    if (tooManyRuns) {
        // Too many runs: the picture is kept whole, as an image.
        bands.clear();
        image.fill(Qt::black);
        draw(0, Rect{0, 0, width, height});
        return *this;
    }
    auto packed = StartPacking();
    packed->runs.reserve(runs);
    for (const PackedRows& band : bands) {
        const auto offset = static_cast<std::uint32_t>(packed->runs.size());
        for (const std::uint32_t start : band.rowStart)
            packed->rowStart.push_back(offset + start);
        packed->runs.insert(packed->runs.end(), band.runs.begin(), band.runs.end());
    }
    return FinishPacking(std::move(packed));
}

Bitmap Bitmap::View() const
{
    if (!image_)
        return {};
    return Columns(0, image_->width(), true);
}

void Bitmap::ReadPackedRow(int y, int x, int count, std::uint32_t* out, bool andWith, std::uint32_t mask) const
{
    if (!packed_ || y < 0 || y >= packed_->height || x < 0 || count <= 0 || x + count > packed_->width)
        return;
    const PackedRows::Run* run = packed_->runs.data() + packed_->rowStart[static_cast<std::size_t>(y)];
    const PackedRows::Run* last = packed_->runs.data() + packed_->rowStart[static_cast<std::size_t>(y) + 1];
    // The first run that reaches past x.
    run = std::upper_bound(run, last, static_cast<std::uint32_t>(x),
                           [](std::uint32_t column, const PackedRows::Run& r) { return column < r.end; });
    const auto end = static_cast<std::uint32_t>(x + count);
    std::uint32_t* const outEnd = out + count;
    auto column = static_cast<std::uint32_t>(x);
    for (; column < end && run != last; ++run) {
        const std::uint32_t stop = std::min(run->end, end);
        const std::size_t length = stop - column;
        const std::uint32_t pixel = run->pixel & mask;
        if (andWith) {
            for (std::size_t i = 0; i < length; ++i)
                out[i] &= pixel;
        } else if (length <= kShortRun && outEnd - out >= static_cast<std::ptrdiff_t>(kShortRun)) {
            // A short run is written as a whole block of kShortRun words, the
            // same few vector stores every time; the runs after it write
            // over what lies past its end.
            for (std::size_t i = 0; i < kShortRun; ++i)
                out[i] = pixel;
        } else if (length <= kShortRun) {
            for (std::size_t i = 0; i < length; ++i)
                out[i] = pixel;
        } else {
            FillWords(out, length, pixel);
        }
        out += length;
        column = stop;
    }
}

Bitmap Bitmap::TopRows(int rows) const
{
    if (!image_ || rows <= 0)
        return {};
    if (rows >= image_->height())
        return *this;
    QImage view(image_->bits(), image_->width(), rows, image_->bytesPerLine(), image_->format());
    view.setDevicePixelRatio(image_->devicePixelRatio());
    Bitmap bitmap;
    std::shared_ptr<QImage> owner = image_;
    bitmap.image_ = std::shared_ptr<QImage>(new QImage(std::move(view)), [owner](QImage* image) { delete image; });
    return bitmap;
}

Bitmap Bitmap::Columns(int x, int width) const { return Columns(x, width, false); }

Bitmap Bitmap::Columns(int x, int width, bool alwaysAView) const
{
    if (!image_)
        return {};
    const int left = std::max(x, 0);
    const int right = std::min(x + std::max(width, 0), image_->width());
    if (left >= right)
        return {};
    if (left == 0 && right == image_->width() && !alwaysAView)
        return *this;
    uchar* first = image_->bits() + static_cast<qsizetype>(left) * 4;
    QImage view(first, right - left, image_->height(), image_->bytesPerLine(), image_->format());
    view.setDevicePixelRatio(image_->devicePixelRatio());
    Bitmap bitmap;
    std::shared_ptr<QImage> owner = image_;
    bitmap.image_ = std::shared_ptr<QImage>(new QImage(std::move(view)), [owner](QImage* image) { delete image; });
    return bitmap;
}

int Bitmap::Width() const { return image_ ? image_->width() : packed_ ? packed_->width : 0; }

int Bitmap::Height() const { return image_ ? image_->height() : packed_ ? packed_->height : 0; }

double Bitmap::DevicePixelRatio() const { return image_ ? image_->devicePixelRatio() : packed_ ? packed_->ratio : 1.0; }

Colour Bitmap::PixelAt(int x, int y) const
{
    if (IsNull() || x < 0 || y < 0 || x >= Width() || y >= Height())
        return kBlack;
    QRgb pixel = 0;
    if (packed_)
        ReadPackedRow(y, x, 1, &pixel, false);
    else
        pixel = image_->pixel(x, y);
    return RGB(static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
               static_cast<std::uint8_t>(qBlue(pixel)));
}

void Bitmap::GiveBackRows(int from, int to) const
{
    if (!image_ || image_->isNull())
        return;
    from = std::clamp(from, 0, image_->height());
    to = std::clamp(to, from, image_->height());
    if (to == from)
        return;
    GiveBackImageRows(*image_, from, to);
    // Taking the bits of an image no other QImage shares only marks it
    // changed; a shared one would be copied whole, which is what giving the
    // rows back is meant to spare.
    if (image_->isDetached())
        image_->bits();
}

std::int64_t Bitmap::ContentKey() const { return image_ ? image_->cacheKey() : 0; }


void Bitmap::NoteWrittenArea(std::vector<Rect> deviceRects) const
{
    if (!written_)
        return;
    written_->contentKey = ContentKey();
    written_->rects = std::move(deviceRects);
}

std::optional<std::vector<Rect>> Bitmap::WrittenArea() const
{
    if (!written_ || written_->contentKey == 0 || written_->contentKey != ContentKey())
        return std::nullopt;
    return written_->rects;
}

void Bitmap::ForgetWrittenArea() const
{
    if (written_)
        *written_ = WrittenNote{};
}

QImage& Bitmap::Image() const
{
    if (image_)
        return *image_;
    // Shared by all null and packed bitmaps; it stays empty because nothing can paint
    // into or resize an image through a painter that refuses to begin.
    static QImage empty;
    return empty;
}

} // namespace ui
