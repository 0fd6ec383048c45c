#include "time/DaylightSaving.h"

#include "ui/system/SystemClock.h"

namespace worldtime {

int BoundaryDay(const DstBoundary& boundary, const Date& today)
{
    const int ordinal = boundary.Ordinal;
    const int weekday = boundary.Weekday;
    const int monthDays = MonthDays(today.year, today.month);

    if (weekday == kFixedDayWeekday)
        return ordinal == kLastOrdinal ? monthDays : ordinal;

    if (ordinal >= kLastOrdinal) {
        // Step back from the month's last day to the nearest day on the
        // wanted weekday; the weekday of the last day follows from today's.
        const int lastWeekday = ((today.weekday + monthDays - today.day) % 7 + 7) % 7;
        return monthDays - ((lastWeekday - weekday) % 7 + 7) % 7;
    }

    // The day of this week that falls on the wanted weekday (it may lie
    // outside the month), moved by whole weeks to the ordinal-th such day.
    const int inThisWeek = today.day - today.weekday + weekday;
    const int weeksBefore = (inThisWeek - 1) / 7;
    const int remainder = (inThisWeek - 1) % 7;
    return remainder >= 0 ? inThisWeek + 7 * (ordinal - weeksBefore - 1)
                          : inThisWeek + 7 * (ordinal - weeksBefore);
}

bool InDaylightSaving(const ClockSlot& slot, const Date& today)
{
    if (slot.DSTChoice == kDstChoiceYes)
        return true;
    if (slot.DSTChoice == kDstChoiceNo)
        return false;

    const DstRule& rule = slot.DstRule;
    if (rule.Kind == kRuleAlways || rule.Start.Weekday == kRuleAlways)
        return true;
    if (rule.Kind == kRuleNever || rule.Start.Weekday == kRuleNever)
        return false;

    const int month = today.month;
    const int startMonth = rule.Start.Month;
    const int endMonth = rule.End.Month;

    bool result = false;
    if (startMonth == month)
        result = today.day >= BoundaryDay(rule.Start, today);
    if (endMonth == month)
        result = result || today.day < BoundaryDay(rule.End, today);

    // A northern rule runs from spring to autumn within one year; a southern
    // one wraps over the turn of the year.
    if (endMonth > startMonth)
        return (startMonth < month && month < endMonth) || result;
    return month < endMonth || month > startMonth || result;
}

bool InDaylightSaving(const ClockSlot& slot, const ui::SystemClock& clock)
{
    return InDaylightSaving(slot, DateOf(clock.Now()));
}

} // namespace worldtime
