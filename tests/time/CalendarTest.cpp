#include "time/Calendar.h"

#include "ui/system/SystemClock.h"

#include <gtest/gtest.h>

namespace worldtime {
namespace {

TEST(Calendar, LeapYearsFollowTheGregorianRule)
{
    struct Case {
        int year;
        bool leap;
    };
    const Case cases[] = {
        {1992, true},  // divisible by 4
        {1993, false}, // not divisible by 4
        {1900, false}, // a century not divisible by 400
        {2000, true},  // a century divisible by 400
        {2100, false}, // a century not divisible by 400: no 29 February
        {2400, true},  // divisible by 400
        {2104, true},  // the first leap year after 2100
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(MonthDays(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
}

TEST(Calendar, MonthLengths)
{
    const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(MonthDays(1993, month), common[month - 1]) << month;
    // A month outside 1..12 reads as 31 days rather than past the table.
    EXPECT_EQ(MonthDays(1993, 0), 31);
    EXPECT_EQ(MonthDays(1993, 13), 31);
}

TEST(Calendar, DayOfYear)
{
    struct Case {
        int year, month, day, expected;
    };
    const Case cases[] = {
        {1993, 1, 1, 1},     // the first day
        {1993, 2, 28, 59},   // the last day of a common February
        {1993, 3, 1, 60},    // 1 March of a common year shares the number of 29 February
        {1992, 2, 29, 60},   // 29 February of a leap year
        {1992, 3, 1, 61},    // 1 March of a leap year
        {1992, 12, 31, 366}, // the last day of a leap year
        {1993, 12, 31, 365}, // the last day of a common year
        {2100, 3, 1, 60},    // 2100 is a common year
        {2000, 3, 1, 61},    // 2000 is a leap year
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayOfYear(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
}

Date MakeDate(int year, int month, int day)
{
    return Date{day, month, year, ui::WeekdayOf(year, month, day)};
}

TEST(Calendar, DaySteps)
{
    struct Case {
        Date before;
        Date after;
    };
    const Case cases[] = {
        {MakeDate(1993, 3, 7), MakeDate(1993, 3, 8)},    // inside a month
        {MakeDate(1992, 2, 29), MakeDate(1992, 3, 1)},   // out of a leap February
        {MakeDate(1993, 2, 28), MakeDate(1993, 3, 1)},   // out of a common February
        {MakeDate(1992, 2, 28), MakeDate(1992, 2, 29)},  // into 29 February
        {MakeDate(2100, 2, 28), MakeDate(2100, 3, 1)},   // 2100 has no 29 February
        {MakeDate(2000, 2, 28), MakeDate(2000, 2, 29)},  // 2000 has one
        {MakeDate(1993, 4, 30), MakeDate(1993, 5, 1)},   // out of a 30-day month
        {MakeDate(1993, 12, 31), MakeDate(1994, 1, 1)},  // over the turn of the year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextDay(c.before), c.after) << c.before.year << "-" << c.before.month << "-" << c.before.day;
        EXPECT_EQ(PreviousDay(c.after), c.before) << c.after.year << "-" << c.after.month << "-" << c.after.day;
    }
}

TEST(Calendar, DayStepsWalkWholeYearsInStepWithTheRealCalendar)
{
    // A walk over four centuries' worth of leap-year cases checks every
    // step's date and weekday against the clock's own calendar.
    for (const int year : {1900, 1999, 2000, 2024, 2100}) {
        Date date = MakeDate(year, 1, 1);
        int days = 0;
        while (date.year == year) {
            const Date next = NextDay(date);
            ASSERT_EQ(next.weekday, ui::WeekdayOf(next.year, next.month, next.day));
            ASSERT_EQ(PreviousDay(next), date);
            date = next;
            ++days;
        }
        EXPECT_EQ(days, IsLeapYear(year) ? 366 : 365) << year;
    }
}

} // namespace
} // namespace worldtime
