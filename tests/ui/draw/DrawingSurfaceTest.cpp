#include "ui/draw/DrawingSurface.h"

#include "ui/draw/Icon.h"
#include "ui/system/DisplayInfo.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kBlue = RGB(0, 0, 255);

// The map view's extents and origin: map units of the whole world onto a
// map area of width × height pixels, y growing northwards.
void SetWorldMapping(DrawingSurface& surface, int width, int height)
{
    surface.SetMapMode(MapMode::Anisotropic);
    surface.SetWindowExt(32001, 29689);
    surface.SetViewportExt(width, -height);
    surface.SetWindowOrg(-16000, 15111);
}

// A surface over a fresh bitmap of the given size, painted one colour.
struct Canvas {
    Canvas(int width, int height, Colour colour = kWhite, double ratio = 1.0)
        : bitmap(Bitmap::Create(width, height, ratio)), surface(bitmap)
    {
        surface.FillRect(Rect{0, 0, width, height}, Brush{colour});
    }
    Colour At(int x, int y) const { return bitmap.PixelAt(x, y); }

    Bitmap bitmap;
    DrawingSurface surface;
};

// The smallest rectangle of device pixels that differ from the background;
// none when the bitmap is all background.
std::optional<Rect> InkBounds(const Bitmap& bitmap, Colour background)
{
    std::optional<Rect> bounds;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.PixelAt(x, y) == background)
                continue;
            if (!bounds)
                bounds = Rect{x, y, x + 1, y + 1};
            bounds->left = std::min(bounds->left, x);
            bounds->top = std::min(bounds->top, y);
            bounds->right = std::max(bounds->right, x + 1);
            bounds->bottom = std::max(bounds->bottom, y + 1);
        }
    }
    return bounds;
}

// --- Mapping -------------------------------------------------------------

TEST(DrawingSurfaceMapping, WorldMapOnto640By400)
{
    Canvas canvas(640, 400);
    SetWorldMapping(canvas.surface, 640, 400);
    struct Case {
        PointF logical;
        PointF device;
    };
    const Case cases[] = {
        {{0, 0}, {319.99, 203.59}},           // 0° N 0° E, in the middle, just left of and below centre
        {{-16000, 15111}, {0, 0}},            // the view's top-left corner
        {{16000, -14577}, {639.98, 399.99}},  // the view's bottom-right corner, just inside
    };
    for (const Case& c : cases) {
        const PointF device = canvas.surface.LogicalToDeviceF(c.logical);
        EXPECT_NEAR(device.x, c.device.x, 0.005) << c.logical.x << "," << c.logical.y;
        EXPECT_NEAR(device.y, c.device.y, 0.005) << c.logical.x << "," << c.logical.y;
    }
    // Rounded to the nearest pixel edge.
    EXPECT_EQ(canvas.surface.LogicalToDevice(Point{0, 0}), (Point{320, 204}));
    EXPECT_EQ(canvas.surface.LogicalToDevice(Point{16000, -14577}), (Point{640, 400}));
}

TEST(DrawingSurfaceMapping, MapAreaCornersConvertBackExactlyAtAnySize)
{
    // The paint turns the map area's pixel corners back into map units and
    // relies on getting the same four numbers whatever the window size.
    const std::array<Size, 6> sizes{{{640, 400}, {1280, 740}, {1920, 1020}, {3840, 2100}, {200, 150}, {1, 1}}};
    for (const Size& size : sizes) {
        DrawingSurface surface(Bitmap{});
        SetWorldMapping(surface, size.cx, size.cy);
        EXPECT_EQ(surface.DeviceToLogical(Point{0, 0}), (Point{-16000, 15111})) << size.cx << "x" << size.cy;
        EXPECT_EQ(surface.DeviceToLogical(Point{size.cx, size.cy}), (Point{16001, -14578}))
            << size.cx << "x" << size.cy;
    }
}

TEST(DrawingSurfaceMapping, RoundsEdgesHalfUpAndRefusesZeroExtents)
{
    DrawingSurface surface(Bitmap{});
    surface.SetMapMode(MapMode::Anisotropic);
    surface.SetWindowExt(10, 10);
    surface.SetViewportExt(1, 1);
    EXPECT_EQ(surface.LogicalToDevice(Point{14, 16}), (Point{1, 2}));  // 1.4 down, 1.6 up
    EXPECT_EQ(surface.LogicalToDevice(Point{15, -15}), (Point{2, -1})); // halves go up on both sides of 0

    // A zero extent would divide by zero; it is ignored and the mapping stays.
    surface.SetWindowExt(0, 5);
    surface.SetViewportExt(7, 0);
    EXPECT_EQ(surface.LogicalToDevice(Point{30, 30}), (Point{3, 3}));

    // Back to the text mapping the extents are 1 again; origins still apply.
    surface.SetMapMode(MapMode::Text);
    surface.SetWindowOrg(5, 5);
    EXPECT_EQ(surface.LogicalToDevice(Point{30, 30}), (Point{25, 25}));
    EXPECT_EQ(surface.DeviceToLogical(Point{25, 25}), (Point{30, 30}));
}

// --- Fills ---------------------------------------------------------------

TEST(DrawingSurfaceFill, PixelIsFilledWhenItsCentreIsInside)
{
    // Logical units are tenths of a pixel, so the square's right and bottom
    // edges fall at fractions of a pixel; pixel 3 has its centre at 3.5.
    struct Case {
        int edge;         // right and bottom edge of the square, in tenths of a pixel
        bool pixel3Filled;
    };
    const Case cases[] = {
        {34, false}, // the edge at 3.4 stops short of pixel 3's centre
        {36, true},  // at 3.6 it covers the centre
    };
    // Masking black into white fills the same pixels as painting black.
    for (const MixMode mixMode : {MixMode::Copy, MixMode::Mask})
    for (const Case& c : cases) {
        Canvas canvas(8, 8);
        auto mix = canvas.surface.SetMixMode(mixMode);
        canvas.surface.SetMapMode(MapMode::Anisotropic);
        canvas.surface.SetWindowExt(10, 10);
        canvas.surface.SetViewportExt(1, 1);
        auto pen = canvas.surface.SelectPen(kNullPen);
        auto brush = canvas.surface.SelectBrush(Brush{kBlack});
        // The left and top edges at 0.6 leave pixel 0 (centre 0.5) empty.
        const std::array<Point, 4> square{{{6, 6}, {c.edge, 6}, {c.edge, c.edge}, {6, c.edge}}};
        canvas.surface.Polygon(square);
        EXPECT_EQ(canvas.At(0, 1), kWhite) << c.edge;
        EXPECT_EQ(canvas.At(1, 1), kBlack) << c.edge;
        EXPECT_EQ(canvas.At(2, 2), kBlack) << c.edge;
        EXPECT_EQ(canvas.At(3, 2) == kBlack, c.pixel3Filled) << c.edge;
        EXPECT_EQ(canvas.At(2, 3) == kBlack, c.pixel3Filled) << c.edge;
    }
}

TEST(DrawingSurfaceFill, FillModeDecidesWhetherOverlapsAreFilled)
{
    // Two squares traced in the same direction as one polygon; their overlap
    // is wound twice, so only the winding rule fills it.
    const std::array<ShortPoint, 10> twoSquares{{{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0},
                                                 {3, 3}, {9, 3}, {9, 9}, {3, 9}, {3, 3}}};
    struct Case {
        FillMode mode;
        Colour overlap;
    };
    for (const MixMode mixMode : {MixMode::Copy, MixMode::Mask})
    for (const Case& c : {Case{FillMode::Winding, kBlack}, Case{FillMode::Alternate, kWhite}}) {
        Canvas canvas(10, 10);
        auto mix = canvas.surface.SetMixMode(mixMode);
        auto fill = canvas.surface.SetPolyFillMode(c.mode);
        auto pen = canvas.surface.SelectPen(kNullPen);
        auto brush = canvas.surface.SelectBrush(Brush{kBlack});
        canvas.surface.Polygon(twoSquares);
        EXPECT_EQ(canvas.At(1, 1), kBlack);
        EXPECT_EQ(canvas.At(4, 4), c.overlap);
        EXPECT_EQ(canvas.At(8, 8), kBlack);
    }
}

TEST(DrawingSurfaceFill, MaskedFillCoversExactlyThePixelsOfAPaintedFill)
{
    // The mask mix mode fills polygons by its own scanline walk; on shapes
    // with slanted and fractional edges (a night-like region, a star drawn in
    // one stroke) it must fill the pixels that a painted fill does. Qt scans
    // in fixed point, so an edge that passes within a hair of a pixel's
    // centre may go either way: two such pixels are allowed, a wrong rule
    // would differ along whole edges.
    std::vector<ShortPoint> night;
    for (int i = 0; i <= 72; ++i)
        night.push_back(ShortPoint{static_cast<std::int16_t>(-16000 + i * 32000 / 72),
                                   static_cast<std::int16_t>(9000 * std::sin(i * 5 * M_PI / 180))});
    night.push_back(ShortPoint{16000, -16000});
    night.push_back(ShortPoint{-16000, -16000});
    std::vector<ShortPoint> star;
    for (int i = 0; i < 5; ++i) {
        const double angle = i * 4 * M_PI / 5;
        star.push_back(ShortPoint{static_cast<std::int16_t>(12000 * std::sin(angle)),
                                  static_cast<std::int16_t>(12000 * std::cos(angle))});
    }
    for (const FillMode mode : {FillMode::Winding, FillMode::Alternate}) {
        for (const auto* shape : {&night, &star}) {
            Canvas painted(203, 127);
            Canvas masked(203, 127);
            for (Canvas* canvas : {&painted, &masked}) {
                SetWorldMapping(canvas->surface, 203, 127);
                auto fill = canvas->surface.SetPolyFillMode(mode);
                auto pen = canvas->surface.SelectPen(kNullPen);
                auto brush = canvas->surface.SelectBrush(Brush{kBlack});
                auto mix = canvas->surface.SetMixMode(canvas == &masked ? MixMode::Mask : MixMode::Copy);
                canvas->surface.Polygon(*shape);
            }
            int differing = 0;
            for (int y = 0; y < 127; ++y)
                for (int x = 0; x < 203; ++x)
                    differing += painted.At(x, y) != masked.At(x, y);
            EXPECT_LE(differing, 2) << (shape == &star ? "star" : "night") << " mode " << static_cast<int>(mode);
            EXPECT_TRUE(InkBounds(masked.bitmap, kWhite));
        }
    }
}

TEST(DrawingSurfaceFill, RectangleOutlineStaysInsideItsArea)
{
    // A clock window outlines its whole client area; the right and bottom
    // lines must land on the last pixels, not beyond them.
    Canvas canvas(12, 12);
    auto brush = canvas.surface.SelectBrush(Brush{kBlue});
    canvas.surface.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(canvas.At(0, 5), kBlack);
    EXPECT_EQ(canvas.At(9, 5), kBlack);
    EXPECT_EQ(canvas.At(5, 9), kBlack);
    EXPECT_EQ(canvas.At(5, 5), kBlue);
    EXPECT_EQ(canvas.At(10, 5), kWhite);
    EXPECT_EQ(canvas.At(5, 10), kWhite);
}

TEST(DrawingSurfaceFill, MaskModeAndsEachChannel)
{
    // The night shading: sea of blue 192 masked with grey 65 gives blue 64.
    Canvas canvas(20, 20, RGB(0, 0, 192));
    auto brush = canvas.surface.SelectBrush(Brush{RGB(65, 65, 65)});
    auto pen = canvas.surface.SelectPen(kNullPen);
    auto mix = canvas.surface.SetMixMode(MixMode::Mask);
    const std::array<Point, 4> square{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    canvas.surface.Polygon(square);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(canvas.At(x, y), x < 10 && y < 10 ? RGB(0, 0, 64) : RGB(0, 0, 192)) << x << "," << y;

    // FillRect paints with its own brush and is not masked.
    canvas.surface.FillRect(Rect{10, 10, 20, 20}, Brush{RGB(0, 200, 0)});
    EXPECT_EQ(canvas.At(15, 15), RGB(0, 200, 0));
}

// --- Pens ----------------------------------------------------------------

TEST(DrawingSurfacePen, ThinPensDrawOnePixelAndDotsRepeatEveryThreePixels)
{
    // Under the world mapping a pen of 1 or 3 map units is a small fraction
    // of a pixel; it must still show as a line one pixel wide.
    struct Case {
        PenStyle style;
        int width; // map units
    };
    for (const Case& c : {Case{PenStyle::Solid, 1}, Case{PenStyle::Solid, 3}, Case{PenStyle::Dotted, 1}}) {
        Canvas canvas(640, 400);
        SetWorldMapping(canvas.surface, 640, 400);
        auto pen = canvas.surface.SelectPen(Pen{c.style, c.width, kBlack});
        canvas.surface.Line(Point{-16000, 0}, Point{16000, 0});       // the equator
        canvas.surface.Line(Point{0, 15111}, Point{0, -14577});       // the prime meridian

        // Lines light the pixels that contain them: row 203 (of 203.59) and
        // column 319 (of 319.99).
        const PointF centre = canvas.surface.LogicalToDeviceF(PointF{0, 0});
        const int row = static_cast<int>(centre.y), column = static_cast<int>(centre.x);
        EXPECT_EQ(canvas.surface.GetPixel(-8000, 0), canvas.At(159, row)); // 159.99
        int inkInRow = 0;
        for (int x = 0; x < 640; ++x) {
            if (x != column) {
                EXPECT_EQ(canvas.At(x, row - 1), kWhite) << x;
                EXPECT_EQ(canvas.At(x, row + 1), kWhite) << x;
            }
            inkInRow += canvas.At(x, row) == kBlack;
        }
        if (c.style == PenStyle::Dotted) {
            // One on, two off: a third of the row, and never two neighbours
            // (but where the meridian crosses).
            EXPECT_NEAR(inkInRow, 640 / 3, 2);
            for (int x = 1; x < 640; ++x) {
                if (x != column && x != column + 1) {
                    EXPECT_FALSE(canvas.At(x, row) == kBlack && canvas.At(x - 1, row) == kBlack) << x;
                }
            }
        } else {
            EXPECT_GE(inkInRow, 639);
            EXPECT_EQ(canvas.At(column, row - 1), kBlack);
            EXPECT_EQ(canvas.At(column - 1, row - 1), kWhite);
        }
    }
}

// --- Copies --------------------------------------------------------------

TEST(DrawingSurfaceCopy, AndCopyMasksEachChannel)
{
    // Wide enough that runs of many pixels and a ragged end both occur.
    Canvas destination(40, 3, RGB(192, 0, 192));
    Canvas source(40, 3, RGB(65, 65, 255));
    destination.surface.BitBlt(0, 0, 29, 3, source.surface, 0, 0, RasterOp::SourceAnd);
    for (int x = 0; x < 40; ++x)
        ASSERT_EQ(destination.At(x, 1), x < 29 ? RGB(64, 0, 192) : RGB(192, 0, 192)) << x;
}

TEST(DrawingSurfaceCopy, FrameTurnedInTwoPiecesLandsWithWrapAround)
{
    // The paint's two copies of the frame to the window, in map units on
    // identically mapped surfaces: frame column c must land at window column
    // (c − px(seam)) modulo the width, with nothing missing or doubled.
    struct Case {
        int width, height;
        int seamX; // map units
    };
    const Case cases[] = {
        {640, 400, -16000},  // unturned
        {640, 400, -15826},  // noon UTC at the equinox: almost unturned
        {640, 400, 173},     // midnight UTC: turned by half
        {640, 400, 15999},   // the seam at the east edge
        {1280, 740, -358},   // another size, after a wrap of the seam
        {200, 150, 8000},
    };
    for (const Case& c : cases) {
        Canvas frame(c.width, c.height);
        Canvas window(c.width, c.height);
        for (int x = 0; x < c.width; ++x)
            frame.surface.FillRect(Rect{x, 0, x + 1, c.height},
                                   Brush{RGB(static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(x >> 8), 7)});
        SetWorldMapping(frame.surface, c.width, c.height);
        SetWorldMapping(window.surface, c.width, c.height);

        const Point topLeft = window.surface.DeviceToLogical(Point{0, 0});
        const Point bottomRight = window.surface.DeviceToLogical(Point{c.width, c.height});
        const int left = topLeft.x, top = topLeft.y, right = bottomRight.x, bottom = bottomRight.y;
        window.surface.BitBlt(left, top, right - c.seamX, bottom - top, frame.surface, c.seamX, top,
                              RasterOp::SourceCopy);
        window.surface.BitBlt(1 - c.seamX, top, right + c.seamX, bottom - top, frame.surface, left, top,
                              RasterOp::SourceCopy);

        const int seamColumn = frame.surface.LogicalToDevice(Point{c.seamX, 0}).x;
        for (int x = 0; x < c.width; ++x) {
            const int from = (x + seamColumn) % c.width;
            ASSERT_EQ(window.At(x, c.height / 2), frame.At(from, c.height / 2))
                << c.width << "x" << c.height << " seam " << c.seamX << " column " << x;
        }
        EXPECT_EQ(window.At(0, 0), frame.At(seamColumn % c.width, 0));
        EXPECT_EQ(window.At(c.width - 1, c.height - 1), frame.At((seamColumn + c.width - 1) % c.width, 0));
    }
}

TEST(DrawingSurfaceCopy, FrameTurnedInPlaceMatchesTheTwoCopies)
{
    // Turning the frame where it was drawn must give the window exactly what
    // the two copies from a separate frame gave, at every size and seam
    // tried, at one and two device pixels per logical one; the rows below the
    // turned area stay as they were.
    int compared = 0;
    for (const double ratio : {1.0, 2.0}) {
        for (int width = 37; width <= 1300; width += 97) {
            const int height = 9;
            Canvas frame(width, height + 3, kWhite, ratio);
            for (int x = 0; x < width; ++x)
                frame.surface.FillRect(Rect{x, 0, x + 1, height + 3},
                                       Brush{RGB(static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(x >> 8), 7)});
            SetWorldMapping(frame.surface, width, height);
            const Point topLeft = frame.surface.DeviceToLogical(Point{0, 0});
            const Point bottomRight = frame.surface.DeviceToLogical(Point{width, height});
            const int left = topLeft.x, top = topLeft.y, right = bottomRight.x, bottom = bottomRight.y;
            for (int seamX = -16000; seamX < 16000; seamX += 613) {
                Canvas twoCopies(width, height + 3, kBlack, ratio);
                SetWorldMapping(twoCopies.surface, width, height);
                twoCopies.surface.BitBlt(left, top, right - seamX, bottom - top, frame.surface, seamX, top,
                                         RasterOp::SourceCopy);
                twoCopies.surface.BitBlt(1 - seamX, top, right + seamX, bottom - top, frame.surface, left, top,
                                         RasterOp::SourceCopy);

                Canvas inPlace(width, height + 3, kBlack, ratio);
                inPlace.bitmap.Image() = frame.bitmap.Image().copy();
                SetWorldMapping(inPlace.surface, width, height);
                inPlace.surface.RotateLeft(left, top, right, bottom, seamX);

                for (int y = 0; y < twoCopies.bitmap.Height(); ++y)
                    for (int x = 0; x < twoCopies.bitmap.Width(); ++x) {
                        const Colour expected = y < height * ratio ? twoCopies.At(x, y) : frame.At(x, y);
                        ASSERT_EQ(inPlace.At(x, y), expected)
                            << width << " wide at ratio " << ratio << ", seam " << seamX << ", pixel " << x << ","
                            << y;
                    }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 500);
}

TEST(DrawingSurfaceCopy, PackedBitmapCopiesLikeItsImage)
{
    // A map-like picture: runs of a few colours.
    Canvas picture(300, 120, RGB(0, 0, 192));
    picture.surface.FillRect(Rect{40, 10, 200, 100}, Brush{RGB(0, 192, 0)});
    picture.surface.FillRect(Rect{0, 60, 300, 61}, Brush{RGB(128, 128, 128)});
    const Bitmap packed = picture.bitmap.Packed();
    ASSERT_TRUE(packed.IsPacked());
    EXPECT_EQ(packed.Width(), 300);
    EXPECT_EQ(packed.Height(), 120);
    for (int y = 0; y < 120; y += 3)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(packed.PixelAt(x, y), picture.At(x, y)) << x << "," << y;
    EXPECT_EQ(packed.PixelAt(300, 0), kBlack);

    // Copies and ANDs from the packed bitmap and from its image agree,
    // clipped at every edge, and a copy too large to be the same size is
    // stretched from it all the same.
    struct Case {
        int x, y, width, height, sx, sy;
        RasterOp op;
    };
    const Case cases[] = {
        {0, 0, 300, 120, 0, 0, RasterOp::SourceCopy},
        {-20, 5, 100, 50, 30, -7, RasterOp::SourceCopy},
        {250, 100, 100, 100, 150, 50, RasterOp::SourceCopy},
        {10, 10, 120, 80, 35, 55, RasterOp::SourceAnd},
    };
    DrawingSurface packedSource(packed);
    for (const Case& c : cases) {
        Canvas fromImage(280, 110, RGB(200, 100, 50));
        Canvas fromPacked(280, 110, RGB(200, 100, 50));
        fromImage.surface.BitBlt(c.x, c.y, c.width, c.height, picture.surface, c.sx, c.sy, c.op);
        fromPacked.surface.BitBlt(c.x, c.y, c.width, c.height, packedSource, c.sx, c.sy, c.op);
        EXPECT_EQ(fromPacked.bitmap.Image(), fromImage.bitmap.Image()) << c.x << "," << c.y;
    }
    Canvas stretchedFromImage(150, 60);
    Canvas stretchedFromPacked(150, 60);
    SetWorldMapping(stretchedFromImage.surface, 150, 60);
    SetWorldMapping(stretchedFromPacked.surface, 150, 60);
    stretchedFromImage.surface.BitBlt(-16000, 15111, 32001, -29689, picture.surface, 0, 0, RasterOp::SourceCopy);
    stretchedFromPacked.surface.BitBlt(-16000, 15111, 32001, -29689, packedSource, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(stretchedFromPacked.bitmap.Image(), stretchedFromImage.bitmap.Image());
}

TEST(DrawingSurfaceCopy, PackingKeepsPicturesThatWouldNotShrink)
{
    // Every pixel different from its neighbour: runs would take more room
    // than the image, so the bitmap stays as it is.
    Canvas stripes(64, 16);
    for (int x = 0; x < 64; x += 2)
        stripes.surface.FillRect(Rect{x, 0, x + 1, 16}, Brush{kBlack});
    EXPECT_FALSE(stripes.bitmap.Packed().IsPacked());
    EXPECT_TRUE(stripes.bitmap.Packed().SharesPixelsWith(stripes.bitmap));
    EXPECT_TRUE(Bitmap{}.Packed().IsNull());
    // Nothing can be drawn into a packed bitmap.
    Canvas plain(64, 16, RGB(1, 2, 3));
    DrawingSurface intoPacked(plain.bitmap.Packed());
    intoPacked.FillRect(Rect{0, 0, 64, 16}, Brush{kBlack});
    EXPECT_EQ(intoPacked.SelectedBitmap().PixelAt(5, 5), RGB(1, 2, 3));
}

// A map-like picture under the world mapping: a filled and outlined
// polygon that winds over itself, dotted and solid lines, cut by every edge.
void DrawMapLikePicture(DrawingSurface& surface, int width, int height)
{
    SetWorldMapping(surface, width, height);
    surface.FillRect(Rect{-16000, 15111, 16001, -14578}, Brush{kBlue});
    const Selection fill = surface.SetPolyFillMode(FillMode::Winding);
    const Selection brush = surface.SelectBrush(Brush{RGB(0, 160, 0)});
    const Point land[] = {{-17000, 9000}, {3000, 16000}, {12000, -2000}, {-9000, -15000}, {1000, 12000}, {9000, 3000}};
    surface.Polygon(land);
    const Selection dotted = surface.SelectPen(Pen{PenStyle::Dotted, 1, RGB(128, 128, 128)});
    const Selection transparent = surface.SetBackgroundMode(BackgroundMode::Transparent);
    for (int x = -16000; x <= 16000; x += 2667)
        surface.Line(Point{x, -15111}, Point{x + 500, 15111});
    const Selection solid = surface.SelectPen(Pen{PenStyle::Solid, 1, kRed});
    surface.Line(Point{-16000, 0}, Point{16001, 37});
}

TEST(DrawingSurfaceCopy, PackedInBandsGivesThePictureDrawnWhole)
{
    constexpr int kWidth = 211;
    constexpr int kHeight = 97;
    struct Case {
        double ratio;
        int painters;
        std::size_t bandBytes; // 1: a row per band
    };
    const Case cases[] = {{1.0, 1, 1},         {1.0, 1, 7 * 211 * 4}, {1.5, 1, 13 * 317 * 4},
                          {2.0, 1, 0},         {1.0, 1, std::size_t{1} << 30},
                          {1.0, 3, 1},         {1.5, 4, 5 * 317 * 4}, {2.0, 8, 0}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.ratio) + " " + std::to_string(c.painters) + " " +
                                 std::to_string(c.bandBytes);
        DrawingSurface whole(Bitmap::Create(kWidth, kHeight, c.ratio));
        DrawMapLikePicture(whole, kWidth, kHeight);

        const Bitmap canvas = Bitmap::CreateForBands(kWidth, kHeight, c.ratio);
        std::vector<std::unique_ptr<DrawingSurface>> surfaces;
        for (int painter = 0; painter < c.painters; ++painter)
            surfaces.push_back(std::make_unique<DrawingSurface>(canvas.View()));
        std::mutex mutex;
        std::vector<Rect> drawn;
        const Bitmap packed = canvas.PackedInBands(
            [&](int painter, const Rect& band) {
                {
                    const std::lock_guard lock(mutex);
                    drawn.push_back(band);
                }
                DrawingSurface& surface = *surfaces.at(static_cast<std::size_t>(painter));
                const Rect bands[] = {band};
                const Selection clip = surface.ClipTo(bands);
                DrawMapLikePicture(surface, kWidth, kHeight);
            },
            c.painters, c.bandBytes);
        // The bands cover every row once, each the bitmap's width.
        std::sort(drawn.begin(), drawn.end(), [](const Rect& a, const Rect& b) { return a.top < b.top; });
        int nextRow = 0;
        for (const Rect& band : drawn) {
            EXPECT_EQ(band.top, nextRow) << name;
            EXPECT_EQ(band.left, 0) << name;
            EXPECT_EQ(band.right, canvas.Width()) << name;
            nextRow = band.bottom;
        }
        EXPECT_EQ(nextRow, canvas.Height()) << name;
        ASSERT_TRUE(packed.IsPacked()) << name;
        ASSERT_EQ(packed.Width(), whole.SelectedBitmap().Width());
        ASSERT_EQ(packed.Height(), whole.SelectedBitmap().Height());
        EXPECT_EQ(packed.DevicePixelRatio(), c.ratio);
        int differ = 0;
        for (int y = 0; y < packed.Height(); ++y)
            for (int x = 0; x < packed.Width(); ++x)
                differ += packed.PixelAt(x, y) != whole.SelectedBitmap().PixelAt(x, y);
        EXPECT_EQ(differ, 0) << name;
    }
}

TEST(DrawingSurfaceCopy, PackedInBandsKeepsAPictureThatWouldNotShrinkWhole)
{
    const auto drawStripes = [](DrawingSurface& surface) {
        for (int x = 0; x < 64; x += 2)
            surface.FillRect(Rect{x, 0, x + 1, 16}, Brush{kWhite});
    };
    const Bitmap canvas = Bitmap::CreateForBands(64, 16);
    DrawingSurface surface(canvas);
    const Bitmap kept = canvas.PackedInBands(
        [&](int, const Rect& band) {
            const Rect bands[] = {band};
            const Selection clip = surface.ClipTo(bands);
            drawStripes(surface);
        },
        1, 64 * 4);
    EXPECT_FALSE(kept.IsPacked());
    EXPECT_TRUE(kept.SharesPixelsWith(canvas));
    Canvas whole(64, 16, kBlack);
    drawStripes(whole.surface);
    EXPECT_EQ(kept.Image(), whole.bitmap.Image());
    EXPECT_TRUE(Bitmap{}.PackedInBands([](int, const Rect&) { ADD_FAILURE() << "drawn into a null bitmap"; }).IsNull());
}

TEST(DrawingSurfaceCopy, EachSurfaceConvertsThroughItsOwnMapping)
{
    // Both in tenths of a pixel, the source with its y axis down and the
    // destination with its y axis up and moved: the same 4 × 4 block lands
    // where the destination's own mapping puts its coordinates.
    Canvas source(10, 10);
    source.surface.FillRect(Rect{2, 2, 6, 6}, Brush{kRed});
    source.surface.SetMapMode(MapMode::Anisotropic);
    source.surface.SetWindowExt(10, 10);
    source.surface.SetViewportExt(1, 1);
    Canvas destination(20, 20);
    destination.surface.SetMapMode(MapMode::Anisotropic);
    destination.surface.SetWindowExt(10, 10);
    destination.surface.SetViewportExt(1, -1);
    destination.surface.SetViewportOrg(0, 20);
    // Logical (100, 150) is device (10, 5); 40 × −40 units are 4 × 4 pixels.
    destination.surface.BitBlt(100, 150, 40, -40, source.surface, 20, 60, RasterOp::SourceCopy);
    EXPECT_EQ(InkBounds(destination.bitmap, kWhite), (Rect{10, 5, 14, 9}));
    EXPECT_EQ(destination.At(10, 5), kRed);

    // The same block onto twice as many device pixels is stretched.
    destination.surface.SetViewportExt(2, -2);
    destination.surface.SetViewportOrg(0, 0);
    destination.surface.FillRect(Rect{0, 0, 100, -100}, Brush{kWhite});
    destination.surface.BitBlt(0, 0, 40, -40, source.surface, 20, 60, RasterOp::SourceCopy);
    EXPECT_EQ(InkBounds(destination.bitmap, kWhite), (Rect{0, 0, 8, 8}));
}

TEST(DrawingSurfaceCopy, OverlappingCopyWithinOneBitmap)
{
    // Shifting a row right by two within one bitmap reads every source pixel
    // before it is overwritten, for a plain copy and for an AND.
    struct Case {
        RasterOp op;
        int (*expected)(int x); // red at column x >= 2, from the original reds 10·x | 1
    };
    const Case cases[] = {
        {RasterOp::SourceCopy, [](int x) { return (x - 2) * 10 | 1; }},
        {RasterOp::SourceAnd, [](int x) { return ((x - 2) * 10 | 1) & (x * 10 | 1); }},
    };
    for (const Case& c : cases) {
        Canvas canvas(10, 4);
        for (int x = 0; x < 10; ++x)
            canvas.surface.FillRect(Rect{x, 0, x + 1, 4}, Brush{RGB(static_cast<std::uint8_t>(x * 10 | 1), 0, 0)});
        canvas.surface.BitBlt(2, 0, 8, 4, canvas.surface, 0, 0, c.op);
        for (int x = 2; x < 10; ++x)
            EXPECT_EQ(canvas.At(x, 1).red, c.expected(x)) << x;
    }
}

// --- Text ----------------------------------------------------------------

TEST(DrawingSurfaceText, DrawnUprightAndUnstretchedUnderYUpMapping)
{
    // The same text drawn at the same device point, once in pixels and once
    // under the world mapping with its y axis up, must leave the same ink.
    std::optional<Rect> ink[2];
    for (int flipped = 0; flipped < 2; ++flipped) {
        Canvas canvas(640, 400, kBlack);
        auto colour = canvas.surface.SetTextColour(kWhite);
        auto mode = canvas.surface.SetBackgroundMode(BackgroundMode::Transparent);
        auto align = canvas.surface.SetTextAlign(TA_LEFT | TA_BOTTOM);
        Point at{320, 204};
        if (flipped) {
            SetWorldMapping(canvas.surface, 640, 400);
            at = Point{0, 0}; // maps to device (320, 204)
        }
        canvas.surface.TextOut(at.x, at.y, "Xg");
        ink[flipped] = InkBounds(canvas.bitmap, kBlack);
    }
    ASSERT_TRUE(ink[0]);
    EXPECT_EQ(ink[0], ink[1]);
    // Aligned at its bottom, the text stands above the point and to its right.
    EXPECT_LE(ink[0]->bottom, 204);
    EXPECT_GE(ink[0]->left, 320);
    EXPECT_GT(ink[0]->Height(), 8);
}

TEST(DrawingSurfaceText, AlignmentPlacesTheTextBoxAroundThePoint)
{
    // With an opaque background the text's box is painted whole, which shows
    // exactly where the alignment put it.
    Canvas probe(10, 10);
    const Size box = probe.surface.GetTextExtent("Hello");
    ASSERT_GT(box.cx, 10);
    ASSERT_GT(box.cy, 10);
    struct Case {
        unsigned align;
        int left, top; // of the box, relative to the point
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 0, 0},
        {TA_RIGHT | TA_TOP, -box.cx, 0},
        {TA_CENTER | TA_TOP, -box.cx / 2, 0},
        {TA_LEFT | TA_BOTTOM, 0, -box.cy},
        {TA_CENTER | TA_BOTTOM, -box.cx / 2, -box.cy},
    };
    const Point at{100, 60};
    for (const Case& c : cases) {
        Canvas canvas(200, 120, kBlack);
        auto align = canvas.surface.SetTextAlign(c.align);
        auto background = canvas.surface.SetBackgroundColour(kBlue);
        canvas.surface.TextOut(at.x, at.y, "Hello");
        const Rect expected{at.x + c.left, at.y + c.top, at.x + c.left + box.cx, at.y + c.top + box.cy};
        EXPECT_EQ(InkBounds(canvas.bitmap, kBlack), expected) << c.align;
    }

    // On the baseline, the box's top is above the point and its bottom below.
    Canvas canvas(200, 120, kBlack);
    auto align = canvas.surface.SetTextAlign(TA_LEFT | TA_BASELINE);
    canvas.surface.TextOut(at.x, at.y, "Hello");
    const std::optional<Rect> ink = InkBounds(canvas.bitmap, kBlack);
    ASSERT_TRUE(ink);
    EXPECT_LT(ink->top, at.y);
    EXPECT_GT(ink->bottom, at.y);
    EXPECT_LT(ink->bottom - at.y, at.y - ink->top);
}

TEST(DrawingSurfaceText, ExtentsAreInLogicalUnits)
{
    Canvas pixels(10, 10);
    const Size defaultBox = pixels.surface.GetTextExtent("X");
    auto twenty = pixels.surface.SelectFont(Font{20, 0, {}});
    const Size twentyBox = pixels.surface.GetTextExtent("X");
    twenty.Restore();
    EXPECT_EQ(pixels.surface.GetTextExtent("X"), defaultBox);

    // Ten logical units a pixel, y up: the default font keeps its pixel size
    // and its extent comes back ten times larger and positive; a font 200
    // units high is 20 pixels high.
    DrawingSurface mapped(Bitmap::Create(10, 10));
    mapped.SetMapMode(MapMode::Anisotropic);
    mapped.SetWindowExt(1000, 1000);
    mapped.SetViewportExt(100, -100);
    EXPECT_EQ(mapped.GetTextExtent("X"), (Size{defaultBox.cx * 10, defaultBox.cy * 10}));
    auto font = mapped.SelectFont(Font{200, 0, {}});
    EXPECT_EQ(mapped.GetTextExtent("X"), (Size{twentyBox.cx * 10, twentyBox.cy * 10}));
    EXPECT_EQ(mapped.GetTextExtent(""), (Size{0, twentyBox.cy * 10}));
}

// --- State ---------------------------------------------------------------

TEST(DrawingSurfaceState, SelectionsRestoreWhatTheyReplaced)
{
    Canvas canvas(30, 10);
    const std::array<Point, 4> square{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    {
        auto pen = canvas.surface.SelectPen(kNullPen);
        auto brush = canvas.surface.SelectBrush(Brush{RGB(65, 65, 65)});
        auto mix = canvas.surface.SetMixMode(MixMode::Mask);
        {
            auto inner = canvas.surface.SelectBrush(Brush{kRed});
            auto innerMix = canvas.surface.SetMixMode(MixMode::Copy);
        }
        // The inner selections are gone: grey again, and masking again.
        canvas.surface.FillRect(Rect{0, 0, 10, 10}, Brush{RGB(192, 192, 192)});
        canvas.surface.Polygon(square);
        EXPECT_EQ(canvas.At(5, 5), RGB(64, 64, 64));
    }
    // Everything back to the surface's defaults: black pen, white brush, copy.
    canvas.surface.FillRect(Rect{0, 0, 30, 10}, Brush{kBlue});
    canvas.surface.Rectangle(10, 0, 20, 10);
    EXPECT_EQ(canvas.At(10, 5), kBlack);
    EXPECT_EQ(canvas.At(15, 5), kWhite);
}

TEST(DrawingSurfaceState, SelectionThatOutlivesItsSurfaceDoesNothing)
{
    Selection pen;
    {
        DrawingSurface surface(Bitmap::Create(4, 4));
        pen = surface.SelectPen(Pen{PenStyle::Solid, 2, kRed});
    }
    pen.Restore();
    SUCCEED();
}

// --- Bitmaps and surfaces ------------------------------------------------

TEST(DrawingSurfaceBitmap, SimulatedFailureGivesNullBitmapsAndDrawingIntoNoneIsHarmless)
{
    SimulateBitmapFailure(true);
    EXPECT_TRUE(Bitmap::Create(10, 10).IsNull());
    DrawingSurface window(Bitmap{});
    EXPECT_TRUE(window.CreateCompatibleBitmap(10, 10).IsNull());
    SimulateBitmapFailure(false);

    // A memory surface without a bitmap draws nothing and reads black.
    const auto memory = window.CreateCompatibleSurface();
    memory->FillRect(Rect{0, 0, 5, 5}, Brush{kRed});
    const std::array<Point, 3> triangle{{{0, 0}, {5, 0}, {0, 5}}};
    memory->Polygon(triangle);
    memory->TextOut(0, 0, "text");
    memory->DrawIcon(0, 0, Icon{});
    Canvas other(4, 4);
    memory->BitBlt(0, 0, 4, 4, other.surface, 0, 0, RasterOp::SourceCopy);
    other.surface.BitBlt(0, 0, 4, 4, *memory, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(other.At(1, 1), kWhite);
    EXPECT_EQ(memory->GetPixel(1, 1), kBlack);

    const Bitmap bitmap = memory->CreateCompatibleBitmap(10, 10);
    ASSERT_FALSE(bitmap.IsNull());
    EXPECT_TRUE(memory->SelectBitmap(bitmap).IsNull());
    memory->FillRect(Rect{0, 0, 5, 5}, Brush{kRed});
    EXPECT_EQ(bitmap.PixelAt(2, 2), kRed);
    EXPECT_TRUE(memory->SelectBitmap(Bitmap{}).SharesPixelsWith(bitmap));
}

TEST(DrawingSurfaceBitmap, SizesAndPixelRatio)
{
    struct Case {
        int width, height;
        double ratio;
        bool null;
        int deviceWidth, deviceHeight;
    };
    const Case cases[] = {
        {640, 400, 1.0, false, 640, 400},
        {640, 400, 2.0, false, 1280, 800},  // a high-density screen
        {0, 0, 1.0, false, 1, 1},           // a minimised window still gets a pixel
        {-1, 10, 1.0, true, 0, 0},          // nonsense
        {10, 10, 0.0, false, 10, 10},       // a nonsense ratio counts as 1
        {2000000, 10, 1.0, true, 0, 0},     // far too wide
    };
    for (const Case& c : cases) {
        const Bitmap bitmap = Bitmap::Create(c.width, c.height, c.ratio);
        EXPECT_EQ(bitmap.IsNull(), c.null) << c.width;
        EXPECT_EQ(bitmap.Width(), c.deviceWidth) << c.width;
        EXPECT_EQ(bitmap.Height(), c.deviceHeight) << c.width;
        EXPECT_EQ(bitmap.PixelAt(0, 0), kBlack) << c.width;
    }
}

TEST(DrawingSurfaceBitmap, HighDensityBitmapDrawsAtDevicePixels)
{
    // Logical pixels cover two device pixels each way; a thin line stays one
    // device pixel wide so the map's lines stay sharp.
    Canvas canvas(20, 20, kWhite, 2.0);
    canvas.surface.FillRect(Rect{0, 0, 5, 5}, Brush{kRed});
    EXPECT_EQ(InkBounds(canvas.bitmap, kWhite), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(canvas.surface.GetPixel(4, 4), kRed);
    EXPECT_EQ(canvas.surface.GetPixel(5, 4), kWhite);

    canvas.surface.SetMapMode(MapMode::Anisotropic);
    canvas.surface.SetWindowExt(100, 100);
    canvas.surface.SetViewportExt(1, 1);
    canvas.surface.Line(Point{1000, 0}, Point{1000, 2000});
    EXPECT_EQ(canvas.At(19, 30), kWhite);
    EXPECT_EQ(canvas.At(20, 30), kBlack);
    EXPECT_EQ(canvas.At(21, 30), kWhite);
}

TEST(DrawingSurfaceBitmap, AColumnViewDrawsIntoItsColumnsAndNeverBeside)
{
    Canvas canvas(40, 10, kWhite, 2.0);
    const Bitmap view = canvas.bitmap.Columns(30, 20);
    ASSERT_FALSE(view.IsNull());
    EXPECT_EQ(view.Width(), 20);
    EXPECT_EQ(view.Height(), 20);
    EXPECT_EQ(view.DevicePixelRatio(), 2.0);
    DrawingSurface surface(view);
    // Wider than the view: what falls past its right edge is left out, also
    // in the rows below, which lie just past it in memory.
    surface.FillRect(Rect{0, 0, 30, 10}, Brush{kRed});
    EXPECT_EQ(InkBounds(canvas.bitmap, kWhite), (Rect{30, 0, 50, 20}));
    EXPECT_EQ(view.PixelAt(0, 19), kRed);

    struct Case {
        int x, width;
        bool null, whole;
    };
    const Case cases[] = {
        {0, 80, false, true},   // every column: the bitmap itself
        {-5, 200, false, true}, // clipped to every column
        {70, 20, false, false}, // clipped to the last ten
        {80, 5, true, false},   // past the right edge
        {10, 0, true, false},   // no columns
    };
    for (const Case& c : cases) {
        const Bitmap columns = canvas.bitmap.Columns(c.x, c.width);
        EXPECT_EQ(columns.IsNull(), c.null) << c.x;
        EXPECT_EQ(columns.SharesPixelsWith(canvas.bitmap), c.whole) << c.x;
    }
    EXPECT_EQ(canvas.bitmap.Columns(70, 20).Width(), 10);
    EXPECT_TRUE(Bitmap().Columns(0, 5).IsNull());
    const Bitmap packed = canvas.bitmap.Packed();
    ASSERT_TRUE(packed.IsPacked());
    EXPECT_TRUE(packed.Columns(0, 5).IsNull());
}

TEST(DrawingSurfaceIcon, DrawsThirtyTwoPixelsAtThePointAndNullIconNothing)
{
    Canvas canvas(64, 64, RGB(1, 2, 3));
    canvas.surface.DrawIcon(8, 8, Icon{});
    EXPECT_FALSE(InkBounds(canvas.bitmap, RGB(1, 2, 3)));
    EXPECT_TRUE(LoadIcon("no such icon").IsNull());

    const Icon icon = LoadIcon("rezicon");
    if (icon.IsNull())
        GTEST_SKIP() << "the program's icon is not among the resources";
    canvas.surface.DrawIcon(8, 8, icon);
    const std::optional<Rect> ink = InkBounds(canvas.bitmap, RGB(1, 2, 3));
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->left, 8);
    EXPECT_GE(ink->top, 8);
    EXPECT_LE(ink->right, 40);
    EXPECT_LE(ink->bottom, 40);
    EXPECT_GT(ink->Width(), 16);
}

TEST(DisplayInfo, TrueColourCountsAsColourAndTestsCanStandInTwoColours)
{
    EXPECT_GT(DisplayColourCount(), 2); // the test screen is true colour
    EXPECT_LE(DisplayColourCount(), 32767);
    SetDisplayColourCountForTesting(2);
    EXPECT_EQ(DisplayColourCount(), 2);
    ResetDisplayColourCountForTesting();
    EXPECT_GT(DisplayColourCount(), 2);
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// --- Clipping ------------------------------------------------------------

// Lines of every pen, dotted and wide, texts with and without a background,
// fills, a masked polygon and a shading copy: under a clip, nothing changes
// outside it, and inside every pixel is the one that drawing without a clip
// gives, at pixel ratios 1, 1.5 and 2.
TEST(DrawingSurfaceClip, DrawsInsideExactlyAsWithoutAndNothingOutside)
{
    constexpr int kWidth = 240, kHeight = 160;
    std::vector<Point> points;
    unsigned seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int k = 0; k < 40; ++k)
        points.push_back(Point{next(kWidth), next(kHeight)});
    Bitmap source = Bitmap::Create(kWidth, kHeight);
    for (int y = 0; y < kHeight; y += 20)
        for (int x = 0; x < kWidth; x += 30)
            DrawingSurface(source).FillRect(Rect{x, y, x + 30, y + 20},
                                            Brush{RGB(static_cast<std::uint8_t>(x), 200, static_cast<std::uint8_t>(y))});
    const Bitmap packed = source.Packed();
    const std::array<ShortPoint, 4> quad{ShortPoint{20, 10}, ShortPoint{200, 40}, ShortPoint{170, 150},
                                         ShortPoint{30, 120}};
    const std::array<std::span<const ShortPoint>, 1> night{std::span<const ShortPoint>(quad)};

    const auto drawAll = [&](DrawingSurface& surface) {
        DrawingSurface base(packed);
        surface.ShadeCopy(0, 0, kWidth, kHeight, base, 0, 0, surface.ShadingOf(night), 0x40);
        const Pen pens[] = {Pen{PenStyle::Solid, 0, kRed}, Pen{PenStyle::Solid, 1, kBlue},
                            Pen{PenStyle::Solid, 2, kBlack}, Pen{PenStyle::Dotted, 1, kRed}};
        for (std::size_t k = 0; k + 10 <= points.size(); k += 10) {
            const Selection pen = surface.SelectPen(pens[(k / 10) % 4]);
            surface.Polyline(std::span<const Point>(points).subspan(k, 10));
        }
        const Selection colour = surface.SetTextColour(kBlue);
        surface.TextOut(15, 20, "Clipped text");
        const Selection mode = surface.SetBackgroundMode(BackgroundMode::Transparent);
        surface.TextOut(120, 110, "Wgjy 12/21");
        surface.FillRect(Rect{180, 5, 230, 30}, Brush{kRed});
        const Selection mix = surface.SetMixMode(MixMode::Mask);
        const Selection brush = surface.SelectBrush(Brush{RGB(0x80, 0x80, 0x80)});
        const Selection pen = surface.SelectPen(kNullPen);
        const std::array<Point, 3> triangle{Point{100, 0}, Point{239, 80}, Point{60, 159}};
        surface.Polygon(triangle);
    };
    for (const double ratio : {1.0, 1.5, 2.0}) {
        Canvas whole(kWidth, kHeight, kWhite, ratio);
        drawAll(whole.surface);
        const int w = whole.bitmap.Width(), h = whole.bitmap.Height();
        for (int round = 0; round < 6; ++round) {
            std::vector<Rect> rects;
            for (int k = 0; k < 6; ++k) {
                const int x = next(w), y = next(h);
                rects.push_back(Rect{x, y, x + 1 + next(w / 3), y + 1 + next(h / 4)});
            }
            Canvas clipped(kWidth, kHeight, kWhite, ratio);
            {
                const Selection clip = clipped.surface.ClipTo(rects);
                drawAll(clipped.surface);
            }
            int inside = 0, wrong = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool in = std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
                        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                    });
                    inside += in;
                    const Colour want = in ? whole.At(x, y) : kWhite;
                    if (!(clipped.At(x, y) == want) && wrong++ == 0)
                        firstX = x, firstY = y;
                }
            EXPECT_EQ(wrong, 0) << "ratio " << ratio << ", round " << round << ": first at " << firstX << ", "
                                << firstY << " of " << inside << " inside";
        }
        // Released, the clip is gone.
        Canvas after(kWidth, kHeight, kWhite, ratio);
        { const Selection clip = after.surface.ClipTo({}); after.surface.FillRect(Rect{0, 0, 10, 10}, Brush{kRed}); }
        EXPECT_TRUE(after.At(5, 5) == kWhite) << "an empty clip lets nothing through";
        after.surface.FillRect(Rect{0, 0, 10, 10}, Brush{kRed});
        EXPECT_TRUE(after.At(5, 5) == kRed);
    }
}

} // namespace
} // namespace ui
