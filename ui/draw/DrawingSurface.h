#pragma once

// Room ui/draw: bitmaps, drawing surfaces and their mappings, pens, brushes,
// fonts, colours, polygon spans, icons, PNG writing and text widths. It may
// include only its own headers, Qt and the C++ library: drawing knows no window.

#include "ui/draw/Bitmap.h"
#include "ui/draw/Brush.h"
#include "ui/draw/Colour.h"
#include "ui/draw/Font.h"
#include "ui/draw/Geometry.h"
#include "ui/draw/Pen.h"
#include "ui/draw/Selection.h"
#include "ui/draw/ShadedRows.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QPainter;

namespace ui {

class Icon;

enum class MapMode { Text, Anisotropic };
enum class MixMode { Copy, Mask };           // Mask: each pixel becomes old AND brush, per channel
enum class FillMode { Alternate, Winding };
enum class BackgroundMode { Transparent, Opaque };
enum class RasterOp { SourceCopy, SourceAnd };

// Text alignment flags; horizontal and vertical parts are or-ed together.
enum TextAlign : unsigned {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

// A drawing surface draws into the bitmap selected into it: a window's
// retained image, or an off-screen bitmap of a memory surface. It keeps the
// current pen, brush, font, colours, modes and mapping; every Select... and
// Set... returns a Selection that puts the previous one back.
//
// Mappings: in the text mapping a logical unit is a logical pixel. In the
// anisotropic mapping device = (logical - windowOrg) * viewportExt / windowExt
// + viewportOrg, per axis; a negative extent flips the axis. Fonts created
// with a height are that many logical units high; the default font keeps its
// pixel size. Text is always drawn upright at its mapped point, and text
// extents are reported in logical units.
//
// Rounding: a device pixel x covers the span [x, x + 1) of mapped values, and
// is filled when its centre x + 0.5 lies inside a shape. A logical position
// that names an edge (of a rectangle, a copied area, a text's reference
// point) rounds to the nearest pixel edge, halves upwards: floor(v + 0.5) of
// the mapped value v. DeviceToLogical rounds the inverse mapping the same way.
// GetPixel names a pixel rather than an edge and takes the one that contains
// the mapped point, floor(v). On a bitmap with a pixel ratio r the same rules
// apply to r × v, so drawing stays sharp on high-density screens.
class DrawingSurface {
public:
    // A surface that draws into the given bitmap (a window's retained image).
    explicit DrawingSurface(Bitmap target);
    // A memory surface compatible with this one: no bitmap until one is selected.
    std::unique_ptr<DrawingSurface> CreateCompatibleSurface() const;
    // A memory surface compatible with a device of that pixel ratio, for
    // bitmaps made ahead of the device's first picture.
    static std::unique_ptr<DrawingSurface> CreateMemorySurface(double pixelRatio);
    // The pixel ratio of the bitmaps this surface makes.
    double CompatiblePixelRatio() const;
    // A bitmap of width × height logical pixels, compatible with this surface's
    // device (same pixel ratio); null when it cannot be had.
    Bitmap CreateCompatibleBitmap(int width, int height) const;
    // The same for a picture drawn band by band (Bitmap::PackedInBands).
    Bitmap CreateCompatibleBitmapForBands(int width, int height) const;
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Selects a bitmap into a memory surface and returns the one it replaced.
    Bitmap SelectBitmap(Bitmap bitmap);
    const Bitmap& SelectedBitmap() const { return target_; }

    // Mapping. Extents apply in the anisotropic mapping only; switching to the
    // text mapping sets them back to 1. An extent of 0 is refused, as the
    // window system does, and leaves the mapping as it was.
    void SetMapMode(MapMode mode);
    void SetWindowExt(int cx, int cy);
    void SetViewportExt(int cx, int cy);
    void SetWindowOrg(int x, int y);
    void SetViewportOrg(int x, int y);
    PointF LogicalToDeviceF(PointF logical) const; // logical pixels of the device, before rounding
    Point LogicalToDevice(Point logical) const;
    Point DeviceToLogical(Point device) const;
    // The device pixel edge (the bitmap's pixel ratio applied) that logical x
    // rounds to, as drawing rounds the edges of areas.
    int DeviceX(int x) const;
    Selection SetPolyFillMode(FillMode mode);

    // Drawing state.
    Selection SelectPen(const Pen& pen);
    Selection SelectBrush(const Brush& brush);
    Selection SelectFont(const Font& font);
    Selection SetTextColour(Colour colour);
    Selection SetBackgroundColour(Colour colour);
    Selection SetBackgroundMode(BackgroundMode mode);
    Selection SetTextAlign(unsigned align);
    Selection SetMixMode(MixMode mode);

    // Drawing; coordinates are logical. FillRect paints with the given brush
    // and ignores the mix mode; the other shapes obey it. Pen widths convert
    // through the horizontal scale.
    void FillRect(const Rect& rect, const Brush& brush);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(std::span<const Point> points);
    void Polygon(std::span<const ShortPoint> points);
    void Polyline(std::span<const Point> points);
    void Polyline(std::span<const ShortPoint> points);
    void Line(Point from, Point to);
    // Text is UTF-8. The default font is the application's face at 16 pixels;
    // a font with a height gets |height × viewport y extent / window y extent|
    // pixels (at least 1, at most 2048).
    void TextOut(int x, int y, std::string_view text);
    Size GetTextExtent(std::string_view text) const;
    // Copies width × height logical units from source at (sx, sy) to (x, y);
    // each surface converts its own coordinates through its own mapping. When
    // both areas come out the same size in device pixels (give or take the
    // one pixel that rounding may cost) the pixels are copied as they are;
    // otherwise the source is stretched onto the destination. Neither area is
    // mirrored. Parts that fall outside either bitmap are left alone.
    void BitBlt(int x, int y, int width, int height, const DrawingSurface& source, int sx, int sy,
                RasterOp op);
    // The device pixels that the polygons (logical, filled by the winding
    // rule) cover in the selected bitmap, row by row and merged: what
    // ShadeCopy darkens. Empty without a bitmap.
    ShadedRows ShadingOf(std::span<const std::span<const ShortPoint>> polygons) const;
    // What BitBlt with RasterOp::SourceCopy does, with every pixel of the
    // shading (from ShadingOf on this surface) then ANDed with
    // RGB(mask, mask, mask), so that it keeps its hue at a lower intensity.
    // Each row is written once; a packed source is copied run by run.
    void ShadeCopy(int x, int y, int width, int height, const DrawingSurface& source, int sx, int sy,
                   const ShadedRows& shading, std::uint8_t mask);
    // How one level of a shading copy darkens a pixel p: by part of the way
    // from p to p ANDed with RGB(mask, mask, mask), weight 256ths of it per
    // channel, rounded down; at a weight of 256 it is the AND itself. So
    // levels between day and night step evenly in brightness whatever the
    // bits of the day's colours, which an AND alone cannot do.
    struct ShadeLevel {
        std::uint8_t mask = 255;
        int weight = 256;
    };
    // ShadeCopy with shadings of growing darkness, each meant to lie within
    // the one before: every pixel is copied once and darkened as the last
    // shading that holds it says, so that darker bands never build on
    // lighter ones. One shading of weight 256 gives exactly ShadeCopy's
    // pixels; up to eight are taken.
    void ShadeCopyLevels(int x, int y, int width, int height, const DrawingSurface& source, int sx, int sy,
                         std::span<const ShadedRows> levels, std::span<const ShadeLevel> shades);
    // Turns the pixels of the rectangle from (left, top) to (right, bottom)
    // about a vertical axis, in place: the device column at x moves to the
    // rectangle's left edge, and the columns left of it follow, in their
    // order, after the column at the right edge. Parts outside the bitmap are
    // left alone. Under a clip only the rows it reaches are turned, each
    // across the whole rectangle, since a turn moves pixels between columns.
    void RotateLeft(int left, int top, int right, int bottom, int x);
    // The selected bitmap's rows above logical y (above the device row y
    // maps to), sharing its pixels; see Bitmap::TopRows.
    Bitmap BitmapAbove(int y) const;
    // Draws the icon 32 × 32 logical pixels of the device with its top left
    // corner at the mapped point; a null icon draws nothing.
    void DrawIcon(int x, int y, const Icon& icon);

    // The pixel that contains a logical position (black when outside the
    // bitmap, or when there is none).
    Colour GetPixel(int x, int y) const;

    // Until the selection is released, drawing changes no pixel outside the
    // given device rectangles of the bitmap (none: nothing at all), and the
    // pixels inside come out as they would without it. Every drawing call
    // keeps to it but the block copies (BitBlt), which move pixels as they
    // are, and RotateLeft, which keeps to its rows.
    Selection ClipTo(std::span<const Rect> deviceRects);

private:
    struct State;
    // Draws into the device rectangle of a logical one (defined where it is used).
    template <class Draw>
    void PaintDeviceArea(int left, int top, int right, int bottom, int compositionMode, Draw&& draw);
    // Draws the points last loaded into the state's buffer as a filled and
    // outlined polygon (closed) or as a polyline.
    void DrawLoadedPoints(bool closed);

    Bitmap target_;
    // Shared so that a Selection that outlives its surface finds it gone and
    // does nothing, rather than writing into freed memory.
    std::shared_ptr<State> state_;

    void CopyPacked(int x, int y, int width, int height, const DrawingSurface& source, int sx, int sy, RasterOp op);
};

} // namespace ui
