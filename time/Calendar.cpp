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
    if (month > kFebruary && IsLeapYear(year))
        ++dayOfYear;
    return dayOfYear;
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
