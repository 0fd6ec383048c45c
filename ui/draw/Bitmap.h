#pragma once

#include "ui/draw/Colour.h"
#include "ui/draw/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QImage;

namespace ui {

// An off-screen bitmap: an RGB32 image at device pixels. Copies share the
// same pixels (it is a handle). A null bitmap is what a failed creation gives.
//
// A bitmap may also be packed: its rows kept as runs of one colour, read
// only. A picture of few colours in long runs (a map) then takes a small
// part of the memory of its image, and copying it out is filling runs.
class Bitmap {
public:
    Bitmap() = default;

    // Width and height in logical pixels; the image holds width × ratio by
    // height × ratio device pixels (rounded up), cleared to black. A width or
    // height of 0 gives a bitmap of one pixel, as the window system does; a
    // negative one, an image too large to allocate, or a simulated failure
    // gives a null bitmap. A ratio that is not a positive number counts as 1.
    static Bitmap Create(int width, int height, double devicePixelRatio = 1.0);
    // The same, for a picture that PackedInBands draws: its pixels take no
    // memory until a band of them is drawn, and read as black till then.
    static Bitmap CreateForBands(int width, int height, double devicePixelRatio = 1.0);
    // A bitmap over pixels that something else owns (a window's part of the
    // screen's buffer): the image refers to them, and its owner must keep
    // them for as long as the bitmap is used. Null unless the image is RGB32.
    static Bitmap Over(QImage image);

    bool IsNull() const { return !image_ && !packed_; }
    int Width() const;   // device pixels; 0 for a null bitmap
    int Height() const;  // device pixels; 0 for a null bitmap
    double DevicePixelRatio() const; // 1 for a null bitmap
    Colour PixelAt(int x, int y) const; // device pixels; black outside

    // The same pixels packed into runs, or this bitmap itself when packing
    // would not save at least three quarters of the memory (or there is no
    // memory for it), or when it is packed or null already. The bitmap this
    // is called on keeps its image.
    Bitmap Packed() const;
    // Draws a picture into this bitmap a band of rows at a time and packs
    // each band as soon as it is drawn, giving its memory back before the
    // next: the whole picture never takes its full size in memory. draw is
    // called with each band's device rectangle and must draw the picture as
    // far as it falls inside the band (under a clip), just as it would draw
    // it whole, and nothing outside; each band is black when draw is
    // called. With painters above 1, that many bands are drawn at once on as
    // many threads, each call told which painter it is (0 on the calling
    // thread): a painter must draw into a view of its own of this bitmap
    // (View), as one image is painted on one thread at a time. Gives the
    // packed picture, or, when packing would not pay (as for Packed), this
    // bitmap with the picture drawn whole by painter 0 in one more call.
    // This bitmap's pixels are not kept otherwise. Nothing is drawn into a
    // null or packed bitmap, and it is given back.
    //
    // A band takes about bandBytes of memory, whole rows, at least one; 0
    // for a quarter of the picture, but 2 MiB to 4 MiB, shared out among the
    // painters. Each band is drawn with all of the picture's calls, clipped:
    // fewer bands draw faster, smaller ones hold less memory at once.
    using BandPainter = std::function<void(int painter, const Rect& deviceBand)>;
    Bitmap PackedInBands(const BandPainter& draw, int painters = 1, std::size_t bandBytes = 0) const;
    bool IsPacked() const { return packed_ != nullptr; }
    // Gives the memory of device rows from to to (clipped to the bitmap)
    // back to the system once their pixels are no longer needed, as a
    // picture drawn a band at a time does after each band: they read as
    // black afterwards, or keep what they held where a page of memory is
    // shared with a row outside them. The content key changes.
    void GiveBackRows(int from, int to) const;
    // Writes count pixels of packed row y from column x on into out, as
    // RGB32 words; with andWith set, ANDs them into what out holds. Each
    // pixel is ANDed with mask first. Rows and columns must lie inside the
    // bitmap.
    void ReadPackedRow(int y, int x, int count, std::uint32_t* out, bool andWith,
                       std::uint32_t mask = 0xFFFFFFFFu) const;

    // The first rows of this bitmap (at most its height, in device pixels)
    // as a bitmap of their own that shares these pixels: what is drawn into
    // it is drawn here, and nothing drawn into it reaches the rows below. It
    // keeps this bitmap's pixels alive. Null for no rows, a null or a packed
    // bitmap.
    Bitmap TopRows(int rows) const;
    // Device columns x to x + width of this bitmap (clipped to it) as a
    // bitmap of their own that shares these pixels, in the same way: what is
    // drawn into it lands in those columns and never beside them. Null for
    // no columns, a null or a packed bitmap.
    Bitmap Columns(int x, int width) const;
    // The whole of this bitmap through an image object of its own, sharing
    // these pixels in the same way. Null for a null or a packed bitmap.
    Bitmap View() const;

    // For the framework's own use (drawing, showing, saving). A null or a
    // packed bitmap gives an empty image, which every painter refuses to
    // draw into.
    QImage& Image() const;
    // A number that changes whenever this bitmap's pixels may have changed
    // (a painter, a fill, a write through its bits, a view made of it) and
    // that no other bitmap's image has had; 0 for a null or packed bitmap.
    std::int64_t ContentKey() const;
    // What a drawing says it changed: outside these device rectangles the
    // pixels are as they were before it, so that whoever shows the bitmap
    // need show only them again. Known while nothing else has changed the
    // pixels since the note (the content key is still the one it had then);
    // empty otherwise, or when no drawing has said. Copies of this handle
    // share the note; a view made of the bitmap keeps none.
    void NoteWrittenArea(std::vector<Rect> deviceRects) const;
    std::optional<std::vector<Rect>> WrittenArea() const;
    void ForgetWrittenArea() const;

    bool SharesPixelsWith(const Bitmap& other) const
    {
        return image_ == other.image_ && packed_ == other.packed_;
    }

private:
    struct PackedRows;
    // Packing, a band of rows after another.
    std::shared_ptr<PackedRows> StartPacking() const;
    bool AppendRuns(int from, int to, PackedRows& packed, std::size_t mostRuns) const;
    static Bitmap FinishPacking(std::shared_ptr<PackedRows> packed);
    // A bitmap of the image, with nothing noted as written; null for none.
    static Bitmap Holding(std::shared_ptr<QImage> image);
    Bitmap Columns(int x, int width, bool alwaysAView) const;
    struct WrittenNote;
    std::shared_ptr<QImage> image_;
    std::shared_ptr<WrittenNote> written_; // made with the image
    std::shared_ptr<const PackedRows> packed_;
};

// Makes every later Bitmap::Create fail (or work again), so tests can drive
// the paths that run when memory is short.
void SimulateBitmapFailure(bool fail);

} // namespace ui
