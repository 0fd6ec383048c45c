#pragma once

#include "ui/system/SystemClock.h"

namespace ui {

// What the system's own time zone says of a local date and time.
struct SystemZoneState {
    // Offset of the zone's standard time from universal time, in seconds,
    // positive EAST of Greenwich (Paris is +3600 in winter and in summer).
    int standardOffsetSeconds = 0;
    // Whether daylight-saving time is in force at that moment.
    bool daylightSaving = false;
    // False when the system's zone could not be determined; the two values
    // above are then zero and false.
    bool known = false;
};

// The system's time zone at a local wall-clock moment. The zone is looked up
// afresh on every call and follows the TZ environment variable, so a change
// of TZ within the process (setenv, then tzset) is seen by the next call.
SystemZoneState SystemTimeZone(const LocalDateTime& local);

} // namespace ui
