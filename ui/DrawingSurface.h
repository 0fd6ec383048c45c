#pragma once

#include "ui/Bitmap.h"
#include "ui/Brush.h"
#include "ui/Colour.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Pen.h"
#include "ui/Selection.h"

#include <memory>
#include <span>
#include <string_view>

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
class DrawingSurface {
public:
    // A surface that draws into the given bitmap (a window's retained image).
    explicit DrawingSurface(Bitmap target);
    // A memory surface compatible with this one: no bitmap until one is selected.
    std::unique_ptr<DrawingSurface> CreateCompatibleSurface() const;
    // A bitmap of width × height logical pixels, compatible with this surface's
    // device (same pixel ratio); null when it cannot be had.
    Bitmap CreateCompatibleBitmap(int width, int height) const;
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Selects a bitmap into a memory surface and returns the one it replaced.
    Bitmap SelectBitmap(Bitmap bitmap);
    const Bitmap& SelectedBitmap() const { return target_; }

    // Mapping.
    void SetMapMode(MapMode mode);
    void SetWindowExt(int cx, int cy);
    void SetViewportExt(int cx, int cy);
    void SetWindowOrg(int x, int y);
    void SetViewportOrg(int x, int y);
    PointF LogicalToDeviceF(PointF logical) const; // logical pixels of the device, before rounding
    Point LogicalToDevice(Point logical) const;
    Point DeviceToLogical(Point device) const;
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

    // Drawing; coordinates are logical.
    void FillRect(const Rect& rect, const Brush& brush);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(std::span<const Point> points);
    void Polygon(std::span<const ShortPoint> points);
    void Polyline(std::span<const Point> points);
    void Polyline(std::span<const ShortPoint> points);
    void Line(Point from, Point to);
    void TextOut(int x, int y, std::string_view text);
    Size GetTextExtent(std::string_view text) const;
    // Copies width × height logical units from source at (sx, sy) to (x, y);
    // each surface converts its own coordinates through its own mapping.
    void BitBlt(int x, int y, int width, int height, const DrawingSurface& source, int sx, int sy,
                RasterOp op);
    void DrawIcon(int x, int y, const Icon& icon);

    // The pixel at a logical position (black when outside the bitmap).
    Colour GetPixel(int x, int y) const;

private:
    struct State;
    Bitmap target_;
    std::unique_ptr<State> state_;
};

} // namespace ui
