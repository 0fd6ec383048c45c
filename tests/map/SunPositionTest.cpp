// The sun table reader, the day of the year it is read for, the time of day
// and the sun's position computed from them.
#include "map/SunPosition.h"
#include "map/SunTable.h"
#include "tests/map/SunTableBytes.h"
#include "time/UniversalTime.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

using map::ComputeSunPosition;
using map::NormaliseTimeOfDay;
using map::ReadSunTableEntry;
using map::SunTableEntry;
using maptest::SunTableBytes;

constexpr int kNoon = 43200;
constexpr int kZoneMinus12 = 0;
constexpr int kZoneGreenwich = 19;
constexpr double kTolerance = 1e-6;

TEST(SunTableTest, ReadsEachDayAtItsOwnOffset)
{
    const SunTableBytes table = SunTableBytes().NumberEveryDay();
    EXPECT_EQ(ReadSunTableEntry(table.Bytes(), 1), (SunTableEntry{0.01f, -0.01f}));
    EXPECT_EQ(ReadSunTableEntry(table.Bytes(), 80), (SunTableEntry{0.80f, -0.80f}));
    EXPECT_EQ(ReadSunTableEntry(table.Bytes(), 366), (SunTableEntry{3.66f, -3.66f}));
}

TEST(SunTableTest, DaysOutsideTheYearReadTheNearestDay)
{
    const SunTableBytes table = SunTableBytes().NumberEveryDay();
    EXPECT_EQ(ReadSunTableEntry(table.Bytes(), 0), ReadSunTableEntry(table.Bytes(), 1));
    EXPECT_EQ(ReadSunTableEntry(table.Bytes(), -5000), ReadSunTableEntry(table.Bytes(), 1));
    EXPECT_EQ(ReadSunTableEntry(table.Bytes(), 367), ReadSunTableEntry(table.Bytes(), 366));
    EXPECT_EQ(ReadSunTableEntry(table.Bytes(), INT_MAX), ReadSunTableEntry(table.Bytes(), 366));
}

TEST(SunTableTest, AShortTableGivesItsLastCompleteEntryOrZero)
{
    struct Case {
        const char* what;
        int days;
        int strayBytes;
        int dayOfYear;
        SunTableEntry expected;
    };
    const Case cases[] = {
        // A day the short table still holds reads as usual.
        {"day within a 100-day table", 100, 0, 100, {1.00f, -1.00f}},
        // The first day past its end takes the last day it holds.
        {"day just past a 100-day table", 100, 0, 101, {1.00f, -1.00f}},
        // A partial entry after the last whole one is not read.
        {"day past a table with 7 stray bytes", 100, 7, 366, {1.00f, -1.00f}},
        // Fewer than 8 bytes hold no entry at all: the equinox sun.
        {"7 bytes", 0, 7, 1, {0.0f, 0.0f}},
        {"no bytes", 0, 0, 172, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SunTableBytes table = SunTableBytes(c.days).NumberEveryDay();
        for (int i = 0; i < c.strayBytes; ++i)
            table.Append(0x41);
        EXPECT_EQ(ReadSunTableEntry(table.Bytes(), c.dayOfYear), c.expected) << c.what;
    }
}

TEST(SunTableTest, DamagedValuesReadAsZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float declination;
        float equationOfTime;
        SunTableEntry expected;
    };
    const Case cases[] = {
        {"not a number", nan, nan, {0.0f, 0.0f}},
        {"infinite", -inf, inf, {0.0f, 0.0f}},
        // The bounds themselves are still a sun; just beyond them is not.
        {"at the bounds", 90.0f, -60.0f, {90.0f, -60.0f}},
        {"just beyond the bounds", -90.01f, 60.01f, {0.0f, 0.0f}},
        // One damaged field leaves the other one alone.
        {"only the declination damaged", nan, 7.5f, {0.0f, 7.5f}},
    };
    for (const Case& c : cases) {
        const SunTableBytes table = SunTableBytes().Day(200, c.declination, c.equationOfTime);
        EXPECT_EQ(ReadSunTableEntry(table.Bytes(), 200), c.expected) << c.what;
    }
}

TEST(SunPositionTest, TheLocalDatePicksTheEntryByDayOfYear)
{
    // Each day's declination is its number / 100, so the result names the entry.
    const SunTableBytes table = SunTableBytes().NumberEveryDay();
    struct Case {
        int year, month, day;
        int expectedEntry;
    };
    const Case cases[] = {
        {1993, 1, 1, 1},
        {1992, 2, 28, 59},
        // 29 February of a leap year is day 60, and the days after it move on by one.
        {1992, 2, 29, 60},
        {1992, 3, 1, 61},
        // In a common year 1 March takes day 60.
        {1993, 3, 1, 60},
        {1993, 3, 21, 80},
        {1993, 12, 31, 365},
        {1992, 12, 31, 366},
        // Century years follow the Gregorian rule: 2000 is a leap year, 1900 is not.
        {2000, 3, 1, 61},
        {1900, 3, 1, 60},
    };
    for (const Case& c : cases) {
        const map::SunPosition sun = ComputeSunPosition(c.year, c.month, c.day, kNoon, table.Bytes());
        EXPECT_NEAR(sun.SunDeclination, c.expectedEntry / 100.0, 1e-5)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SunPositionTest, LongitudeFromTimeOfDayAndEquationOfTime)
{
    const SunTableBytes table = maptest::TellingSunTable();
    struct Case {
        const char* what;
        int month, day, utcSeconds;
        double longitude, declination;
    };
    const Case cases[] = {
        // 21 March (day 80, equation of time −7.8 minutes): the sun is
        // 1.95° east of Greenwich at noon and over the date line at midnight.
        {"21 March noon", 3, 21, kNoon, 1.95, 0.0},
        {"21 March midnight", 3, 21, 0, 181.95, 0.0},
        // 21 June (day 172): equation of time −1.4 minutes, declination 23.5°.
        {"21 June noon", 6, 21, kNoon, 0.35, 23.5},
        // 21 December (day 355): equation of time 2.3 minutes, declination −23.5°.
        {"21 December noon", 12, 21, kNoon, -0.575, -23.5},
        // A day without equation of time puts the noon sun over Greenwich.
        {"2 January noon", 1, 2, kNoon, 0.0, 0.0},
        // Each hour moves it 15° west.
        {"2 January 13:00", 1, 2, kNoon + 3600, -15.0, 0.0},
    };
    for (const Case& c : cases) {
        const map::SunPosition sun = ComputeSunPosition(1993, c.month, c.day, c.utcSeconds, table.Bytes());
        EXPECT_NEAR(sun.SunLongitude, c.longitude, kTolerance) << c.what;
        EXPECT_NEAR(sun.SunDeclination, c.declination, kTolerance) << c.what;
    }
}

TEST(SunPositionTest, TheEndOfTheDayIsTheStartOfItOneTurnFurtherWest)
{
    const SunTableBytes table = maptest::TellingSunTable();
    const map::SunPosition start = ComputeSunPosition(1993, 3, 21, 0, table.Bytes());
    const map::SunPosition end = ComputeSunPosition(1993, 3, 21, map::kSecondsPerDay, table.Bytes());
    EXPECT_NEAR(start.SunLongitude - end.SunLongitude, 360.0, kTolerance);
    EXPECT_EQ(start.SunDeclination, end.SunDeclination);
}

TEST(SunPositionTest, NoTableGivesTheEquinoxSun)
{
    const map::SunPosition sun = ComputeSunPosition(1993, 6, 21, kNoon, {});
    EXPECT_EQ(sun, (map::SunPosition{0.0, 0.0}));
}

TEST(TimeOfDayTest, RaisesNegativeSecondsByWholeDaysAndLowersLongOnes)
{
    struct Case {
        int utcSeconds;
        int expected;
    };
    const Case cases[] = {
        // Zone −12 at 00:10 local: 600 − 43200.
        {-42600, 43800},
        // Daylight saving at 00:30 local in zone 0: 1800 − 3600.
        {-1800, 84600},
        // Either side of midnight.
        {-1, 86399},
        {0, 0},
        // A whole day below zero lands on 0, not on 86400.
        {-86400, 0},
        {-86401, 86399},
        // Exactly a day stays a day; one second more is one second.
        {86400, 86400},
        {86401, 1},
        {172800, 86400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseTimeOfDay(c.utcSeconds), c.expected) << c.utcSeconds;
}

TEST(TimeOfDayTest, WildValuesStillLandWithinTheDay)
{
    for (const int seconds : {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1}) {
        const int normalised = NormaliseTimeOfDay(seconds);
        EXPECT_GE(normalised, 0) << seconds;
        EXPECT_LE(normalised, map::kSecondsPerDay) << seconds;
    }
}

TEST(TimeOfDayTest, TheComputersClockComesOutWithinTheDay)
{
    struct Case {
        const char* what;
        int zone, dayLight, hour, minute;
        int expected;
    };
    const Case cases[] = {
        {"zone -12 at 00:10", kZoneMinus12, 0, 0, 10, 43800},
        {"zone 0 with daylight saving at 00:30", kZoneGreenwich, 1, 0, 30, 84600},
        {"zone 0 at 00:30", kZoneGreenwich, 0, 0, 30, 1800},
    };
    for (const Case& c : cases) {
        const ui::FixedClock clock(1993, 3, 21, c.hour, c.minute, 0);
        EXPECT_EQ(NormaliseTimeOfDay(worldtime::UtcSecondsOfDay(clock, c.zone, c.dayLight)), c.expected)
            << c.what;
    }
}

// The shipped table has the shape of a year of the real sun: solstices near
// days 172 and 355, the equation of time within about a quarter of an hour.
TEST(ShippedSunTableTest, HasTheShapeOfAYear)
{
    const ui::ResourceHandle resource = ui::LoadResource("SUNDATA_1", ui::RT_RCDATA);
    if (!resource)
        GTEST_SKIP() << "the sun table is not compiled in";
    const auto bytes = resource->Lock();
    ASSERT_GE(bytes.size(), static_cast<std::size_t>(map::kSunTableDays * map::kSunTableEntryBytes));

    int northmostDay = 1, southmostDay = 1;
    float northmost = -90, southmost = 90;
    for (int day = 1; day <= map::kSunTableDays; ++day) {
        const SunTableEntry entry = ReadSunTableEntry(bytes, day);
        EXPECT_LE(std::fabs(entry.declination), 23.6f) << day;
        EXPECT_LE(std::fabs(entry.equationOfTime), 17.0f) << day;
        if (entry.declination > northmost)
            northmost = entry.declination, northmostDay = day;
        if (entry.declination < southmost)
            southmost = entry.declination, southmostDay = day;
    }
    EXPECT_NEAR(northmostDay, 172, 5);
    EXPECT_NEAR(southmostDay, 355, 5);
    EXPECT_GT(northmost, 23.0f);
    EXPECT_LT(southmost, -23.0f);
}

} // namespace
