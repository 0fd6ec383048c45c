#include "ui/draw/PngFile.h"

#include "ui/draw/Bitmap.h"

#include <QImage>
#include <png.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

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
    bool written = png && info && Encode(png, info, file, width, height, rows, compression);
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
