// The frame's one-pass copy of the packed base map with the night shaded in
// gives the pixels of the copy followed by the masked fill of each night
// polygon.

#include "map/MapTransform.h"
#include "map/MapView.h"
#include "map/NightRegion.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>

namespace {

using ui::RGB;

constexpr std::uint8_t kNightMask = 0x7F;

// A picture of long runs, as a base map is: bands of colour that change
// every few dozen columns and rows, so that packing it pays.
ui::Bitmap PackedPicture(int width, int height, double ratio)
{
    ui::Bitmap bitmap = ui::Bitmap::Create(width, height, ratio);
    ui::DrawingSurface surface(bitmap);
    for (int y = 0; y < height; y += 23)
        for (int x = 0; x < width; x += 37) {
            const auto shade = static_cast<std::uint8_t>((x * 7 + y * 13) % 251);
            surface.FillRect(ui::Rect{x, y, x + 37, y + 23}, ui::Brush{RGB(shade, 255 - shade, 90), false});
        }
    return bitmap.Packed();
}

struct Piece {
    int column; // first device column of the piece
    int width;  // device columns
    int shift;  // logical columns the mapping moves left by
};

// Draws into each piece of the destination: the copy of the map area, then
// the night, either in one pass or as the copy followed by the fills.
void Draw(const ui::Bitmap& destination, const ui::Bitmap& packed, const map::NightRegion& night, int width,
          int height, std::span<const Piece> pieces, bool onePass, int inset)
{
    for (const Piece& piece : pieces) {
        ui::DrawingSurface surface(piece.width == destination.Width() ? destination
                                                                      : destination.Columns(piece.column, piece.width));
        ui::DrawingSurface base(packed);
        map::SetMapTransform(surface, map::MapView{}, width, height);
        map::SetMapTransform(base, map::MapView{}, width, height);
        surface.SetViewportOrg(-piece.shift, 0);
        const ui::Point topLeft = base.DeviceToLogical(ui::Point{inset, inset});
        const ui::Point bottomRight = base.DeviceToLogical(ui::Point{width - inset, height - inset});
        const int w = bottomRight.x - topLeft.x, h = bottomRight.y - topLeft.y;

        std::array<std::span<const map::MapPoint>, 2> polygons;
        for (int k = 0; k < night.polygonCount; ++k)
            polygons[static_cast<std::size_t>(k)] = night.Polygon(k);
        const auto used = std::span(polygons).first(static_cast<std::size_t>(night.polygonCount));
        if (onePass) {
            surface.ShadeCopy(topLeft.x, topLeft.y, w, h, base, topLeft.x, topLeft.y, surface.ShadingOf(used), kNightMask);
        } else {
            const ui::Selection brush =
                surface.SelectBrush(ui::Brush{RGB(kNightMask, kNightMask, kNightMask), false});
            const ui::Selection mix = surface.SetMixMode(ui::MixMode::Mask);
            const ui::Selection pen = surface.SelectPen(ui::kNullPen);
            const ui::Selection fill = surface.SetPolyFillMode(ui::FillMode::Winding);
            surface.BitBlt(topLeft.x, topLeft.y, w, h, base, topLeft.x, topLeft.y, ui::RasterOp::SourceCopy);
            for (const std::span<const map::MapPoint> polygon : used)
                surface.Polygon(polygon);
        }
    }
}

TEST(ShadedCopy, OnePassGivesThePixelsOfTheCopyAndTheFills)
{
    struct Case {
        const char* what;
        int width, height;
        double ratio;
        double sunLongitude, sunDeclination;
        int turn;  // logical columns the frame is turned by; 0 draws it whole
        int inset; // device pixels of the map area left out at each edge
    };
    const Case cases[] = {
        {"solstice, whole", 1280, 800, 1, 0, 23.44, 0, 0},
        {"solstice, turned", 1280, 800, 1, 0, 23.44, 640, 0},
        {"southern winter, seam near the west edge", 1280, 800, 1, 100, -23.44, 3, 0},
        {"equinox, two bands at the edges", 1280, 800, 1, 0, 0, 0, 0},
        {"equinox, one band across the edge, turned", 1280, 800, 1, 90, 0.01, 1277, 0},
        {"equinox, one band, just outside the bands' declination", 977, 613, 1, -135, 0.06, 488, 0},
        {"uneven size, spring", 977, 613, 1, 37.5, 8.2, 311, 0},
        {"small, copy short of the edges", 321, 203, 1, -71, 15, 100, 5},
        {"pixel ratio 2, solstice, turned", 640, 400, 2, 45, 23.44, 320, 0},
        {"pixel ratio 2, equinox bands", 640, 400, 2, 180, 0, 17, 0},
        {"pixel ratio 1.5", 801, 501, 1.5, -20, -11, 0, 3},
    };
    for (const Case& c : cases) {
        const ui::Bitmap packed = PackedPicture(c.width, c.height, c.ratio);
        ASSERT_TRUE(packed.IsPacked()) << c.what;
        map::NightRegion night;
        map::ComputeNightRegion(c.sunLongitude, c.sunDeclination, night);
        const int deviceWidth = packed.Width();
        const int deviceTurn = static_cast<int>(std::lround(c.turn * c.ratio));
        std::array<Piece, 2> turned{Piece{deviceWidth - deviceTurn, deviceTurn, 0},
                                    Piece{0, deviceWidth - deviceTurn, c.turn}};
        const std::span<const Piece> pieces =
            c.turn == 0 ? std::span<const Piece>(&turned[1], 1) : std::span<const Piece>(turned);

        ui::Bitmap expected = ui::Bitmap::Create(c.width, c.height, c.ratio);
        ui::Bitmap actual = ui::Bitmap::Create(c.width, c.height, c.ratio);
        for (ui::Bitmap* bitmap : {&expected, &actual})
            ui::DrawingSurface(*bitmap).FillRect(ui::Rect{0, 0, c.width, c.height},
                                                 ui::Brush{RGB(255, 0, 255), false});
        Draw(expected, packed, night, c.width, c.height, pieces, false, c.inset);
        Draw(actual, packed, night, c.width, c.height, pieces, true, c.inset);

        int differing = 0, firstX = -1, firstY = -1, shaded = 0;
        for (int y = 0; y < expected.Height(); ++y)
            for (int x = 0; x < expected.Width(); ++x) {
                const ui::Colour want = expected.PixelAt(x, y);
                shaded += want.red <= kNightMask && want.green <= kNightMask;
                if (!(want == actual.PixelAt(x, y)) && differing++ == 0)
                    firstX = x, firstY = y;
            }
        EXPECT_EQ(differing, 0) << c.what << ": first at " << firstX << ", " << firstY;
        EXPECT_GT(shaded, 0) << c.what << ": no night drawn";
    }
}

} // namespace
