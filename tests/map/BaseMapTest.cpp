#include "map/BaseMap.h"

#include "GeoBytes.h"
#include "TestPrinters.h"
#include "map/BaseMapColours.h"
#include "map/MapTransform.h"
#include "map/MapUnits.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"

#include <gtest/gtest.h>

#include <cmath>


namespace {

using map::BaseMapInputs;
using map::MapPoint;
using maptest::GeoBytes;
using ui::Colour;
using ui::RGB;

constexpr Colour kDefaultSea = RGB(0, 0, 192);
constexpr Colour kDefaultLand = RGB(0, 192, 0);
constexpr Colour kGrid = RGB(128, 128, 128);
constexpr Colour kBorder = RGB(80, 80, 80);
constexpr std::int16_t kColourDisplay = 256;
constexpr std::int16_t kTwoColourDisplay = 2;

MapPoint At(double lon, double lat) { return map::ToMapPoint(lon, lat); }

// A base map drawn into a fresh bitmap through the map transform, with ways
// to probe it at geographic positions through that same transform.
class MapImage {
public:
    MapImage(int width, int height, const BaseMapInputs& inputs)
        : bitmap_(ui::Bitmap::Create(width, height)), surface_(bitmap_)
    {
        map::SetMapTransform(surface_, inputs.View, width, height);
        map::DrawBaseMap(surface_, inputs);
    }

    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    ui::DrawingSurface& Surface() { return surface_; }

    // The pixel at a position on the globe, in degrees.
    Colour At(double lon, double lat) const
    {
        const MapPoint p = map::ToMapPoint(lon, lat);
        return surface_.GetPixel(p.x, p.y);
    }
    // The device column and row that contain a meridian and a parallel.
    int Column(double lon) const { return PixelContaining(map::LonToMapX(lon), 0).x; }
    int Row(double lat) const { return PixelContaining(0, map::LatToMapY(lat)).y; }
    ui::Point PixelContaining(int x, int y) const
    {
        const ui::PointF p = surface_.LogicalToDeviceF({double(x), double(y)});
        return ui::Point{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    }
    Colour Device(int x, int y) const { return bitmap_.PixelAt(x, y); }

    int CountInColumn(int x, Colour colour) const
    {
        int n = 0;
        for (int y = 0; y < Height(); ++y)
            n += Device(x, y) == colour;
        return n;
    }
    int CountInRow(int y, Colour colour, int fromX = 0, int toX = -1) const
    {
        int n = 0;
        for (int x = fromX; x < (toX < 0 ? Width() : toX); ++x)
            n += Device(x, y) == colour;
        return n;
    }
    bool SamePixelsAs(const MapImage& other) const
    {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (!(Device(x, y) == other.Device(x, y)))
                    return false;
        return true;
    }

private:
    ui::Bitmap bitmap_;
    ui::DrawingSurface surface_;
};

// Small hand-made geodata, so that each test sees exactly what it probes.
//
// Land: a rectangle from 10° E to 100° E, 10° N to 70° N, with a lake from
// 40° E to 70° E, 30° N to 50° N inside it. Borders: one line along 20° N
// over the open sea of the western hemisphere.
map::GeoData FixtureGeo()
{
    map::GeoData geo;
    geo.MapRes = GeoBytes().Record({At(10, 10), At(100, 10), At(100, 70), At(10, 70)}).Terminator().Resource();
    geo.LakeRes = GeoBytes().Record({At(40, 30), At(70, 30), At(70, 50), At(40, 50)}).Terminator().Resource();
    geo.BordersRes = GeoBytes().Record({At(-170, 20), At(-100, 20)}).Terminator().Resource();
    return geo;
}

const double kSeaLon = -100, kSeaLat = -20;
const double kLandLon = 20, kLandLat = 20;
const double kLakeLon = 55, kLakeLat = 40;
const double kBorderLat = 20, kBorderFromLon = -170, kBorderToLon = -100;

BaseMapInputs Inputs(map::GeoData geo, bool grid = false, bool borders = false)
{
    BaseMapInputs inputs;
    inputs.Geo = std::move(geo);
    inputs.Look.ShowGrid = grid;
    inputs.Look.ShowBorders = borders;
    return inputs;
}

TEST(BaseMapTest, ColoursFollowTheDayColourAndTheDisplay)
{
    struct Case {
        const char* what;
        std::uint8_t dayColor;
        std::int16_t numColors;
        Colour sea;
        Colour land;
    };
    const Case cases[] = {
        {"default day colour", 192, kColourDisplay, kDefaultSea, kDefaultLand},
        // Day colour 0 makes land and sea alike black.
        {"day colour 0", 0, kColourDisplay, RGB(0, 0, 0), RGB(0, 0, 0)},
        {"day colour 255", 255, kColourDisplay, RGB(0, 0, 255), RGB(0, 255, 0)},
        // Three colours are the fewest that count as a colour display ...
        {"three colours", 192, 3, kDefaultSea, kDefaultLand},
        // ... and two the most that count as monochrome: everything white.
        {"two colours", 192, kTwoColourDisplay, ui::kWhite, ui::kWhite},
        {"two colours, day colour 0", 0, kTwoColourDisplay, ui::kWhite, ui::kWhite},
        // The count is signed; nonsense counts are monochrome too.
        {"no colours reported", 192, 0, ui::kWhite, ui::kWhite},
        {"negative count", 192, -1, ui::kWhite, ui::kWhite},
        {"true colour", 192, 32767, kDefaultSea, kDefaultLand},
    };
    for (const Case& c : cases) {
        BaseMapInputs inputs = Inputs(FixtureGeo());
        inputs.Look.DayColor = c.dayColor;
        inputs.NumColors = c.numColors;
        const MapImage image(640, 400, inputs);
        EXPECT_EQ(image.At(kSeaLon, kSeaLat), c.sea) << c.what;
        EXPECT_EQ(image.At(kLandLon, kLandLat), c.land) << c.what;
        // Lakes are filled with the sea's colour.
        EXPECT_EQ(image.At(kLakeLon, kLakeLat), c.sea) << c.what;
    }
}

TEST(BaseMapTest, TheSeaFillsTheWholeMapArea)
{
    const MapImage image(640, 400, Inputs(map::GeoData{}));
    for (const ui::Point corner : {ui::Point{0, 0}, ui::Point{639, 0}, ui::Point{0, 399}, ui::Point{639, 399}})
        EXPECT_EQ(image.Device(corner.x, corner.y), kDefaultSea) << corner.x << ", " << corner.y;
}

TEST(BaseMapTest, CoastsAndLakeShoresAreOutlinedInBlackOnBothDisplays)
{
    for (const std::int16_t numColors : {kColourDisplay, kTwoColourDisplay}) {
        BaseMapInputs inputs = Inputs(FixtureGeo());
        inputs.NumColors = numColors;
        const MapImage image(640, 400, inputs);
        const int row = image.Row(kLandLat + 20); // 40° N crosses the coast at 10° E and the lake at 40° E and 70° E
        EXPECT_GT(image.CountInRow(row, ui::kBlack, image.Column(5), image.Column(15)), 0) << numColors;
        EXPECT_GT(image.CountInRow(row, ui::kBlack, image.Column(35), image.Column(45)), 0) << numColors;
        // Inside the land, away from any edge, there is no outline.
        EXPECT_EQ(image.CountInRow(row, ui::kBlack, image.Column(20), image.Column(30)), 0) << numColors;
    }
}

TEST(BaseMapTest, LandRecordsOfOneOrTwoPointsDrawWithoutHarm)
{
    // The degenerate islands come first; the triangle after them shows that
    // drawing went on past them.
    map::GeoData geo;
    geo.MapRes = GeoBytes()
                     .Record({At(-100, 20)})
                     .Record({At(-90, 20), At(-80, 25)})
                     .Record({At(-150, -60), At(-120, -60), At(-135, -30)})
                     .Terminator()
                     .Resource();
    const MapImage image(640, 400, Inputs(geo));
    EXPECT_EQ(image.At(-135, -50), kDefaultLand);
    EXPECT_EQ(image.At(-135, -20), kDefaultSea);
}

TEST(BaseMapTest, LandPastTheEastEdgeIsClippedButDrawn)
{
    // A block from 168.7° E to x = 16459 (the largest overshoot of the data).
    map::GeoData geo;
    geo.MapRes = GeoBytes()
                     .Record({MapPoint{15000, -2000}, MapPoint{16459, -2000}, MapPoint{16459, 2000},
                              MapPoint{15000, 2000}})
                     .Terminator()
                     .Resource();
    const MapImage image(640, 400, Inputs(geo));
    EXPECT_EQ(image.At(175, 5), kDefaultLand);
    EXPECT_EQ(image.Device(639, image.Row(5)), kDefaultLand);
    // The overshoot does not wrap round to the west edge.
    EXPECT_EQ(image.Device(0, image.Row(5)), kDefaultSea);
}

TEST(BaseMapTest, BordersAndGridFollowTheirSwitchesAndNoFeatures)
{
    struct Case {
        const char* what;
        bool grid;
        bool borders;
        bool noFeatures;
        bool expectGrid;
        bool expectBorders;
    };
    const Case cases[] = {
        {"nothing switched on", false, false, false, false, false},
        {"grid only", true, false, false, true, false},
        {"borders only", false, true, false, false, true},
        {"both", true, true, false, true, true},
        // No Features wins over both switches.
        {"both, no features", true, true, true, false, false},
        {"grid, no features", true, false, true, false, false},
        {"borders, no features", false, true, true, false, false},
        {"no features alone", false, false, true, false, false},
    };
    for (const Case& c : cases) {
        BaseMapInputs inputs = Inputs(FixtureGeo(), c.grid, c.borders);
        inputs.Look.NoFeatures = c.noFeatures;
        const MapImage image(640, 400, inputs);
        EXPECT_EQ(image.At(-130, kBorderLat) == kBorder, c.expectBorders) << c.what;
        // The equator over the open sea of the western hemisphere.
        EXPECT_EQ(image.At(-130, 0) == kGrid, c.expectGrid) << c.what;
    }
}

TEST(BaseMapTest, NoFeaturesDrawsExactlyThePlainMap)
{
    BaseMapInputs suppressed = Inputs(FixtureGeo(), true, true);
    suppressed.Look.NoFeatures = true;
    const MapImage withSwitches(640, 400, suppressed);
    const MapImage plain(640, 400, Inputs(FixtureGeo()));
    EXPECT_TRUE(withSwitches.SamePixelsAs(plain));
}

TEST(BaseMapTest, BordersKeepTheirGreyOnATwoColourDisplay)
{
    for (const std::int16_t numColors : {kColourDisplay, kTwoColourDisplay}) {
        BaseMapInputs inputs = Inputs(FixtureGeo(), false, true);
        inputs.NumColors = numColors;
        const MapImage image(640, 400, inputs);
        const int row = image.Row(kBorderLat);
        const int from = image.Column(kBorderFromLon) + 1, to = image.Column(kBorderToLon) - 1;
        EXPECT_EQ(image.CountInRow(row, kBorder, from, to), to - from) << numColors;
    }
}

TEST(BaseMapTest, LaterStepsDrawOverEarlierOnes)
{
    // A border along the equator: the grid's solid equator is drawn after it.
    map::GeoData geo = FixtureGeo();
    geo.BordersRes = GeoBytes().Record({At(-170, 0), At(-100, 0)}).Terminator().Resource();
    const MapImage image(640, 400, Inputs(geo, true, true));
    EXPECT_EQ(image.At(-130, 0), kGrid);
    // The lake is drawn after the land that surrounds it.
    EXPECT_EQ(image.At(kLakeLon, kLakeLat), kDefaultSea);
}

// The grid over an empty sea, so that every grid pixel stands out.
class GridTest : public ::testing::TestWithParam<ui::Size> {
protected:
    static BaseMapInputs GridOnly(std::int16_t numColors = kColourDisplay)
    {
        BaseMapInputs inputs = Inputs(map::GeoData{}, true);
        inputs.NumColors = numColors;
        return inputs;
    }
};

TEST_P(GridTest, TheEquatorIsSolid)
{
    const MapImage image(GetParam().cx, GetParam().cy, GridOnly());
    const int row = image.Row(0);
    EXPECT_EQ(image.CountInRow(row, kGrid, 1, image.Width() - 1), image.Width() - 2);
}

TEST_P(GridTest, OtherLinesAreDottedWithTheSeaInTheirGaps)
{
    const MapImage image(GetParam().cx, GetParam().cy, GridOnly());
    const int h = image.Height(), w = image.Width();
    // One pixel on and two off: about a third of the line is grid, and the
    // gaps show the sea because the background is transparent.
    for (int lon = -180; lon < 180; lon += 30) {
        const int column = image.Column(lon);
        EXPECT_GT(image.CountInColumn(column, kGrid), h / 4) << "meridian " << lon;
        EXPECT_LT(image.CountInColumn(column, kGrid), h / 2) << "meridian " << lon;
        EXPECT_GT(image.CountInColumn(column, kDefaultSea), h / 2) << "meridian " << lon;
    }
    for (const int lat : {-60, -30, 30, 60}) {
        const int row = image.Row(lat);
        EXPECT_GT(image.CountInRow(row, kGrid), w / 4) << "parallel " << lat;
        EXPECT_LT(image.CountInRow(row, kGrid), w / 2) << "parallel " << lat;
        EXPECT_GT(image.CountInRow(row, kDefaultSea), w / 2) << "parallel " << lat;
    }
}

TEST_P(GridTest, NoLineAt180EastOr90North)
{
    const MapImage image(GetParam().cx, GetParam().cy, GridOnly());
    // The west edge carries the meridian of 180°; the east edge, the same
    // meridian, is not drawn again: only the five parallels cross it.
    EXPECT_GT(image.CountInColumn(0, kGrid), image.Height() / 4);
    EXPECT_LE(image.CountInColumn(image.Width() - 1, kGrid), 5);
    // Nor is there a line along the top or the bottom edge, only the twelve
    // meridians crossing them.
    EXPECT_LE(image.CountInRow(0, kGrid), 12);
    EXPECT_LE(image.CountInRow(image.Height() - 1, kGrid), 12);
}

TEST_P(GridTest, IsBlackOnATwoColourDisplay)
{
    const MapImage image(GetParam().cx, GetParam().cy, GridOnly(kTwoColourDisplay));
    EXPECT_EQ(image.CountInRow(image.Row(0), ui::kBlack, 1, image.Width() - 1), image.Width() - 2);
    EXPECT_GT(image.CountInColumn(image.Column(-90), ui::kBlack), image.Height() / 4);
    EXPECT_EQ(image.CountInColumn(image.Column(-90), kGrid), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridTest, ::testing::Values(ui::Size{640, 400}, ui::Size{1280, 800}),
                         [](const auto& info) {
                             return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
                         });

TEST(BaseMapTest, LeavesTheSurfaceAsItFoundIt)
{
    ui::Bitmap bitmap = ui::Bitmap::Create(640, 400);
    ui::DrawingSurface surface(bitmap);
    map::SetMapTransform(surface, map::kWorldView, 640, 400);
    constexpr Colour kBrush = RGB(200, 10, 10);
    constexpr Colour kBackground = RGB(250, 0, 250);
    const ui::Selection brush = surface.SelectBrush(ui::Brush{kBrush, false});
    const ui::Selection background = surface.SetBackgroundColour(kBackground);
    const ui::Selection mode = surface.SetBackgroundMode(ui::BackgroundMode::Opaque);
    map::DrawBaseMap(surface, Inputs(FixtureGeo(), true, true));

    // The brush selected before is the one in place afterwards.
    surface.Rectangle(map::LonToMapX(-170), map::LatToMapY(-35), map::LonToMapX(-100), map::LatToMapY(-55));
    EXPECT_EQ(surface.GetPixel(map::LonToMapX(-135), map::LatToMapY(-45)), kBrush);
    // So is the opaque background: text is drawn on a box of the background
    // colour.
    const ui::Point text = surface.LogicalToDevice({map::LonToMapX(-170), map::LatToMapY(-65)});
    surface.TextOut(map::LonToMapX(-170), map::LatToMapY(-65), "WWWW");
    int backgroundPixels = 0;
    for (int y = text.y; y < text.y + 8; ++y)
        for (int x = text.x; x < text.x + 20; ++x)
            backgroundPixels += bitmap.PixelAt(x, y) == kBackground;
    EXPECT_GT(backgroundPixels, 0);
}

// The shipped geodata, loaded once; the tests that need it skip without it.
const map::GeoData& ShippedGeo()
{
    static const map::GeoData geo = map::LoadGeoData();
    return geo;
}

bool HaveShippedGeo()
{
    const map::GeoData& geo = ShippedGeo();
    return geo.MapRes && geo.LakeRes && geo.BordersRes;
}

class ShippedMapTest : public ::testing::TestWithParam<ui::Size> {
protected:
    void SetUp() override
    {
        if (!HaveShippedGeo())
            GTEST_SKIP() << "the geodata resources are not compiled in";
    }
};

TEST_P(ShippedMapTest, SeaLandAndLakesAtKnownPlaces)
{
    struct Place {
        const char* what;
        double lon;
        double lat;
        bool land;
    };
    const Place places[] = {
        {"mid-Atlantic", -30, 0, false},
        {"central Africa", 20, 5, true},
        {"central Asia", 90, 50, true},
        // The Caspian is a lake inside Eurasia, next to Turkmenistan.
        {"Caspian Sea", 51, 42, false},
        {"Turkmenistan", 56, 42, true},
        // Lake Superior, next to Wisconsin.
        {"Lake Superior", -88, 47.7, false},
        {"Wisconsin", -90, 45, true},
        // Chukotka, either side of 180°: Eurasia runs past the east edge and
        // its tip beyond 180° is its own record at the west edge.
        {"Chukotka west of 180", 175, 67, true},
        {"Chukotka east of 180", -173, 66, true},
        {"Pacific west of 180", 179.5, 0, false},
        {"Pacific east of 180", -179.5, 0, false},
        // Antarctica is cut off at the bottom of the view.
        {"Southern Ocean", 0, -60, false},
        {"Antarctica", 0, -81, true},
    };
    BaseMapInputs inputs = Inputs(ShippedGeo());
    const MapImage image(GetParam().cx, GetParam().cy, inputs);
    for (const Place& p : places)
        EXPECT_EQ(image.At(p.lon, p.lat), p.land ? kDefaultLand : kDefaultSea) << p.what;
}

TEST_P(ShippedMapTest, TwoColourDisplayShowsOnlyWhiteBlackAndBorders)
{
    BaseMapInputs inputs = Inputs(ShippedGeo(), true, true);
    inputs.NumColors = kTwoColourDisplay;
    const MapImage image(GetParam().cx, GetParam().cy, inputs);
    int white = 0, black = 0, border = 0, other = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Colour c = image.Device(x, y);
            (c == ui::kWhite ? white : c == ui::kBlack ? black : c == kBorder ? border : other) += 1;
        }
    EXPECT_EQ(other, 0);
    EXPECT_GT(white, black);
    EXPECT_GT(black, 0);
    EXPECT_GT(border, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShippedMapTest, ::testing::Values(ui::Size{640, 400}, ui::Size{1280, 800}),
                         [](const auto& info) {
                             return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
                         });

} // namespace
