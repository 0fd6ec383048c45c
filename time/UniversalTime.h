#pragma once

#include "time/ClockSlot.h"

namespace ui {
class SystemClock;
}

namespace worldtime {

inline constexpr int kSecondsPerDay = 86400;
inline constexpr int kSecondsPerHour = 3600;

// Seconds since universal midnight, from the computer's local time of day,
// its zone and its daylight-saving flag. Values above a day are reduced by
// whole days; a value of exactly one day, or below zero, is returned as it
// stands, so the result lies in -46800..86400 and every user brings it into
// its own range.
int UtcSecondsOfDay(const ui::SystemClock& clock, int timeZone, int dayLight);

// A city's local seconds of the day, 0..86399, from universal seconds of the
// day, the city's zone and whether it is on daylight-saving time.
int LocalSecondsOfDay(int utcSeconds, int zoneIndex, bool inDaylightSaving);

// The local seconds of the day, 0..86399, of a clock's city.
int ClockLocalSeconds(const ClockSlot& slot, const ui::SystemClock& clock, int timeZone, int dayLight);

} // namespace worldtime
