#pragma once

#include "ui/system/SystemClock.h"

#include <string>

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

// The system's time zone at a reading of its clock: at the reading's instant
// when it has one (so the repeated hour after a fall-back reads as what it
// is), otherwise at its wall-clock time. The zone is looked up afresh on
// every call and follows the TZ environment variable, so a change of TZ
// within the process (setenv, then tzset) is seen by the next call.
SystemZoneState SystemTimeZone(const LocalDateTime& local);

// The name of the system's zone in the time-zone database
// ("Europe/Dublin"), looked up afresh like the zone itself; empty when the
// system names none.
std::string SystemTimeZoneName();

} // namespace ui
