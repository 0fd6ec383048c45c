// One paint of the map: the cached base map, the night shading, the turn,
// and what happens when the bitmaps or the memory cannot be had.
#include "map/CityMarks.h"
#include "map/CityMarksPaint.h"
#include "map/Dateline.h"
#include "map/FramePaint.h"
#include "map/MapTransform.h"
#include "map/MapUnits.h"
#include "map/MapView.h"
#include "map/Seam.h"
#include "map/TwilightRegion.h"
#include "tests/map/GeoBytes.h"
#include "tests/map/SunTableBytes.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/system/SystemClock.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/Cursor.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using ui::RGB;

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kZoneGreenwich = 19;
constexpr ui::Colour kUntouched = RGB(255, 0, 255);
constexpr std::uint64_t kKilobyte = 1024;

// Land in a band from 20° N to 50° N all round the globe, the rest sea.
constexpr std::int16_t kLandSouth = 3555;
constexpr std::int16_t kLandNorth = 8889;
constexpr std::int16_t kLandY = 6000;
constexpr std::int16_t kSeaY = -6000;

// Cities at both edges of the seam at noon on 21 March (the seam at
// 178.05° W), at both edges of the frame (180°), where the marks are drawn
// again one frame width round, and in mid-map.
const std::vector<map::CityPlace> kCitiesAtTheEdges{
    {"East of the seam", -177.5, -10}, {"West of the seam", -178.6, -20}, {"Suva", 178.4, -18.1},
    {"On the meridian", 179.95, 5},    {"Quito", -78.5, -0.2},            {"Perth", 115.9, -31.95},
    {"Beside Perth", 118, -30},
};

class FramePaintTest : public ::testing::Test {
protected:
    FramePaintTest() : window_(ui::Bitmap::Create(kWidth, kHeight)), clock_(1993, 3, 21, 12, 0, 0)
    {
        inputs_.ClientSize = ui::Size{kWidth, kHeight};
        inputs_.Geo.MapRes = maptest::GeoBytes()
                                 .Record({{-16000, kLandSouth}, {16000, kLandSouth}, {16000, kLandNorth},
                                          {-16000, kLandNorth}})
                                 .Terminator()
                                 .Resource();
        inputs_.SunRes = maptest::TellingSunTable().Resource();
        inputs_.Clock = &clock_;
        inputs_.TimeZone = kZoneGreenwich;
        inputs_.FreeMemoryBytes = [this] {
            ++memoryChecks_;
            return freeBytes_;
        };
        inputs_.ShowWaitCursor = [this] {
            ++cursorShown_;
            return ui::Selection([this] { ++cursorRestored_; });
        };
        FillWindow(kUntouched);
    }
    ~FramePaintTest() override
    {
        ui::SimulateBitmapFailure(false);
        ui::SetFreeSpaceForTesting(std::nullopt);
    }

    void At(int month, int day, int hour, int minute = 0) { clock_ = ui::FixedClock(1993, month, day, hour, minute, 0); }

    map::FramePaintOutcome Paint() { return map::PaintFrame(inputs_, cache_, window_); }

    void FillWindow(ui::Colour colour)
    {
        ui::DrawingSurface plain(window_.SelectedBitmap());
        plain.FillRect(ui::Rect{0, 0, kWidth, kHeight}, ui::Brush{colour, false});
    }

    int MapHeight() const { return kHeight - inputs_.ClockStripHeight; }

    // The client area, clock strip and city marks of a case of the tables below.
    void UseCase(int width, int height, int stripHeight, bool cities)
    {
        inputs_.ClientSize = ui::Size{width, height};
        inputs_.ClockStripHeight = stripHeight;
        inputs_.Look.ShowCities = cities;
        inputs_.Cities = cities ? kCitiesAtTheEdges : std::vector<map::CityPlace>{};
    }

    // The pixel column of the frame at a map x, through the map transform.
    int FrameColumn(double mapX) const
    {
        const map::MapMapping mapping = map::MapMappingFor(map::MapView{}, kWidth, MapHeight());
        return static_cast<int>(std::floor(map::MapToAreaF(mapping, ui::PointF{mapX, 0}).x));
    }
    int FrameRow(double mapY) const
    {
        const map::MapMapping mapping = map::MapMappingFor(map::MapView{}, kWidth, MapHeight());
        return static_cast<int>(std::floor(map::MapToAreaF(mapping, ui::PointF{0, mapY}).y));
    }
    // The column of the seam's edge: the nearest pixel edge to its mapped x.
    int SeamColumn() const
    {
        const map::MapMapping mapping = map::MapMappingFor(map::MapView{}, kWidth, MapHeight());
        const double x = map::MapToAreaF(mapping, ui::PointF{double(map::SeamX(cache_.SunLongitude)), 0}).x;
        return static_cast<int>(std::floor(x + 0.5));
    }
    // Where frame column c shows in the window: turned left by the seam's column.
    int WindowColumn(int frameColumn) const { return ((frameColumn - SeamColumn()) % kWidth + kWidth) % kWidth; }

    // The window's pixel that shows the map point (x, y).
    ui::Colour WindowAt(double mapX, double mapY) const
    {
        return window_.SelectedBitmap().PixelAt(WindowColumn(FrameColumn(mapX)), FrameRow(mapY));
    }

    int CountInWindow(ui::Colour colour, int fromRow, int toRow) const
    {
        int count = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < kWidth; ++x)
                count += window_.SelectedBitmap().PixelAt(x, y) == colour;
        return count;
    }

    // The red channel of the window's bottom right corner, cut to the box
    // around everything that is not dark: the title's ink on land, sea or
    // night, all of which have no red.
    std::vector<std::vector<int>> TitleInk() const
    {
        const int top = MapHeight() - 80, left = kWidth - 250;
        int x0 = kWidth, x1 = -1, y0 = kHeight, y1 = -1;
        for (int y = top; y < MapHeight(); ++y)
            for (int x = left; x < kWidth; ++x)
                if (window_.SelectedBitmap().PixelAt(x, y).red > 0)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        std::vector<std::vector<int>> ink;
        for (int y = y0; y <= y1; ++y) {
            ink.emplace_back();
            for (int x = x0; x <= x1; ++x)
                ink.back().push_back(window_.SelectedBitmap().PixelAt(x, y).red);
        }
        return ink;
    }

    ui::DrawingSurface window_;
    ui::FixedClock clock_;
    map::FramePaintInputs inputs_;
    map::FramePaintCache cache_;
    std::uint64_t freeBytes_ = 64 * kKilobyte * kKilobyte;
    int memoryChecks_ = 0;
    int cursorShown_ = 0;
    int cursorRestored_ = 0;
};

struct NightColourCase {
    std::uint8_t nightMask;
    ui::Colour nightSea;
    ui::Colour nightLand;
};

void PrintTo(const NightColourCase& c, std::ostream* out) { *out << "mask " << int(c.nightMask); }

class NightColourTest : public FramePaintTest, public ::testing::WithParamInterface<NightColourCase> {};

TEST_P(NightColourTest, NightIsTheDayColourAndTheMask)
{
    inputs_.Look.NightMask = GetParam().nightMask;
    // 21 March at noon: day from −88.05° to 91.95°, night at both map edges.
    ASSERT_TRUE(Paint().painted);
    EXPECT_EQ(WindowAt(0, kSeaY), RGB(0, 0, 192));
    EXPECT_EQ(WindowAt(0, kLandY), RGB(0, 192, 0));
    for (const double x : {-12000.0, 12000.0}) {
        EXPECT_EQ(WindowAt(x, kSeaY), GetParam().nightSea) << x;
        EXPECT_EQ(WindowAt(x, kLandY), GetParam().nightLand) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, NightColourTest,
                         ::testing::Values(
                             // The default mask: 192 AND 65 is 64.
                             NightColourCase{65, RGB(0, 0, 64), RGB(0, 64, 0)},
                             // All bits set leave the night as bright as the day.
                             NightColourCase{255, RGB(0, 0, 192), RGB(0, 192, 0)},
                             // No bits set make it black.
                             NightColourCase{0, RGB(0, 0, 0), RGB(0, 0, 0)}));

TEST_F(FramePaintTest, NightLiesWhereTheSunIsDown)
{
    struct Case {
        const char* what;
        int month, day, hour;
        double x, y;
        bool night;
    };
    const Case cases[] = {
        // 21 March at noon: the western band ends at −7826, the eastern starts at 8173.
        {"March noon, west of the west edge", 3, 21, 12, -7950, kSeaY, true},
        {"March noon, east of the west edge", 3, 21, 12, -7700, kSeaY, false},
        {"March noon, west of the east edge", 3, 21, 12, 8050, kSeaY, false},
        {"March noon, east of the east edge", 3, 21, 12, 8300, kSeaY, true},
        // At midnight one band from −7826 to 8173.
        {"March midnight, Greenwich", 3, 21, 0, 0, kSeaY, true},
        {"March midnight, inside the east edge", 3, 21, 0, 8050, kSeaY, true},
        {"March midnight, outside the east edge", 3, 21, 0, 8300, kSeaY, false},
        // 21 June: night below the curve, which reaches −66.5° under the sun.
        {"June noon, south of the polar circle", 6, 21, 12, 0, -14000, true},
        {"June noon, north of the polar circle", 6, 21, 12, 0, -10000, false},
        {"June noon, far east, north of the curve", 6, 21, 12, 15500, 14000, false},
        {"June noon, far east, south of the curve", 6, 21, 12, 15500, 10000, true},
        // 21 December: the same mirrored, night above the curve.
        {"December noon, north of the polar circle", 12, 21, 12, 0, 14000, true},
        {"December noon, south of the polar circle", 12, 21, 12, 0, 10000, false},
        {"December noon, far east, south of the curve", 12, 21, 12, 15500, -14000, false},
        {"December noon, far east, north of the curve", 12, 21, 12, 15500, -10000, true},
    };
    inputs_.Geo.MapRes = nullptr; // all sea
    for (const Case& c : cases) {
        At(c.month, c.day, c.hour);
        ASSERT_TRUE(Paint().painted) << c.what;
        EXPECT_EQ(WindowAt(c.x, c.y), c.night ? RGB(0, 0, 64) : RGB(0, 0, 192)) << c.what;
    }
}

TEST_F(FramePaintTest, TheSunPositionOfTheFrameIsKept)
{
    ASSERT_TRUE(Paint().painted);
    EXPECT_NEAR(cache_.SunLongitude, 1.95, 1e-6);
    EXPECT_EQ(cache_.SunDeclination, 0.0);
    At(6, 21, 12);
    ASSERT_TRUE(Paint().painted);
    EXPECT_NEAR(cache_.SunLongitude, 0.35, 1e-6);
    EXPECT_NEAR(cache_.SunDeclination, 23.5, 1e-6);
}

TEST_F(FramePaintTest, EachFrameColumnLandsAtItsTurnedWindowColumn)
{
    // A night mask of 255 leaves the night as it is, so the frame is the base
    // map down to the title's rows, and each of its columns must turn up
    // whole at its turned place in the window.
    inputs_.Look.NightMask = 255;
    const int aboveTitle = kHeight * 3 / 4;
    // The seams of 21 March at noon (−15826) and at midnight (173).
    for (const int hour : {12, 0}) {
        At(3, 21, hour);
        ASSERT_TRUE(Paint().painted) << hour;
        ASSERT_EQ(map::SeamX(cache_.SunLongitude), hour == 12 ? -15826 : 173);
        int mismatches = 0;
        for (int y = 0; y < aboveTitle; y += 7)
            for (int c = 0; c < kWidth; ++c)
                mismatches += window_.SelectedBitmap().PixelAt(WindowColumn(c), y) !=
                              cache_.BaseBitmap.PixelAt(c, y);
        EXPECT_EQ(mismatches, 0) << hour;
    }
}

TEST_F(FramePaintTest, TheClockStripIsNeverDrawnAndTheBitmapsCoverTheWholeClientArea)
{
    inputs_.ClockStripHeight = 60;
    ASSERT_TRUE(Paint().painted);
    EXPECT_EQ(CountInWindow(kUntouched, kHeight - 60, kHeight), kWidth * 60);
    EXPECT_EQ(CountInWindow(kUntouched, kHeight - 61, kHeight - 60), 0);
    EXPECT_EQ(cache_.BaseBitmap.Width(), kWidth);
    EXPECT_EQ(cache_.BaseBitmap.Height(), kHeight);
}

TEST_F(FramePaintTest, ARepaintWithTheBaseMapValidReusesItsBitmapsAndNeverWaits)
{
    const map::FramePaintOutcome first = Paint();
    EXPECT_TRUE(first.painted);
    EXPECT_FALSE(first.failed);
    EXPECT_TRUE(cache_.BaseMapValid);
    EXPECT_EQ(cursorShown_, 1);
    EXPECT_EQ(cursorRestored_, 1);
    EXPECT_EQ(memoryChecks_, 1);
    const ui::Bitmap base = cache_.BaseBitmap;
    const ui::Colour land = WindowAt(0, kLandY);

    // Without its geodata the repaint still shows the land: it comes from
    // the cached base map.
    inputs_.Geo = map::GeoData{};
    FillWindow(kUntouched);
    const map::FramePaintOutcome second = Paint();
    EXPECT_TRUE(second.painted);
    EXPECT_FALSE(second.failed);
    EXPECT_TRUE(cache_.BaseBitmap.SharesPixelsWith(base));
    EXPECT_EQ(cursorShown_, 1);
    EXPECT_EQ(memoryChecks_, 1);
    EXPECT_EQ(WindowAt(0, kLandY), land);
    EXPECT_EQ(CountInWindow(kUntouched, 0, kHeight), 0);
}

TEST_F(FramePaintTest, ARebuildWhenTheBaseMapIsStaleMakesNewBitmaps)
{
    ASSERT_TRUE(Paint().painted);
    const ui::Bitmap base = cache_.BaseBitmap;
    cache_.BaseMapValid = false;
    ASSERT_TRUE(Paint().painted);
    EXPECT_FALSE(cache_.BaseBitmap.SharesPixelsWith(base));
    EXPECT_EQ(cursorShown_, 2);
    EXPECT_EQ(memoryChecks_, 2);
}

TEST_F(FramePaintTest, AValidFlagWithoutBitmapsRebuilds)
{
    cache_.BaseMapValid = true;
    EXPECT_TRUE(Paint().painted);
    EXPECT_FALSE(cache_.BaseBitmap.IsNull());
    EXPECT_EQ(cursorShown_, 1);
}

TEST_F(FramePaintTest, NoBitmapLeavesTheWindowAsItWasAndTheNextPaintTriesAgain)
{
    ui::SimulateBitmapFailure(true);
    const map::FramePaintOutcome failed = Paint();
    EXPECT_TRUE(failed.failed);
    EXPECT_FALSE(failed.painted);
    EXPECT_FALSE(cache_.BaseMapValid);
    EXPECT_EQ(CountInWindow(kUntouched, 0, kHeight), kWidth * kHeight);
    // The wait cursor went away again.
    EXPECT_EQ(cursorShown_, 1);
    EXPECT_EQ(cursorRestored_, 1);

    ui::SimulateBitmapFailure(false);
    const map::FramePaintOutcome retried = Paint();
    EXPECT_FALSE(retried.failed);
    EXPECT_TRUE(retried.painted);
    EXPECT_TRUE(cache_.BaseMapValid);
    EXPECT_EQ(cursorShown_, 2);
    EXPECT_EQ(CountInWindow(kUntouched, 0, kHeight), 0);
}

TEST_F(FramePaintTest, FreeMemoryBelowTheFloorFailsTheRebuild)
{
    inputs_.LowMemoryKB = 75;
    // 1023 bytes short of 75 KB is 74 KB: too little.
    freeBytes_ = 75 * kKilobyte - 1;
    const map::FramePaintOutcome failed = Paint();
    EXPECT_TRUE(failed.failed);
    EXPECT_FALSE(failed.painted);
    EXPECT_FALSE(cache_.BaseMapValid);
    EXPECT_EQ(CountInWindow(kUntouched, 0, kHeight), kWidth * kHeight);
    // The bitmap that was made stays until the next rebuild replaces them.
    EXPECT_FALSE(cache_.BaseBitmap.IsNull());
    const ui::Bitmap stale = cache_.BaseBitmap;

    // Exactly 75 KB is enough.
    freeBytes_ = 75 * kKilobyte;
    const map::FramePaintOutcome retried = Paint();
    EXPECT_TRUE(retried.painted);
    EXPECT_FALSE(retried.failed);
    EXPECT_TRUE(cache_.BaseMapValid);
    EXPECT_FALSE(cache_.BaseBitmap.SharesPixelsWith(stale));
    EXPECT_EQ(memoryChecks_, 2);
}

TEST_F(FramePaintTest, FreeMemoryIsOnlyCheckedOnARebuild)
{
    ASSERT_TRUE(Paint().painted);
    freeBytes_ = 0;
    EXPECT_TRUE(Paint().painted);
    EXPECT_EQ(memoryChecks_, 1);
}

TEST_F(FramePaintTest, LeftAtTheirDefaultsTheQueriesAreTheSystemsOwn)
{
    map::FramePaintInputs defaults;
    inputs_.FreeMemoryBytes = defaults.FreeMemoryBytes;
    inputs_.ShowWaitCursor = defaults.ShowWaitCursor;
    inputs_.LowMemoryKB = 75;
    const int shown = ui::WaitCursorShownCount();

    ui::SetFreeSpaceForTesting(75 * kKilobyte - 1);
    EXPECT_TRUE(Paint().failed);
    EXPECT_EQ(ui::WaitCursorShownCount(), shown + 1);
    EXPECT_FALSE(ui::IsWaitCursorShowing());

    ui::SetFreeSpaceForTesting(75 * kKilobyte);
    EXPECT_TRUE(Paint().painted);
    EXPECT_TRUE(Paint().painted);
    EXPECT_EQ(ui::WaitCursorShownCount(), shown + 2);
}

TEST_F(FramePaintTest, TheTitleCutByTheSeamMeetsWholeInTheWindow)
{
    // At 06:00 UTC the seam (−7826) is far from the title; at noon (−15826)
    // the title lies across the frame's west edge and is drawn in two passes.
    At(3, 21, 6);
    ASSERT_TRUE(Paint().painted);
    const auto whole = TitleInk();
    ASSERT_FALSE(whole.empty());
    At(3, 21, 12);
    ASSERT_TRUE(Paint().painted);
    EXPECT_EQ(TitleInk(), whole);
}

TEST_F(FramePaintTest, TheDatelineNeedsItsSwitchAndFeaturesButTheTitleIsAlwaysThere)
{
    inputs_.Geo.DatelineRes = maptest::GeoBytes().Record({{-15333, 5000}, {-15333, -5000}}).Terminator().Resource();
    struct Case {
        const char* what;
        bool showDateline, noFeatures, line;
    };
    const Case cases[] = {
        {"shown", true, false, true},
        {"switched off", false, false, false},
        {"no features", true, true, false},
    };
    At(3, 21, 0);
    for (const Case& c : cases) {
        inputs_.Look.ShowDateline = c.showDateline;
        inputs_.Look.NoFeatures = c.noFeatures;
        cache_.BaseMapValid = false;
        ASSERT_TRUE(Paint().painted) << c.what;
        const int column = WindowColumn(FrameColumn(-15333));
        int red = 0;
        for (int x = column - 2; x <= column + 2; ++x)
            red += window_.SelectedBitmap().PixelAt(x, FrameRow(0)) == map::kDatelineColour;
        EXPECT_EQ(red > 0, c.line) << c.what;
        EXPECT_FALSE(TitleInk().empty()) << c.what;
    }
}

TEST_F(FramePaintTest, AMapAreaWithoutPixelsIsNotPainted)
{
    struct Case {
        const char* what;
        ui::Size client;
        int strip;
    };
    const Case cases[] = {
        {"minimised", {0, 0}, 0},
        {"no width", {0, kHeight}, 0},
        {"strip as tall as the client area", {kWidth, kHeight}, kHeight},
        {"strip taller than the client area", {kWidth, kHeight}, kHeight + 5},
    };
    for (const Case& c : cases) {
        inputs_.ClientSize = c.client;
        inputs_.ClockStripHeight = c.strip;
        const map::FramePaintOutcome outcome = Paint();
        EXPECT_FALSE(outcome.failed) << c.what;
        EXPECT_FALSE(outcome.painted) << c.what;
        EXPECT_FALSE(cache_.BaseMapValid) << c.what;
    }
    EXPECT_EQ(cursorShown_, 0);
    EXPECT_EQ(CountInWindow(kUntouched, 0, kHeight), kWidth * kHeight);
}

TEST_F(FramePaintTest, MissingClockSunTableAndQueriesStillGiveAFrame)
{
    inputs_.Clock = nullptr;
    inputs_.SunRes = nullptr;
    inputs_.Intl = nullptr;
    inputs_.FreeMemoryBytes = nullptr;
    inputs_.ShowWaitCursor = nullptr;
    inputs_.Look.ShowDateline = true;
    EXPECT_TRUE(Paint().painted);
    // Midnight UTC with the equinox sun: the night is the band around Greenwich.
    EXPECT_EQ(WindowAt(0, kSeaY), RGB(0, 0, 64));
}

// The frame drawn turned, each side where it ends up, against the frame
// drawn whole and turned afterwards: the same pixels at seams near either
// edge of the frame and in its middle, with the title cut by the seam and
// drawn in two passes, date line labels beside the seam, date line strokes
// across it, sizes that do not divide the map evenly, a clock strip, and
// pixel ratios where the turn is or is not a whole number of logical pixels.
TEST_F(FramePaintTest, DrawingTurnedGivesThePixelsOfTurningAfterwards)
{
    // Slanting strokes in the frame's west and east halves, and strokes that
    // zigzag along its edges; a paint whose seam one of them crosses draws
    // the frame whole and then turns it.
    const ui::ResourceHandle inner = maptest::GeoBytes()
                                         .Record({{-9000, 6000}, {-5000, -2000}, {-2000, 3000}})
                                         .Record({{4000, -7000}, {9000, 7000}})
                                         .Terminator()
                                         .Resource();
    const ui::ResourceHandle withEdges = maptest::GeoBytes()
                                             .Record({{-9000, 6000}, {-5000, -2000}, {-2000, 3000}})
                                             .Record({{4000, -7000}, {9000, 7000}})
                                             .Record({{-16000, 7000}, {-15900, 2000}, {-15950, -3000}, {-15800, -8000}})
                                             .Record({{15850, 8000}, {15999, 0}, {15900, -8000}})
                                             .Terminator()
                                             .Resource();
    inputs_.Look.ShowDateline = true;
    struct Case {
        const char* what;
        int width, height;
        double ratio;
        int month, day, hour, minute;
        int stripHeight;
        bool cityBackground;
        bool edgeStrokes;
        bool cities = false;
    };
    const Case cases[] = {
        {"noon: the title across the seam, labels beside it", 1280, 800, 1, 3, 21, 12, 0, 0, false, false},
        {"noon, cities at both edges of the seam", 1280, 800, 1, 3, 21, 12, 0, 0, false, false, true},
        {"midnight at Greenwich, cities across the map's edges, on boxes", 1280, 800, 1, 6, 21, 0, 0, 0, true, false,
         true},
        {"pixel ratio 2, cities", 640, 400, 2, 6, 21, 0, 3, 0, false, true, true},
        {"pixel ratio 1.5, cities", 801, 501, 1.5, 6, 21, 23, 50, 0, true, false, true},
        {"noon, strokes across the seam", 1280, 800, 1, 3, 21, 12, 0, 0, false, true},
        {"seam a few columns from the west edge", 1280, 800, 1, 3, 21, 11, 57, 0, false, false},
        {"seam a few columns from the east edge", 1280, 800, 1, 3, 21, 12, 5, 0, true, false},
        {"seam mid-frame, labels on boxes", 1280, 800, 1, 6, 21, 0, 0, 0, true, true},
        {"morning, a clock strip below", 1280, 800, 1, 12, 21, 6, 30, 48, false, true},
        {"uneven size, evening", 977, 613, 1, 9, 1, 18, 20, 0, false, true},
        {"uneven size, the title across the seam", 977, 613, 1, 9, 1, 12, 1, 31, true, false},
        {"small window", 321, 203, 1, 1, 5, 23, 59, 0, false, true},
        {"pixel ratio 2, noon", 640, 400, 2, 3, 21, 12, 0, 0, false, false},
        {"pixel ratio 2, afternoon", 640, 400, 2, 6, 21, 15, 7, 0, true, true},
        {"pixel ratio 1.5", 801, 501, 1.5, 3, 21, 12, 2, 0, false, false},
        {"pixel ratio 1.5, night", 801, 501, 1.5, 6, 21, 21, 13, 0, false, true},
    };
    for (const Case& c : cases) {
        UseCase(c.width, c.height, c.stripHeight, c.cities);
        inputs_.Look.CityBackground = c.cityBackground;
        inputs_.Geo.DatelineRes = c.edgeStrokes ? withEdges : inner;
        clock_ = ui::FixedClock(1993, c.month, c.day, c.hour, c.minute, 0);
        ui::DrawingSurface turned(ui::Bitmap::Create(c.width, c.height, c.ratio));
        ui::DrawingSurface afterwards(ui::Bitmap::Create(c.width, c.height, c.ratio));
        map::FramePaintCache turnedCache, afterwardsCache;
        inputs_.TurnAfterComposing = false;
        ASSERT_TRUE(map::PaintFrame(inputs_, turnedCache, turned).painted) << c.what;
        inputs_.TurnAfterComposing = true;
        ASSERT_TRUE(map::PaintFrame(inputs_, afterwardsCache, afterwards).painted) << c.what;

        const ui::Bitmap& a = turned.SelectedBitmap();
        const ui::Bitmap& b = afterwards.SelectedBitmap();
        ASSERT_EQ(a.Width(), b.Width()) << c.what;
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (!(a.PixelAt(x, y) == b.PixelAt(x, y)) && differing++ == 0)
                    firstX = x, firstY = y;
        EXPECT_EQ(differing, 0) << c.what << ": first at " << firstX << ", " << firstY;
    }
}

} // namespace

namespace {

// Where two images of the same size differ; (-1, -1) when they do not.
ui::Point FirstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (p[x] != q[x])
                return ui::Point{x, y};
    }
    return ui::Point{-1, -1};
}

// The first pixel that differs between two images and lies in none of the rectangles.
ui::Point DifferenceOutside(const QImage& a, const QImage& b, const std::vector<ui::Rect>& rects)
{
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (p[x] != q[x] && std::none_of(rects.begin(), rects.end(), [&](const ui::Rect& r) {
                    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                }))
                return ui::Point{x, y};
    }
    return ui::Point{-1, -1};
}

// Strokes that zigzag along the frame's west and east edges, where the seam
// lies at noon on 21 March, after a slanting one in the west half if asked.
ui::ResourceHandle StrokesAlongTheEdges(bool slantingStroke)
{
    maptest::GeoBytes bytes;
    if (slantingStroke)
        bytes.Record({{-9000, 6000}, {-5000, -2000}, {-2000, 3000}});
    return bytes.Record({{-16000, 7000}, {-15900, 2000}, {-15950, -3000}, {-15800, -8000}})
        .Record({{15850, 8000}, {15999, 0}, {15900, -8000}})
        .Terminator()
        .Resource();
}

} // namespace

// Tick after tick, a frame that rewrites only what changed since the last
// one gives the pixels of a frame drawn whole, and says where it wrote: the
// night's edges creeping on, the turn moving a column, the labels and the
// title drawn over the map, a clock strip, a pixel ratio of 2, and one of
// 1.5 (where most frames are drawn whole).
TEST_F(FramePaintTest, AFrameRedrawnWhereItChangedEqualsOneDrawnWhole)
{
    // A line that winds from north to south, as the date line does, in the
    // middle of the map or at its edges (where the seam is at noon).
    inputs_.Look.ShowDateline = true;
    const ui::ResourceHandle middleLine = maptest::GeoBytes()
                                              .Record({{4000, 14000}, {4400, 9000}, {3700, 4000}, {4100, -2000},
                                                       {3900, -8000}, {4200, -14000}})
                                              .Terminator()
                                              .Resource();
    const ui::ResourceHandle edgeLines = StrokesAlongTheEdges(false);
    struct Case {
        const char* what;
        int width, height;
        double ratio;
        int month, day, hour, minute;
        int stripHeight;
        int leastRedrawnWhereChanged; // frames; the others are drawn whole
        bool linesAtEdges = false;
        bool twilight = false;
        bool cities = false;
    };
    // Where the turn moves, the frame is drawn whole, and at a pixel ratio of
    // 2 also at a turn of an odd number of device columns; in the second and
    // third case the night's edge crosses the line, which is drawn again; in
    // the last the frames with lines across the seam are drawn whole and
    // turned, and the night is rewritten in pieces.
    constexpr int kTicks = 24;
    const Case cases[] = {
        {"equinox, noon", 1280, 800, 1, 3, 21, 11, 55, 0, kTicks / 2},
        {"solstice, midnight at Greenwich, a clock strip", 977, 613, 1, 6, 21, 23, 58, 31, kTicks / 2},
        {"winter evening, pixel ratio 2", 640, 400, 2, 12, 21, 19, 0, 0, kTicks / 4},
        {"pixel ratio 1.5", 801, 501, 1.5, 9, 1, 12, 0, 0, 0},
        {"noon, lines across the seam", 1280, 800, 1, 3, 21, 11, 58, 0, kTicks / 2, true},
        {"twilight, solstice morning", 1280, 800, 1, 6, 21, 5, 58, 0, kTicks / 2, false, true},
        {"twilight, equinox, pixel ratio 2", 640, 400, 2, 3, 21, 18, 0, 0, kTicks / 4, false, true},
        // A dot held inside the window's edge moves with the seam, a pixel
        // at other ticks than those where the turn does, and such a frame
        // is drawn whole.
        {"cities, noon, at both edges of the seam", 1280, 800, 1, 3, 21, 11, 55, 0, kTicks / 3, false, false, true},
        {"cities across the map's edges, midnight at Greenwich, a clock strip", 977, 613, 1, 6, 21, 23, 58, 31,
         kTicks / 2, false, false, true},
        {"cities, twilight, pixel ratio 2", 640, 400, 2, 6, 21, 23, 54, 0, kTicks / 4, false, true, true},
    };
    constexpr int kTickSeconds = 15;
    for (const Case& c : cases) {
        UseCase(c.width, c.height, c.stripHeight, c.cities);
        inputs_.Geo.DatelineRes = c.linesAtEdges ? edgeLines : middleLine;
        inputs_.Look.Twilight = c.twilight;
        ui::DrawingSurface window(ui::Bitmap::Create(c.width, c.height, c.ratio));
        map::FramePaintCache cache;
        int partial = 0;
        for (int tick = 0; tick < kTicks; ++tick) {
            const int seconds = tick * kTickSeconds;
            clock_ = ui::FixedClock(1993, c.month, c.day, c.hour, c.minute + seconds / 60, seconds % 60);
            const QImage before = window.SelectedBitmap().Image().copy();
            const map::FramePaintOutcome outcome = map::PaintFrame(inputs_, cache, window);
            ASSERT_TRUE(outcome.painted) << c.what;

            ui::DrawingSurface whole(ui::Bitmap::Create(c.width, c.height, c.ratio));
            map::FramePaintCache wholeCache;
            const map::FramePaintOutcome wholeOutcome = map::PaintFrame(inputs_, wholeCache, whole);
            ASSERT_TRUE(wholeOutcome.painted) << c.what;
            EXPECT_FALSE(whole.SelectedBitmap().WrittenArea()) << c.what;
            const QImage& now = window.SelectedBitmap().Image();
            const ui::Point differs = FirstDifference(now, whole.SelectedBitmap().Image());
            EXPECT_EQ(differs, (ui::Point{-1, -1})) << c.what << ", tick " << tick;
            if (const auto written = window.SelectedBitmap().WrittenArea()) {
                ++partial;
                const ui::Point missed = DifferenceOutside(before, now, *written);
                EXPECT_EQ(missed, (ui::Point{-1, -1})) << c.what << ", tick " << tick << ": changed, not told";
            }
        }
        EXPECT_GE(partial, c.leastRedrawnWhereChanged) << c.what;
    }
}

// A picture drawn a band of rows at a time, each band a paint of its rows
// alone: every band gets the pixels of a frame drawn whole, rows outside it
// are left alone, and the paint after the bands draws the frame whole.
TEST_F(FramePaintTest, AFrameDrawnInBandsOfRowsEqualsOneDrawnWhole)
{
    inputs_.Look.ShowDateline = true;
    inputs_.Look.ShowGrid = true;
    inputs_.Look.ShowBorders = true;
    const ui::ResourceHandle edgeLines = StrokesAlongTheEdges(true);
    struct Case {
        const char* what;
        int width, height;
        double ratio;
        int month, day, hour, minute;
        int stripHeight;
        int bandRows; // logical rows
        bool turnAfterComposing = false;
        bool linesAcrossTheSeam = false;
        bool twilight = false;
        bool cities = false;
    };
    const Case cases[] = {
        {"noon, bands of 64 rows", 1280, 800, 1, 3, 21, 12, 0, 0, 64},
        {"bands of one row, a clock strip", 321, 203, 1, 6, 21, 18, 20, 31, 1},
        {"uneven bands, twilight and cities", 977, 613, 1, 6, 21, 23, 58, 0, 97, false, false, true, true},
        {"turned after composing", 640, 400, 1, 12, 21, 7, 0, 0, 50, true},
        {"lines across the seam, drawn whole and turned", 1280, 800, 1, 3, 21, 12, 0, 0, 77, false, true},
        {"pixel ratio 2, cities", 640, 400, 2, 9, 1, 6, 30, 0, 33, false, false, false, true},
        {"pixel ratio 1.5, bands meeting inside device rows", 801, 501, 1.5, 6, 21, 21, 13, 0, 41, false, false,
         true},
    };
    for (const Case& c : cases) {
        UseCase(c.width, c.height, c.stripHeight, c.cities);
        inputs_.TurnAfterComposing = c.turnAfterComposing;
        if (c.linesAcrossTheSeam)
            inputs_.Geo.DatelineRes = edgeLines;
        inputs_.Look.Twilight = c.twilight;
        clock_ = ui::FixedClock(1993, c.month, c.day, c.hour, c.minute, 0);

        inputs_.PaintArea.reset();
        ui::DrawingSurface whole(ui::Bitmap::Create(c.width, c.height, c.ratio));
        map::FramePaintCache wholeCache;
        ASSERT_TRUE(map::PaintFrame(inputs_, wholeCache, whole).painted) << c.what;

        ui::DrawingSurface banded(ui::Bitmap::Create(c.width, c.height, c.ratio));
        map::FramePaintCache cache;
        QImage& pixels = banded.SelectedBitmap().Image();
        pixels.fill(QColor(kUntouched.red, kUntouched.green, kUntouched.blue));
        const int mapHeight = c.height - c.stripHeight;
        for (int top = 0; top < c.height; top += c.bandRows) {
            const int bottom = std::min(c.height, top + c.bandRows);
            inputs_.PaintArea = ui::Rect{0, top, c.width, bottom};
            const QImage before = pixels.copy();
            EXPECT_EQ(map::PaintFrame(inputs_, cache, banded).painted, top < mapHeight) << c.what << ", rows " << top;
            const int deviceTop = static_cast<int>(std::floor(top * c.ratio));
            const int deviceBottom = static_cast<int>(std::ceil(bottom * c.ratio));
            for (int y = 0; y < pixels.height(); ++y) {
                if (y >= deviceTop && y < deviceBottom)
                    continue;
                ASSERT_EQ(std::memcmp(before.constScanLine(y), pixels.constScanLine(y),
                                      static_cast<std::size_t>(pixels.bytesPerLine())),
                          0)
                    << c.what << ": the band of rows " << top << " to " << bottom << " wrote row " << y;
            }
        }
        // The clock strip's rows belong to the strip, which the frame never draws.
        const int mapRows = static_cast<int>(std::lround(mapHeight * c.ratio));
        const QImage mapOfBands = pixels.copy(0, 0, pixels.width(), mapRows);
        const QImage mapWhole = whole.SelectedBitmap().Image().copy(0, 0, pixels.width(), mapRows);
        EXPECT_EQ(FirstDifference(mapOfBands, mapWhole), (ui::Point{-1, -1})) << c.what;

        inputs_.PaintArea.reset();
        ASSERT_TRUE(map::PaintFrame(inputs_, cache, banded).painted) << c.what;
        EXPECT_FALSE(banded.SelectedBitmap().WrittenArea()) << c.what << ": the frame after the bands is whole";
    }
}

// Anything else drawn into the window's image since the last frame, or a
// changed setting, makes the next frame a whole one.
TEST_F(FramePaintTest, AFrameIsDrawnWholeAfterTheImageOrTheSettingsChanged)
{
    inputs_.Look.ShowDateline = true;
    int second = 0;
    const auto paintLater = [&] {
        second += 15;
        clock_ = ui::FixedClock(1993, 3, 21, 12, 10 + second / 60, second % 60);
        Paint();
        return window_.SelectedBitmap().WrittenArea().has_value();
    };
    // The turn moves a column only every few ticks, and a frame at a new
    // turn is drawn whole: of two ticks in a row, one at least is not.
    const auto oneOfTwoRedrawnWhereChanged = [&] { return paintLater() || paintLater(); };
    ASSERT_FALSE(paintLater());
    ASSERT_TRUE(oneOfTwoRedrawnWhereChanged());

    FillWindow(kUntouched);
    EXPECT_FALSE(paintLater()) << "after a fill";
    EXPECT_EQ(CountInWindow(kUntouched, 0, kHeight), 0);

    inputs_.Look.NightMask = 128;
    EXPECT_FALSE(paintLater()) << "another night colour";
    inputs_.Look.ShowDateline = false;
    EXPECT_FALSE(paintLater()) << "the date line taken away";
    cache_.BaseMapValid = false;
    EXPECT_FALSE(paintLater()) << "a new base map";
    EXPECT_TRUE(oneOfTwoRedrawnWhereChanged()) << "nothing changed but the time";
}

// Every colour and switch of the look counts as a changed setting, also one
// the frame does not draw from: a look that is not the last frame's gives a
// frame drawn whole.
TEST_F(FramePaintTest, AnyChangeOfTheLookMakesTheNextFrameWhole)
{
    inputs_.Look.ShowDateline = true;
    // All at one moment, so that the turn never moves: a frame with the last
    // one's inputs is then always redrawn only where it changed.
    const auto redrawnWhereChanged = [&] {
        Paint();
        return window_.SelectedBitmap().WrittenArea().has_value();
    };
    struct Change {
        const char* what;
        void (*apply)(map::MapLook&);
    };
    const Change changes[] = {
        {"day colour", [](map::MapLook& look) { look.DayColor = 100; }},
        {"night mask", [](map::MapLook& look) { look.NightMask = 200; }},
        {"text boxes", [](map::MapLook& look) { look.CityBackground = !look.CityBackground; }},
        {"city marks", [](map::MapLook& look) { look.ShowCities = !look.ShowCities; }},
        {"grid", [](map::MapLook& look) { look.ShowGrid = !look.ShowGrid; }},
        {"borders", [](map::MapLook& look) { look.ShowBorders = !look.ShowBorders; }},
        {"clocks", [](map::MapLook& look) { look.ShowClocks = !look.ShowClocks; }},
        {"weekday labels", [](map::MapLook& look) { look.DatelineDate = !look.DatelineDate; }},
        {"the other label choice", [](map::MapLook& look) { look.DatelineDay = !look.DatelineDay; }},
        {"no features", [](map::MapLook& look) { look.NoFeatures = !look.NoFeatures; }},
        {"features back", [](map::MapLook& look) { look.NoFeatures = !look.NoFeatures; }},
        {"date line taken away", [](map::MapLook& look) { look.ShowDateline = !look.ShowDateline; }},
    };
    ASSERT_FALSE(redrawnWhereChanged());
    for (const Change& change : changes) {
        ASSERT_TRUE(redrawnWhereChanged()) << "unchanged, before: " << change.what;
        change.apply(inputs_.Look);
        EXPECT_FALSE(redrawnWhereChanged()) << change.what;
    }
}

namespace {

// The band a point of the globe is drawn in with twilight shown: 0 for day,
// 1 to 4 from civil twilight to night; -1 within a degree of a band edge,
// where a pixel may fall either way.
int TwilightBand(double altitude)
{
    int band = 0;
    for (int level = 0; level < map::kTwilightLevels; ++level) {
        const double depth = -level * map::kTwilightStepDegrees;
        if (std::fabs(altitude - depth) < 1.0)
            return -1;
        band += altitude < depth;
    }
    return band;
}

} // namespace

TEST_F(FramePaintTest, TwilightShadesEachBandWithItsOwnMask)
{
    inputs_.Geo.MapRes = nullptr; // all sea
    inputs_.Look.Twilight = true;
    // Day, three bands in even steps (which no AND mask could give a day
    // intensity of 192, whose only bits are 128 and 64), and night.
    const int blues[] = {192, 160, 128, 96, 192 & 65};
    for (const auto& [month, day, hour] : {std::array{3, 21, 12}, std::array{6, 21, 5}, std::array{12, 21, 18}}) {
        At(month, day, hour);
        ASSERT_TRUE(Paint().painted);
        std::array<int, 5> seen{};
        for (double lat = -89; lat <= 89; lat += 2)
            for (double lon = -179; lon <= 179; lon += 2) {
                const int band =
                    TwilightBand(map::SunAltitude(cache_.SunLongitude, cache_.SunDeclination, lon, lat));
                const ui::Colour shown = WindowAt(lon * map::kMapXPerDegreeLon, lat * map::kMapYPerDegreeLat);
                // The title's ink is black or has red; no band of the sea is either.
                if (band < 0 || shown.red != 0 || shown == RGB(0, 0, 0))
                    continue;
                ++seen[static_cast<std::size_t>(band)];
                ASSERT_EQ(shown, RGB(0, 0, static_cast<std::uint8_t>(blues[band])))
                    << month << "/" << day << " " << hour << "h at " << lon << ", " << lat << " band " << band;
            }
        for (int band = 0; band < 5; ++band)
            EXPECT_GT(seen[static_cast<std::size_t>(band)], 0) << month << "/" << day << " band " << band;
    }
}

TEST_F(FramePaintTest, TwilightKeepsNightMaskAllOnAsNoNightAndSwitchedOffIsTheFrameOfBefore)
{
    const auto frame = [this] {
        cache_ = map::FramePaintCache{};
        EXPECT_TRUE(Paint().painted);
        return window_.SelectedBitmap().Image().copy();
    };
    At(6, 21, 9);
    inputs_.Look.NightMask = 255;
    const QImage noNight = frame();
    inputs_.Look.Twilight = true;
    EXPECT_EQ(frame(), noNight) << "a night mask of 255 shows no night, nor twilight";

    inputs_.Look.NightMask = 65;
    inputs_.Look.Twilight = false;
    const QImage plain = frame();
    inputs_.Look.Twilight = true;
    EXPECT_NE(frame(), plain);
    // Switched off again, without a fresh cache: the plain frame's pixels.
    inputs_.Look.Twilight = false;
    EXPECT_TRUE(Paint().painted);
    EXPECT_EQ(window_.SelectedBitmap().Image(), plain);
}

namespace {

// Whether a pixel offset from a dot's centre lies in the dot of the given
// width: a square without its corner pixels.
bool InRoundDot(int dx, int dy, int width)
{
    const int low = width / 2, high = width - low;
    const auto in = [](int v, int from, int to) { return v >= from && v < to; };
    return (in(dx, -low, high) && in(dy, -low + 1, high - 1)) || (in(dx, -low + 1, high - 1) && in(dy, -low, high));
}

// Whether a city's dot, a white core inside a rim, is centred on the
// window's pixel (x, y).
bool DotCentredAt(const ui::Bitmap& window, int x, int y, ui::Colour rim)
{
    const int half = map::kCityDotPixels / 2;
    if (x - half < 0 || x + half >= window.Width() || y - half < 0 || y + half >= window.Height())
        return false;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx) {
            const ui::Colour pixel = window.PixelAt(x + dx, y + dy);
            if (InRoundDot(dx, dy, map::kCityDotCorePixels) ? !(pixel == ui::kWhite)
                                                             : InRoundDot(dx, dy, map::kCityDotPixels) && !(pixel == rim))
                return false;
        }
    return true;
}

} // namespace

// Each city's dot stands where the map transform puts the city in the turned
// window; a city at the window's edge shows whole on its own side, moved in
// by no more than its dot.
TEST_F(FramePaintTest, EachCitysDotStandsAtItsPlaceInTheTurnedWindow)
{
    At(3, 21, 12); // the seam at 178.05° W
    inputs_.Look.ShowCities = true;
    inputs_.Cities = kCitiesAtTheEdges;
    for (const bool boxes : {false, true}) {
        inputs_.Look.CityBackground = boxes;
        cache_ = map::FramePaintCache{};
        ASSERT_TRUE(Paint().painted);
        const ui::Colour rim = map::CityDotRimColour(map::TextColourSettings{256, boxes, 65});
        for (const map::CityPlace& city : kCitiesAtTheEdges) {
            const int x = WindowColumn(FrameColumn(map::LonToMapX(city.lon)));
            const int y = FrameRow(map::LatToMapY(city.lat));
            // Where the dot is found, searching out from the city's pixel
            // without wrapping round the window's edges.
            std::optional<ui::Point> found;
            for (int reach = 0; reach <= map::kCityDotPixels && !found; ++reach)
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx : {-reach, reach})
                        if (!found && DotCentredAt(window_.SelectedBitmap(), x + dx, y + dy, rim))
                            found = ui::Point{x + dx, y + dy};
            ASSERT_TRUE(found) << city.label << " at " << x << ", " << y;
            const bool atAnEdge = x < map::kCityDotPixels || x >= kWidth - map::kCityDotPixels;
            EXPECT_LE(std::abs(found->x - x), atAnEdge ? map::kCityDotPixels : 1) << city.label;
            EXPECT_LE(std::abs(found->y - y), 1) << city.label;
        }
    }
}

TEST_F(FramePaintTest, CitiesSwitchedOffOrUnderNoFeaturesLeaveTheFrameAsBefore)
{
    const auto frame = [this] {
        cache_ = map::FramePaintCache{};
        EXPECT_TRUE(Paint().painted);
        return window_.SelectedBitmap().Image().copy();
    };
    At(6, 21, 9);
    inputs_.Look.ShowDateline = true;
    const QImage plain = frame();
    inputs_.Cities = kCitiesAtTheEdges;
    EXPECT_EQ(frame(), plain) << "cities given, switched off";
    inputs_.Look.ShowCities = true;
    EXPECT_NE(frame(), plain);

    inputs_.Look.NoFeatures = true;
    const QImage noFeatures = frame();
    inputs_.Look.ShowCities = false;
    inputs_.Cities.clear();
    EXPECT_EQ(frame(), noFeatures) << "no features: no cities, whatever the switch";

    // Switched off again, without a fresh cache: the plain frame's pixels.
    inputs_.Look.NoFeatures = false;
    inputs_.Look.ShowCities = true;
    inputs_.Cities = kCitiesAtTheEdges;
    EXPECT_TRUE(Paint().painted);
    inputs_.Look.ShowCities = false;
    EXPECT_TRUE(Paint().painted);
    EXPECT_EQ(window_.SelectedBitmap().Image(), plain);
}

// A frame whose clocks' cities changed since the last one is drawn whole,
// with the marks of the new cities only.
TEST_F(FramePaintTest, AChangeOfTheClocksCitiesDrawsTheNextFrameWhole)
{
    At(6, 21, 9);
    inputs_.Look.ShowCities = true;
    inputs_.Cities = kCitiesAtTheEdges;
    ASSERT_TRUE(Paint().painted);
    ASSERT_TRUE(Paint().painted);
    ASSERT_TRUE(window_.SelectedBitmap().WrittenArea()) << "the same moment again: only what changed";

    const std::vector<std::vector<map::CityPlace>> changes{
        {kCitiesAtTheEdges.begin(), kCitiesAtTheEdges.end() - 1}, // a clock taken away
        {{"Quito", -78.5, -0.2}, {"Perth", 115.9, -31.95}},       // others
        {{"Perth", 115.9, -31.95}, {"Quito", -78.5, -0.2}},       // the same, in another order
        {{"Perth", 115.9, -31.95}, {"Quito", -78.4, -0.2}},       // one moved a little
    };
    for (const auto& cities : changes) {
        inputs_.Cities = cities;
        ASSERT_TRUE(Paint().painted);
        EXPECT_FALSE(window_.SelectedBitmap().WrittenArea()) << cities.front().label;
        ui::DrawingSurface whole(ui::Bitmap::Create(kWidth, kHeight));
        map::FramePaintCache wholeCache;
        ASSERT_TRUE(map::PaintFrame(inputs_, wholeCache, whole).painted);
        EXPECT_EQ(window_.SelectedBitmap().Image(), whole.SelectedBitmap().Image()) << cities.front().label;
    }
}

// A label gives way to the title and to the date line's labels: where one
// of them stands, the frame with a city beside it has the pixels of the
// frame without, and the city's mark is drawn elsewhere.
TEST_F(FramePaintTest, ALabelGivesWayToTheTitleAndTheDatelinesLabels)
{
    inputs_.Look.ShowDateline = true;
    inputs_.Geo.DatelineRes = maptest::GeoBytes().Record({{-16000, 15111}, {-16000, -14577}}).Terminator().Resource();
    At(3, 21, 6); // the seam at 88° W: the title whole, the date line's labels in mid-map
    const auto frame = [this] {
        cache_ = map::FramePaintCache{};
        EXPECT_TRUE(Paint().painted);
        return window_.SelectedBitmap().Image().copy();
    };
    // The city whose dot is at a window pixel.
    const auto cityAt = [this](int column, int row, const char* label) {
        const int frameColumn = (column + SeamColumn()) % kWidth;
        const double x = (frameColumn + 0.5) * 32001.0 / kWidth - 16000;
        const double y = 15111 - (row + 0.5) * 29689.0 / MapHeight();
        return map::CityPlace{label, x / map::kMapXPerDegreeLon, y / map::kMapYPerDegreeLat};
    };
    // The box around the pixels of a part of the window that have red and
    // green (text on the map's blue, green and black, not the dark red
    // date line), and a margin.
    const auto inkBox = [](const QImage& image, ui::Rect within) {
        ui::Rect box{within.right, within.bottom, within.left, within.top};
        for (int y = within.top; y < within.bottom; ++y)
            for (int x = within.left; x < within.right; ++x)
                if (qRed(image.pixel(x, y)) > 0 && qGreen(image.pixel(x, y)) > 0)
                    box = ui::Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                   std::max(box.bottom, y + 1)};
        return ui::Rect{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
    };
    const QImage plain = frame();
    const int line = WindowColumn(FrameColumn(-16000));
    const ui::Rect title = inkBox(plain, ui::Rect{kWidth - 250, kHeight - 80, kWidth, kHeight});
    const ui::Rect west = inkBox(plain, ui::Rect{line - 200, 0, line - 1, 40});
    const ui::Rect east = inkBox(plain, ui::Rect{line + 2, 0, line + 200, 40});
    for (const ui::Rect& box : {title, west, east})
        ASSERT_LT(box.left, box.right);
    struct Case {
        const char* what;
        std::vector<ui::Rect> keepOut;
        map::CityPlace city;
    };
    const Case cases[] = {
        // Its label to the right would reach into the title, and stay in the map.
        {"left of the title", {title}, cityAt(title.left - 22, title.bottom - 8, "Abcd")},
        // On the date line between its two labels, which a label beside it
        // would cover either way, with no room above it.
        {"between the date line's labels", {west, east}, cityAt(line + 3, (east.top + east.bottom) / 2, "Abcdefghij")},
    };
    inputs_.Look.ShowCities = true;
    for (const Case& c : cases) {
        inputs_.Cities = {c.city};
        const QImage marked = frame();
        EXPECT_NE(marked, plain) << c.what << ": the mark is drawn";
        for (const ui::Rect& box : c.keepOut) {
            const QRect area(box.left, box.top, box.right - box.left, box.bottom - box.top);
            EXPECT_EQ(marked.copy(area), plain.copy(area)) << c.what;
        }
    }
}
