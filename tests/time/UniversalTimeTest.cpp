#include "time/UniversalTime.h"

#include "CityFixture.h"
#include "time/CityTable.h"
#include "time/ClockTimeFormat.h"
#include "ui/system/SystemClock.h"

#include <gtest/gtest.h>

namespace worldtime {
namespace {

TEST(UtcSecondsOfDay, ReducesOnlyAboveADayAndNeverRaises)
{
    struct Case {
        int zone, dayLight, hour, minute, second, expected;
    };
    const Case cases[] = {
        {19, 0, 23, 30, 0, 84600},  // Greenwich, no daylight saving
        {4, 0, 1, 0, 0, -28800},    // nine hours east in the small hours: left negative
        {25, 0, 19, 0, 0, 86400},   // exactly a day: not reduced
        {25, 0, 19, 0, 1, 1},       // a second more: reduced
        {19, 1, 0, 30, 0, -1800},   // daylight saving takes an hour off
        {19, 1, 1, 0, 0, 0},
        {33, 0, 23, 59, 59, 43199}, // twelve hours west at the end of the day: reduced once
        {0, 0, 0, 0, 0, -43200},    // twelve hours east at midnight
        {11, 0, 10, 0, 0, 16200},   // a half-hour zone
        {-1, 0, 0, 0, 0, 21600},    // a zone outside the table counts as the default, +6
        {34, 0, 0, 0, 0, 21600},
    };
    for (const Case& c : cases) {
        const ui::FixedClock clock(1993, 3, 7, c.hour, c.minute, c.second);
        EXPECT_EQ(UtcSecondsOfDay(clock, c.zone, c.dayLight), c.expected)
            << "zone " << c.zone << " at " << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST(LocalSecondsOfDay, BringsEveryResultIntoOneDay)
{
    struct Case {
        int utc, zone;
        bool dst;
        int expected;
    };
    const Case cases[] = {
        {86400, 19, false, 0},      // exactly a day is midnight
        {-28800, 19, false, 57600}, // a negative universal time wraps back
        {0, 26, false, 64800},      // six hours west of midnight
        {79200, 18, true, 0},       // 23:00 standard with daylight saving is the next midnight
        {79199, 18, true, 86399},
        {36000, 11, false, 55800},  // India's half hour
        {46799, 0, false, 3599},    // twelve hours east, over the day's end
        {0, 99, false, 64800},      // a zone outside the table counts as +6
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalSecondsOfDay(c.utc, c.zone, c.dst), c.expected) << c.utc << " zone " << c.zone;
}

// Slots of the city table with its 1993 rules.
class ClockLocalSecondsTest : public ::testing::Test {
protected:
    ClockSlot Slot(const std::string& city) const
    {
        ClockSlotArray clockSlots;
        clockSlots[0].City = city;
        RefreshClockSlots(CityTable(bytes_), clockSlots);
        EXPECT_EQ(clockSlots[0].City, city);
        return clockSlots[0];
    }

private:
    std::vector<std::uint8_t> bytes_ = testing::CityTable1993Bytes();
};

TEST_F(ClockLocalSecondsTest, CityTimesFromTheComputersZone)
{
    const IntlSettings twelveHour;
    IntlSettings twentyFourHour;
    twentyFourHour.iTime = 1;

    // At 19:00 in zone +5 London on standard time reads midnight: 12:00 AM
    // or 0:00, never 24:00.
    const ui::FixedClock evening(1993, 1, 15, 19, 0, 0);
    const ClockSlot london = Slot("London, England");
    EXPECT_EQ(ClockLocalSeconds(london, evening, 25, 0), 0);
    EXPECT_EQ(FormatClockTime(london, evening, 25, 0, twelveHour), "12:00 AM");
    EXPECT_EQ(FormatClockTime(london, evening, 25, 0, twentyFourHour), "0:00");

    // Bombay from a computer at Greenwich at 10:00.
    const ui::FixedClock morning(1993, 1, 15, 10, 0, 0);
    EXPECT_EQ(FormatClockTime(Slot("Bombay, India"), morning, 19, 0, twelveHour), "3:30 PM");

    // Paris in summer, an hour before its standard midnight, is at midnight.
    const ui::FixedClock summerNight(1993, 7, 1, 22, 0, 0);
    EXPECT_EQ(FormatClockTime(Slot("Paris, France"), summerNight, 19, 0, twelveHour), "12:00 AM");

    // The computer's own daylight saving moves every clock back an hour.
    const ui::FixedClock summerNoon(1993, 7, 1, 12, 0, 0);
    EXPECT_EQ(ClockLocalSeconds(Slot("Tokyo, Japan"), summerNoon, 19, 1), 72000);
    EXPECT_EQ(ClockLocalSeconds(Slot("Tokyo, Japan"), summerNoon, 19, 0), 75600);

    // 00:30 in zone -9 is 15:30 universal time of the day before: 10:30 in
    // New York, from a negative universal time.
    const ui::FixedClock smallHours(1993, 1, 15, 0, 30, 0);
    EXPECT_EQ(ClockLocalSeconds(Slot("New York, New York"), smallHours, 4, 0), 37800);
}

} // namespace
} // namespace worldtime
