// The clocks' cities on the map: which cities are marked, where the dots
// stand in the turned window, and where the labels go.
#include "map/CityMarks.h"
#include "map/MapUnits.h"
#include "map/MapView.h"
#include "time/CityTable.h"
#include "time/WorldCityData.h"
#include "ui/resource/Resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using map::LabelSide;
using map::MapBox;

constexpr map::MapView kView{};
// Sizes as a 1280 x 800 map area gives them: 25 map units a pixel across,
// 37 up and down.
constexpr map::CityMarkMetrics kMetrics{.dotWidth = 175, .dotHeight = 259, .gapX = 75, .gapY = 111,
                                        .marginX = 75, .marginY = 111, .spaceX = 50, .spaceY = 74};
constexpr ui::Size kLabel{1500, 550};
constexpr int kUnturned = -16000; // the seam at the west edge: turned and frame x agree

std::string SideName(const std::optional<LabelSide>& side)
{
    if (!side)
        return "none";
    switch (*side) {
    case LabelSide::Right:
        return "right";
    case LabelSide::Left:
        return "left";
    case LabelSide::Above:
        return "above";
    case LabelSide::Below:
        return "below";
    }
    return "?";
}

// What every placement keeps to: labels inside the map's margins, clear of
// each other, of every dot and of the obstacles; dots inside the map.
void ExpectPlacementRules(const std::vector<map::CityMark>& marks, const std::vector<MapBox>& obstacles,
                          const std::string& what)
{
    const MapBox inside{kView.left + kMetrics.marginX, kView.bottom + kMetrics.marginY,
                        kView.right - kMetrics.marginX, kView.top - kMetrics.marginY};
    const auto within = [&](const MapBox& b) {
        return b.left >= inside.left && b.right <= inside.right && b.bottom >= inside.bottom && b.top <= inside.top;
    };
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_TRUE(within(marks[i].dot)) << what << ": dot of " << marks[i].label;
        if (!marks[i].side)
            continue;
        const MapBox& label = marks[i].labelBox;
        EXPECT_TRUE(within(label)) << what << ": label " << marks[i].label;
        for (const MapBox& obstacle : obstacles)
            EXPECT_FALSE(map::TooClose(label, obstacle, kMetrics.spaceX, kMetrics.spaceY))
                << what << ": " << marks[i].label << " on an obstacle";
        for (std::size_t j = 0; j < marks.size(); ++j) {
            if (j != i) {
                EXPECT_FALSE(map::TooClose(label, marks[j].dot, kMetrics.spaceX, kMetrics.spaceY))
                    << what << ": " << marks[i].label << " on the dot of " << marks[j].label;
            }
            if (j > i && marks[j].side) {
                EXPECT_FALSE(map::TooClose(label, marks[j].labelBox, kMetrics.spaceX, kMetrics.spaceY))
                    << what << ": " << marks[i].label << " on " << marks[j].label;
            }
        }
    }
}

TEST(CityMarksTest, TurnedXPutsTheSeamAtTheWindowsLeftEdgeAndWrapsRound)
{
    struct Case {
        int frameX, seamX, turned;
    };
    const Case cases[] = {
        {-16000, -16000, -16000}, // unturned
        {15999, -16000, 15999},
        {173, 173, -16000},       // the seam's own column is the left edge
        {172, 173, 15999},        // the column just west of it the right edge
        {-16000, 173, -173},      // the map's two edges are one meridian
        {16000, 173, -173},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map::TurnedX(c.frameX, c.seamX, kView), c.turned) << c.frameX << " at seam " << c.seamX;
}

// Each row: cities (longitude, latitude) placed in order at one seam, with
// the side each label is expected on. Every row also keeps the rules above.
TEST(CityMarksTest, LabelsGoRightThenLeftThenAboveThenBelowThenNowhere)
{
    struct City {
        double lon, lat;
        const char* side;
    };
    struct Case {
        const char* what;
        int seamX;
        std::vector<City> cities;
        std::vector<MapBox> obstacles;
    };
    // A box in the window's bottom right corner, where the title stands.
    const MapBox title{14000, kView.bottom, 15700, kView.bottom + 1100};
    const Case cases[] = {
        {"alone in mid-map", kUnturned, {{10, 10, "right"}}, {}},
        {"at the east edge: the other side", kUnturned, {{178, 10, "left"}}, {}},
        {"at the west edge", kUnturned, {{-179.9, 10, "right"}}, {}},
        {"a dot where the label would go sends it left", kUnturned, {{10, 10, "left"}, {20, 10, "right"}}, {}},
        {"five at one place: each side once, then no room",
         kUnturned,
         {{10, 10, "right"}, {10, 10, "left"}, {10, 10, "above"}, {10, 10, "below"}, {10, 10, "none"}},
         {}},
        // 10° E, 10° N is x 888, y 1777: obstacles in the row beside the dot.
        {"both sides taken: above",
         kUnturned,
         {{10, 10, "above"}},
         {MapBox{0, 1510, 800, 2040}, MapBox{1000, 1510, 3000, 2040}}},
        {"both sides and above taken: below",
         kUnturned,
         {{10, 10, "below"}},
         {MapBox{0, 1510, 800, 2040}, MapBox{1000, 1510, 3000, 2040}, MapBox{0, 2200, 3000, 3000}}},
        {"every side taken: none",
         kUnturned,
         {{10, 10, "none"}},
         {MapBox{0, 1510, 800, 2040}, MapBox{1000, 1510, 3000, 2040}, MapBox{0, 2200, 3000, 3000},
          MapBox{0, 0, 3000, 1400}}},
        {"under the top edge: beside it, held inside, and no room above",
         kUnturned,
         {{10, 84, "right"}, {10, 84, "left"}, {10, 84, "below"}},
         {}},
        {"near the bottom right corner: clear of the title",
         kUnturned,
         {{170, -76, "above"}},
         {title}},
        {"seam at 0°: the column west of it is the right edge",
         0,
         {{-0.5, 30, "left"}, {0.5, 30, "right"}, {180, 30, "right"}},
         {}},
        {"seam at 152° E: Sydney at the right edge, Brisbane at the left",
         13507,
         {{151.0, -34.0, "left"}, {153.03, -27.47, "right"}},
         {}},
    };
    for (const Case& c : cases) {
        std::vector<map::CityPlace> places;
        for (const City& city : c.cities)
            places.push_back(map::CityPlace{std::string("C").append(std::to_string(places.size())), city.lon, city.lat});
        const std::vector<ui::Size> sizes(places.size(), kLabel);
        const std::vector<map::CityMark> marks = map::PlaceCityMarks(places, sizes, c.seamX, kView, kMetrics,
                                                                     c.obstacles);
        ASSERT_EQ(marks.size(), c.cities.size()) << c.what;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(SideName(marks[i].side), c.cities[i].side) << c.what << ": city " << i;
            // The mark's frame place is the city's own.
            const ui::Point at = map::CityMapPoint(places[i]);
            const int middle = (marks[i].dot.left + marks[i].dot.right) / 2;
            EXPECT_LE(std::abs(middle + marks[i].frameShift - at.x), kMetrics.dotWidth) << c.what << ": city " << i;
            EXPECT_EQ(map::TurnedX(at.x, c.seamX, kView), at.x - marks[i].frameShift) << c.what << ": city " << i;
        }
        ExpectPlacementRules(marks, c.obstacles, c.what);
    }
}

TEST(CityMarksTest, ADotAtTheSeamShowsWholeOnItsOwnSide)
{
    // Seam at 0°: a city a hair west of Greenwich is at the window's right
    // edge, one a hair east at its left edge; each dot stays whole inside.
    const map::CityPlace west{"W", -0.05, 0}, east{"E", 0.05, 0};
    const std::vector<map::CityPlace> places{west, east};
    const std::vector<ui::Size> sizes(2, kLabel);
    const auto marks = map::PlaceCityMarks(places, sizes, 0, kView, kMetrics, {});
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].dot.right, kView.right - kMetrics.marginX);
    EXPECT_EQ(marks[1].dot.left, kView.left + kMetrics.marginX);
}

TEST(CityMarksTest, CitiesBeyondTheViewsLatitudesOrNoPlaceAtAllGetNoMark)
{
    const std::vector<map::CityPlace> places{
        {"north", 0, 86},   {"south", 0, -83},   {"shown", 0, 84}, {"nan", std::nan(""), 0},
        {"far east", 540, 0}, // 540° E is 180°: on the map
    };
    const std::vector<ui::Size> sizes(places.size(), kLabel);
    std::vector<std::string> marked;
    for (const map::CityMark& mark : map::PlaceCityMarks(places, sizes, kUnturned, kView, kMetrics, {}))
        marked.push_back(mark.label);
    EXPECT_EQ(marked, (std::vector<std::string>{"shown", "far east"}));
}

TEST(CityMarksTest, TheClocksCitiesInSlotOrderEachOnceWithTheClocksLabel)
{
    const ui::ResourceHandle classic = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
    ASSERT_TRUE(classic);
    const worldtime::CityTable table(classic->Lock(), worldtime::WorldCityData());
    worldtime::ClockSlotArray slots;
    const auto set = [&](int i, const char* city, const char* label) {
        slots[static_cast<std::size_t>(i)].City = city;
        slots[static_cast<std::size_t>(i)].Label = label;
    };
    set(0, "Tokyo, Japan", "Tokyo");
    set(2, "Paris, France", "Paris");
    set(3, "Tokyo, Japan", "Tokyo");     // a second clock of the same city
    set(5, "Atlantis, Nowhere", "Atlantis"); // no such city
    const std::vector<map::CityPlace> places = map::ClockCityPlaces(table, slots);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].label, "Tokyo");
    EXPECT_NEAR(places[0].lon, 139.75, 1e-4);
    EXPECT_NEAR(places[0].lat, 35.67, 1e-4);
    EXPECT_EQ(places[1].label, "Paris");
    EXPECT_NEAR(places[1].lon, 2.33, 1e-4);
}

} // namespace
