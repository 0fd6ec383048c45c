// The title: two lines at the bottom right of the turned map, drawn a second
// time at the other end of the frame when the seam would cut it.
#include "map/MapTransform.h"
#include "map/MapView.h"
#include "map/Title.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using map::TitleSecondPassX;

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

TEST(TitlePlacementTest, SecondPassOnlyWhenTheFirstWordLeavesTheView)
{
    // "X" 300 map units wide and the first word 1500: the word spans
    // x0 − 1800 … x0 − 300.
    const map::MapView view;
    struct Case {
        const char* what;
        int x0;
        int expected;
    };
    const Case cases[] = {
        {"middle of the map", 0, 0},
        // The word's west end exactly on the view's west edge needs no
        // second pass; one unit further west moves it a view width east.
        {"west end on the edge", -14200, -14200},
        {"west end past the edge", -14201, 17799},
        // The seam of 21 March at noon: wholly west of the view.
        {"seam of 21 March noon", -15826, 16174},
        // Likewise at the east edge, moving a view width west.
        {"east end on the edge", 16300, 16300},
        {"east end past the edge", 16301, -15699},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleSecondPassX(c.x0, 300, 1500, view), c.expected) << c.what;
}

TEST(TitlePlacementTest, TwoLinesEndingOneMarginLeftOfTheSeamOnTheBottomEdge)
{
    const map::TitlePlacement place = map::PlaceTitle(-15826, 300, 400, map::MapView{});
    EXPECT_EQ(place.right, -16126);
    EXPECT_EQ(place.secondBottom, -14577);
    EXPECT_EQ(place.firstBottom, -14177);
}

// A 1280 × 800 frame with the map transform, filled with one colour, so that
// any other pixel is the title's ink.
class TitleDrawingTest : public ::testing::Test {
protected:
    static constexpr ui::Colour kMapColour = ui::RGB(0, 0, 64);

    TitleDrawingTest() : surface_(ui::Bitmap::Create(kWidth, kHeight))
    {
        map::SetMapTransform(surface_, view_, kWidth, kHeight);
        surface_.FillRect(ui::Rect{-16000, 15111, 16001, -14578}, ui::Brush{kMapColour, false});
        inputs_.View = view_;
    }

    // The ink's bounding box in pixels, empty when there is none.
    struct Box {
        int left = kWidth, right = -1, top = kHeight, bottom = -1;
        bool Empty() const { return right < left; }
    };
    Box Ink(int fromColumn, int toColumn) const
    {
        Box box;
        for (int y = 0; y < kHeight; ++y)
            for (int x = fromColumn; x < toColumn; ++x)
                if (surface_.SelectedBitmap().PixelAt(x, y) != kMapColour) {
                    box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                }
        return box;
    }

    // The title font's line height in pixels, as the routine makes it.
    double TitleLineHeightPixels()
    {
        const int hX = surface_.GetTextExtent("X").cy;
        const ui::Selection font = surface_.SelectFont(ui::Font{static_cast<int>(std::trunc(hX * 0.6)), 0, {}});
        return surface_.GetTextExtent("Orla").cy * kHeight / 29689.0;
    }

    map::MapView view_;
    ui::DrawingSurface surface_;
    map::TitleInputs inputs_;
};

TEST_F(TitleDrawingTest, StandsOnTheBottomEdgeInASmallerFont)
{
    const double lineHeight = TitleLineHeightPixels();
    map::DrawTitle(surface_, 0, inputs_);
    const Box ink = Ink(0, kWidth);
    ASSERT_FALSE(ink.Empty());
    // Right-aligned just west of the seam at x 0, the middle of the frame.
    EXPECT_LT(ink.right, kWidth / 2);
    EXPECT_GT(ink.right, kWidth / 2 - 20);
    // Two lines of the title font, the second down on the view's bottom edge.
    const int bottomRow = surface_.LogicalToDevice(ui::Point{0, view_.bottom}).y;
    EXPECT_LE(ink.bottom, bottomRow);
    EXPECT_GE(ink.bottom, bottomRow - lineHeight / 2);
    EXPECT_GE(ink.top, bottomRow - 2 * lineHeight - 1);
    EXPECT_LT(ink.top, bottomRow - lineHeight);
}

TEST_F(TitleDrawingTest, ASeamAtTheWestEdgeMovesTheWholeTitleToTheEastEnd)
{
    map::DrawTitle(surface_, -15826, inputs_);
    EXPECT_TRUE(Ink(0, 100).Empty());
    const Box east = Ink(kWidth - 100, kWidth);
    ASSERT_FALSE(east.Empty());
    EXPECT_LT(east.right, kWidth - 1);
}

TEST_F(TitleDrawingTest, ASeamThroughTheTitleDrawsBothParts)
{
    // The first word's right end lies a few pixels inside the west edge.
    const int marginWidth = surface_.GetTextExtent("X").cx;
    map::DrawTitle(surface_, -16000 + marginWidth / 2 + 200, inputs_);
    EXPECT_FALSE(Ink(0, 40).Empty());
    const Box east = Ink(kWidth - 100, kWidth);
    ASSERT_FALSE(east.Empty());
    EXPECT_GE(east.right, kWidth - 5);
}

} // namespace
