#include "ui/draw/PngFile.h"

#include "ui/draw/Bitmap.h"
#include "ui/draw/JoinedDeflate.h"

#include <QImage>
#include <png.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace ui {

namespace {

int FilterFlags(PngCompression::Filter filter)
{
    switch (filter) {
    case PngCompression::Filter::None: return PNG_FILTER_NONE;
    case PngCompression::Filter::Sub: return PNG_FILTER_SUB;
    case PngCompression::Filter::Up: return PNG_FILTER_UP;
    case PngCompression::Filter::Average: return PNG_FILTER_AVG;
    case PngCompression::Filter::Paeth: return PNG_FILTER_PAETH;
    case PngCompression::Filter::Adaptive: return PNG_ALL_FILTERS;
    }
    return PNG_FILTER_UP;
}

int StrategyOf(PngCompression::Strategy strategy)
{
    switch (strategy) {
    case PngCompression::Strategy::Default: return Z_DEFAULT_STRATEGY;
    case PngCompression::Strategy::Filtered: return Z_FILTERED;
    case PngCompression::Strategy::HuffmanOnly: return Z_HUFFMAN_ONLY;
    case PngCompression::Strategy::Rle: return Z_RLE;
    }
    return Z_RLE;
}

struct WriteError {
    char message[200] = {};
};

void OnError(png_structp png, png_const_charp message)
{
    auto* error = static_cast<WriteError*>(png_get_error_ptr(png));
    std::snprintf(error->message, sizeof error->message, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The part of the write that libpng may leave by a long jump: nothing in it
// has a destructor that the jump would skip.
bool Encode(png_structp png, png_infop info, std::FILE* file, int width, int height, const PngRowSource& rows,
            const PngCompression& compression)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, FilterFlags(compression.filter));
    png_set_compression_level(png, compression.level);
    png_set_compression_strategy(png, StrategyOf(compression.strategy));
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // An RGB32 pixel is one word 0xffRRGGBB: in memory blue, green, red and
    // the unused byte on a little-endian machine, the reverse on a big one.
    // libpng reorders the channels and drops the unused byte as it writes.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(rows(y)));
    png_write_end(png, info);
    return true;
}

// The file's signature and header alone, by libpng; the picture's data
// follows through WriteJoined.
bool WriteHeader(png_structp png, png_infop info, std::FILE* file, int width, int height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    return true;
}

// The filters the joined writer applies itself: each needs at most the row
// above, so a piece of rows carries that one row along.
bool FiltersRowsItself(PngCompression::Filter filter)
{
    return filter == PngCompression::Filter::None || filter == PngCompression::Filter::Sub ||
           filter == PngCompression::Filter::Up;
}

constexpr int kBytesPerPixel = 3;

// One row as a PNG scanline: the filter's type byte, then red, green and
// blue of each pixel, less the same channel of the pixel to the left (Sub)
// or above (Up).
void FilterRow(PngCompression::Filter filter, const std::uint32_t* row, const std::uint32_t* above, int width,
               std::uint8_t* out)
{
    if (filter == PngCompression::Filter::Up && !above)
        filter = PngCompression::Filter::None; // nothing above the first row
    // What each pixel's channels are taken from: nothing, the pixel to the
    // left, or the one above.
    const auto write = [&](auto before) {
        for (int x = 0; x < width; ++x, out += kBytesPerPixel) {
            const std::uint32_t now = row[x];
            const std::uint32_t from = before(x);
            out[0] = static_cast<std::uint8_t>((now >> 16) - (from >> 16));
            out[1] = static_cast<std::uint8_t>((now >> 8) - (from >> 8));
            out[2] = static_cast<std::uint8_t>(now - from);
        }
    };
    switch (filter) {
    case PngCompression::Filter::Sub:
        *out++ = PNG_FILTER_VALUE_SUB;
        write([row](int x) { return x > 0 ? row[x - 1] : 0u; });
        return;
    case PngCompression::Filter::Up:
        *out++ = PNG_FILTER_VALUE_UP;
        write([above](int x) { return above[x]; });
        return;
    default:
        *out++ = PNG_FILTER_VALUE_NONE;
        write([](int) { return 0u; });
        return;
    }
}

// A piece: about this many bytes of scanlines, whole rows, at least one.
// Larger pieces lose less at the joints; smaller ones hold less memory and
// share the work out more evenly.
constexpr std::size_t kPieceBytes = 256 * 1024;

int ThreadsFor(const PngCompression& compression)
{
    if (compression.threads > 0)
        return std::min(compression.threads, kMostPngThreads);
    const unsigned processors = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(processors), 1, kMostPngThreads);
}

// Writes one chunk of the file: its length, type, data and checksum.
bool WriteChunk(std::FILE* file, const char (&type)[5], std::span<const std::uint8_t> data)
{
    std::array<std::uint8_t, 8> head{};
    const auto length = static_cast<std::uint32_t>(data.size());
    for (int k = 0; k < 4; ++k)
        head[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(length >> (24 - 8 * k));
    std::memcpy(head.data() + 4, type, 4);
    uLong crc = crc32(crc32(0, nullptr, 0), head.data() + 4, 4);
    if (!data.empty()) // a null buffer would restart the checksum
        crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    std::array<std::uint8_t, 4> tail{};
    for (int k = 0; k < 4; ++k)
        tail[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
    return std::fwrite(head.data(), 1, head.size(), file) == head.size() &&
           (data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size()) &&
           std::fwrite(tail.data(), 1, tail.size(), file) == tail.size();
}

// The picture's data and the file's end, after WriteHeader: the rows are
// filtered in pieces on the calling thread and deflated on worker threads,
// and each piece's share of the one zlib stream becomes an IDAT chunk. The
// chunks are written here rather than through libpng, whose errors leave by
// a long jump that must not cross the running workers' frames. Empty on
// success, otherwise what went wrong.
std::string WriteJoined(std::FILE* file, int width, int height, const PngRowSource& rows,
                        const PngCompression& compression)
{
    int writeError = 0;
    JoinedDeflate stream(compression.level, StrategyOf(compression.strategy), ThreadsFor(compression),
                         [&](std::span<const std::uint8_t> compressed) {
                             if (WriteChunk(file, "IDAT", compressed))
                                 return true;
                             writeError = errno;
                             return false;
                         });
    const std::size_t lineBytes = 1 + static_cast<std::size_t>(width) * kBytesPerPixel;
    const int pieceRows = static_cast<int>(std::clamp<std::size_t>(kPieceBytes / lineBytes, 1, static_cast<std::size_t>(height)));
    // Up needs the row above, which the row source may have reused by now.
    std::vector<std::uint32_t> above;
    bool going = true;
    for (int top = 0; going && top < height; top += pieceRows) {
        const int count = std::min(pieceRows, height - top);
        std::vector<std::uint8_t> piece = stream.SpareBuffer();
        piece.resize(lineBytes * static_cast<std::size_t>(count));
        for (int y = 0; y < count; ++y) {
            const std::uint32_t* row = rows(top + y);
            FilterRow(compression.filter, row, above.empty() ? nullptr : above.data(), width,
                      piece.data() + lineBytes * static_cast<std::size_t>(y));
            if (compression.filter == PngCompression::Filter::Up)
                above.assign(row, row + width);
        }
        going = stream.Add(std::move(piece), top + count == height);
    }
    if (stream.Finish() && WriteChunk(file, "IEND", {}))
        return {};
    if (writeError != 0 || std::ferror(file))
        return std::strerror(writeError != 0 ? writeError : EIO);
    return "out of memory";
}

} // namespace

std::string WritePng(int width, int height, const PngRowSource& rows, const std::string& path,
                     const PngCompression& compression)
{
    if (width <= 0 || height <= 0 || !rows)
        return "there is no picture to write";
    // Opened without blocking and checked before anything is written or
    // truncated: a FIFO would otherwise wait for a reader for ever, and a
    // device is no place for a picture.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return std::strerror(errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return "it is not a regular file";
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    std::FILE* file = nullptr;
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::ftruncate(descriptor, 0) != 0 ||
        !(file = ::fdopen(descriptor, "wb"))) {
        const int cause = errno;
        ::close(descriptor);
        return std::strerror(cause);
    }
    WriteError error;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (png && info && (compression.threads == 1 || !FiltersRowsItself(compression.filter))) {
        written = Encode(png, info, file, width, height, rows, compression);
    } else if (png && info && WriteHeader(png, info, file, width, height)) {
        const std::string failure = WriteJoined(file, width, height, rows, compression);
        written = failure.empty();
        std::snprintf(error.message, sizeof error.message, "%s", failure.c_str());
    }
    png_destroy_write_struct(&png, &info);
    const bool closed = std::fclose(file) == 0;
    if (written && !closed) {
        written = false;
        std::snprintf(error.message, sizeof error.message, "%s", std::strerror(errno));
    }
    if (!written) {
        std::remove(path.c_str());
        return error.message[0] ? error.message : "out of memory";
    }
    return {};
}

std::string WritePng(const Bitmap& bitmap, const std::string& path, const PngCompression& compression)
{
    const QImage& source = bitmap.Image();
    if (source.isNull())
        return "there is no picture to write";
    // Bitmaps are RGB32 already; anything else is converted once.
    const QImage image =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return "out of memory";
    return WritePng(
        image.width(), image.height(),
        [&image](int y) { return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)); }, path,
        compression);
}

} // namespace ui
