#pragma once

#include <cstdint>

namespace ui {
struct LocalDateTime;
}

namespace worldtime {

// A calendar date as the clock delivers it, with its day of the week.
struct Date {
    int day = 1;     // 1..31
    int month = 1;   // 1..12
    int year = 1970;
    int weekday = 4; // 0 = Sunday .. 6 = Saturday
    friend bool operator==(const Date&, const Date&) = default;
};

// The date part of a clock reading.
Date DateOf(const ui::LocalDateTime& moment);

// The Gregorian rule: every fourth year, except centuries not divisible by 400.
bool IsLeapYear(int year);

// Days in a month of a year; 31 for a month outside 1..12, so that no caller
// ever indexes past the table.
int MonthDays(int year, int month);

// Day of the year, 1..366: 1 January is day 1, 29 February of a leap year is
// day 60 and 31 December of a leap year day 366.
int DayOfYear(int year, int month, int day);

// Days from 1 January 1970 to a Gregorian date (negative before it), for
// any month and day numbers: a day past the month's end runs on into the next.
std::int64_t DaysSinceEpoch(int year, int month, int day);

// The day before and the day after, across month and year ends, with the
// weekday stepped along.
Date PreviousDay(const Date& date);
Date NextDay(const Date& date);

} // namespace worldtime
