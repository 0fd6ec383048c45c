#pragma once

#include "time/Calendar.h"
#include "time/ClockSlot.h"
#include "time/DstRule.h"

namespace ui {
class SystemClock;
}

namespace worldtime {

// The day of the month on which a boundary falls in the month of the given
// date, found from that date's day and weekday. The value may lie past the
// month's end (a fifth weekday the month does not have), in which case the
// boundary does not fall in that month.
int BoundaryDay(const DstBoundary& boundary, const Date& today);

// Whether a clock's city is on daylight-saving time on the given date: the
// slot's choice first, then its rule. The date is the computer's, so every
// boundary takes effect at the computer's local midnight.
bool InDaylightSaving(const ClockSlot& slot, const Date& today);

// The same for the computer's current local date.
bool InDaylightSaving(const ClockSlot& slot, const ui::SystemClock& clock);

} // namespace worldtime
