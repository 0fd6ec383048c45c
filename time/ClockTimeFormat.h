#pragma once

#include "time/ClockSlot.h"
#include "time/IntlSettings.h"

#include <string>

namespace ui {
class SystemClock;
}

namespace worldtime {

// Room for a clock's time text, terminator included.
inline constexpr int kClockTimeBufferSize = 40;

// The time text of a local time of day (seconds, brought into 0..86399
// first) by the regional settings: hours without or with a leading zero,
// always two-digit minutes, and on a 12-hour clock a blank and the designator.
// Midnight reads 12:00 AM or 0:00, never 24:00.
std::string FormatClockTime(int localSeconds, const IntlSettings& intl);

// The time text a clock shows for its city now.
std::string FormatClockTime(const ClockSlot& slot, const ui::SystemClock& clock, int timeZone, int dayLight,
                            const IntlSettings& intl);

} // namespace worldtime
