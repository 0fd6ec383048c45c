#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ui {

class Bitmap;

// How a PNG file is compressed. Every choice is lossless; they trade the
// time of a write against the size of the file.
struct PngCompression {
    // Which per-row filter to apply before deflating.
    enum class Filter { None, Sub, Up, Average, Paeth, Adaptive };
    // Which deflate strategy to use.
    enum class Strategy { Default, Filtered, HuffmanOnly, Rle };

    // A map is long runs of few colours: the SUB filter turns each run into
    // zeros after its first pixel, and run-length deflate packs those fast.
    // Measured with the PngWrite benchmark on a 1920 x 1080 map: a quarter of
    // the time of Qt's writer (libpng's adaptive filter, default deflate) for
    // a file about as large; the UP filter comes close behind, the others
    // and the other strategies take two to four times as long. Deflated in
    // pieces on a thread per processor, the same map takes a third of
    // libpng's time for its one stream at 1920 x 1080 and a quarter or less
    // at 7680 x 4320, for a file at most 4% larger.
    Filter filter = Filter::Sub;
    Strategy strategy = Strategy::Rle;
    int level = 6; // zlib's 0 (stored) to 9
    // How many threads deflate the picture, in pieces of rows joined into one
    // stream (see JoinedDeflate); 0 for one per processor, at most
    // kMostPngThreads. With 1, or with the Average, Paeth and Adaptive
    // filters, libpng writes the picture as one stream on the calling thread.
    int threads = 0;
};

inline constexpr int kMostPngThreads = 8;

// Gives row y (0 to height - 1) of a picture as RGB32 pixels, 0xffRRGGBB
// words; the row must stay readable until the next call.
using PngRowSource = std::function<const std::uint32_t*(int y)>;

// Writes a picture of the given size, row by row, as an 8-bit RGB PNG file.
// Empty on success, otherwise what went wrong, in a few words; a failed
// write leaves no file behind.
std::string WritePng(int width, int height, const PngRowSource& rows, const std::string& path,
                     const PngCompression& compression = {});

// Writes the bitmap's device pixels as an 8-bit RGB PNG file. Empty on
// success, otherwise what went wrong, in a few words; a failed write leaves
// no file behind.
std::string WritePng(const Bitmap& bitmap, const std::string& path, const PngCompression& compression = {});

} // namespace ui
