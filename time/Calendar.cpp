/*
 * Does Gregorian date arithmetic on plain values, with constant tables as its sole shared data.
 * The leap-year rule feeds the month lengths and the day of the year, and the month lengths tell
 * the day steps where a month ends. The day count since 1970 works separately, by its own formula.
 */
#include "time/Calendar.h"

#include "ui/system/SystemClock.h"

#include <array>

namespace worldtime {

namespace {

constexpr std::array<int, 12> kCommonMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> kDaysBefore{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kFebruary = 2;

bool IsMonth(int month) { return month >= 1 && month <= 12; }

} // namespace

Date DateOf(const ui::LocalDateTime& moment)
{
    return Date{moment.day, moment.month, moment.year, moment.weekday};
}

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int MonthDays(int year, int month)
{
    if (!IsMonth(month))
        return 31;
    if (month == kFebruary && IsLeapYear(year))
        return 29;
    return kCommonMonthDays[static_cast<std::size_t>(month - 1)];
}

int DayOfYear(int year, int month, int day)
{
    if (!IsMonth(month))
        return day;
    int dayOfYear = kDaysBefore[static_cast<std::size_t>(month - 1)] + day;
    // The table counts a common year, so 1 March of a leap year is 59 + 1 + 1 = 61.
    if (month > kFebruary && IsLeapYear(year))
        ++dayOfYear;
    return dayOfYear;
}

std::int64_t DaysSinceEpoch(int year, int month, int day)
{
    // Months outside 1..12 carry into the year; the count then runs from
    // 1 March, so that a leap day ends its year of the count.
    std::int64_t y = static_cast<std::int64_t>(year) + (month - 1 >= 0 ? (month - 1) / 12 : (month - 12) / 12);
    // The second remainder lifts negatives: month 0 becomes 12, with the year already lowered by
    // one.
    const std::int64_t m = ((month - 1) % 12 + 12) % 12 + 1;
    if (m <= 2)
        --y;
    // Division truncates towards zero, so negative years are shifted first: -1 gives era -1 and
    // year 399 of it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Yields the days before a month counted from March: April gives (153 + 2) / 5 = 31.
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1 January 1970, 4 * 146097 + 135080 is 719468, so the result is 0.
    return era * 146097 + dayOfEra - 719468;
}

Date PreviousDay(const Date& date)
{
    Date previous = date;
    previous.weekday = date.weekday == 0 ? 6 : date.weekday - 1;
    if (date.day > 1) {
        previous.day = date.day - 1;
    } else if (date.month > 1) {
        previous.month = date.month - 1;
        previous.day = MonthDays(date.year, previous.month);
    } else {
        previous.year = date.year - 1;
        previous.month = 12;
        previous.day = 31;
    }
    return previous;
}

Date NextDay(const Date& date)
{
    Date next = date;
    next.weekday = date.weekday == 6 ? 0 : date.weekday + 1;
    if (date.day < MonthDays(date.year, date.month)) {
        next.day = date.day + 1;
    } else if (date.month < 12) {
        next.month = date.month + 1;
        next.day = 1;
    } else {
        next.year = date.year + 1;
        next.month = 1;
        next.day = 1;
    }
    return next;
}

} // namespace worldtime
