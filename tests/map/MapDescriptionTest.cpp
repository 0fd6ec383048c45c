// The sentence a screen reader reads for the map: the sun's place in whole
// degrees, the meridian of local midnight, and the dates either side of the
// date line.
#include "map/MapDescription.h"
#include "time/Calendar.h"
#include "time/IntlSettings.h"
#include "time/UniversalTime.h"
#include "ui/system/SystemClock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MapDescriptionTest, DegreesRoundToTheNearestWithTheirHemisphere)
{
    struct Case {
        double value;
        const char* latitude; // null past the poles
        const char* longitude;
    };
    const Case cases[] = {
        {0.0, "0°", "0°"},
        {0.49, "0°", "0°"},       // under half a degree either side is the equator or Greenwich
        {-0.49, "0°", "0°"},
        {0.5, "1° N", "1° E"},    // halves round away from zero
        {-0.5, "1° S", "1° W"},
        {23.44, "23° N", "23° E"},
        {-23.44, "23° S", "23° W"},
        {90.0, "90° N", "90° E"},
        {179.49, nullptr, "179° E"},
        {179.5, nullptr, "180°"}, // the antimeridian has no side
        {-179.5, nullptr, "180°"},
        {183.525, nullptr, "176° W"}, // the sun's longitude runs a few degrees past 180 either way
        {-184.025, nullptr, "176° E"},
    };
    for (const Case& c : cases) {
        if (c.latitude) {
            EXPECT_EQ(map::FormatLatitude(c.value), c.latitude) << c.value;
        }
        EXPECT_EQ(map::FormatLongitude(c.value), c.longitude) << c.value;
    }
}

TEST(MapDescriptionTest, DatelineTextsPutTheLaterDayWestOfTheLine)
{
    const worldtime::IntlSettings intl;
    // Zone +5 at 20:00 on Sunday 7 March 1993: the west side has reached Monday.
    const ui::LocalDateTime evening{1993, 3, 7, 0, 20, 0, 0, 0};
    EXPECT_EQ(map::DescribeDateline(evening, 25, 0, true, intl), (map::DatelineTexts{"3/8/1993", "3/7/1993"}));
    EXPECT_EQ(map::DescribeDateline(evening, 25, 0, false, intl), (map::DatelineTexts{"Monday", "Sunday"}));
    // Greenwich at 11:00 on Friday 31 December 1993: the east side is still a day behind.
    const ui::LocalDateTime morning{1993, 12, 31, 5, 11, 0, 0, 0};
    EXPECT_EQ(map::DescribeDateline(morning, 19, 0, true, intl), (map::DatelineTexts{"12/31/1993", "12/30/1993"}));
}

TEST(MapDescriptionTest, DatelineTextsFollowTheSystemsInstantInZonesTheTableLacks)
{
    const worldtime::IntlSettings intl;
    const auto utc = [](int year, int month, int day, int hour, int minute) {
        return worldtime::DaysSinceEpoch(year, month, day) * 86400 + hour * 3600 + minute * 60;
    };
    struct Case {
        const char* what;
        ui::LocalDateTime now;
        map::DatelineTexts expected;
    };
    const Case cases[] = {
        // 18:05 UTC is 06:05 the next day just west of the line.
        {"Kathmandu, +5:45, just before its midnight", {2026, 7, 15, 3, 23, 50, 0, 0, utc(2026, 7, 15, 18, 5)},
         {"7/16/2026", "7/15/2026"}},
        // More than 12 hours east: the computer's date is ahead of both sides.
        {"Chatham, +13:45, after its midnight", {2026, 1, 16, 5, 0, 30, 0, 0, utc(2026, 1, 15, 10, 45)},
         {"1/15/2026", "1/14/2026"}},
        {"Kiritimati, +14, after its midnight", {2026, 7, 16, 4, 0, 30, 0, 0, utc(2026, 7, 15, 10, 30)},
         {"7/15/2026", "7/14/2026"}},
    };
    for (const Case& c : cases) {
        // The stored-zone values passed here are far off, and must not count.
        const worldtime::ComputerOffset offset = worldtime::ComputerOffsetAt(c.now, 0, 1, true);
        EXPECT_EQ(map::DescribeDateline(c.now, offset, true, intl), c.expected) << c.what;
    }
}

TEST(MapDescriptionTest, OneSentenceWithOrWithoutTheDateline)
{
    const map::SunPosition sun{-87.6, -23.44};
    EXPECT_EQ(map::DescribeMap(sun, std::nullopt),
              "The sun is overhead at 23° S, 88° W, and local midnight lies at 92° E along the left and right "
              "edges.");
    EXPECT_EQ(map::DescribeMap(sun, map::DatelineTexts{"Wednesday", "Tuesday"}),
              "The sun is overhead at 23° S, 88° W, local midnight lies at 92° E along the left and right edges, "
              "and the date line has Wednesday to its west and Tuesday to its east.");
}

TEST(MapDescriptionTest, TheMarkedCitiesAreNamedInASecondSentence)
{
    const map::SunPosition sun{-87.6, -23.44};
    const std::string first =
        "The sun is overhead at 23° S, 88° W, and local midnight lies at 92° E along the left and right edges.";
    EXPECT_EQ(map::DescribeMap(sun, std::nullopt, {"Tokyo"}), first + " The map marks Tokyo.");
    EXPECT_EQ(map::DescribeMap(sun, std::nullopt, {"Tokyo", "Paris"}), first + " The map marks Tokyo and Paris.");
    EXPECT_EQ(map::DescribeMap(sun, std::nullopt, {"Tokyo", "Paris", "Hong Kong"}),
              first + " The map marks Tokyo, Paris and Hong Kong.");
}

TEST(MapDescriptionTest, AFramesSentenceNamesTheCitiesItsMarksShow)
{
    map::FramePaintInputs inputs;
    inputs.Cities = {{"Tokyo", 139.75, 35.67}, {"Far north", 10, 88}, {"Sydney", 151, -34}};
    map::FramePaintOutcome frame;
    frame.sun = map::SunPosition{-87.6, -23.44};
    const std::string first =
        "The sun is overhead at 23° S, 88° W, and local midnight lies at 92° E along the left and right edges.";
    struct Case {
        const char* what;
        bool showCities, noFeatures;
        std::string sentence;
    };
    const Case cases[] = {
        {"marked: those the view holds", true, false, first + " The map marks Tokyo and Sydney."},
        {"switched off", false, false, first},
        {"no features", true, true, first},
    };
    for (const Case& c : cases) {
        inputs.Look.ShowCities = c.showCities;
        inputs.Look.NoFeatures = c.noFeatures;
        EXPECT_EQ(map::DescribeMap(inputs, frame), c.sentence) << c.what;
    }
}

} // namespace
