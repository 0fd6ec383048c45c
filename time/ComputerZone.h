#pragma once

#include "time/TimeZoneTable.h"

namespace ui {
class SystemClock;
struct SystemZoneState;
}

namespace worldtime {

// The computer's own zone: an index into the zone table and whether its
// clock is on daylight-saving time (0 or 1).
struct ComputerZone {
    int timeZone = kDefaultZone;
    int dayLight = 0;
    friend bool operator==(const ComputerZone&, const ComputerZone&) = default;
};

// The zone that the system's own zone settles on: the first zone, in table
// order, whose offset is the system's standard offset, with the system's
// daylight-saving state; the default zone without daylight saving when no
// zone has that offset or the system's zone is unknown.
ComputerZone ComputerZoneFromSystem(const ui::SystemZoneState& system);

// The defaults above for the system's zone at the clock's current local
// date and time.
ComputerZone ComputerZoneDefaults(const ui::SystemClock& clock);

// The computer's zone as the program starts with it: the [TimeZone] keys
// TimeZone and DayLight of the settings file where it holds them, each key
// on its own, and the system's zone for a key it lacks. A stored TimeZone
// without a stored DayLight means no daylight saving, as the settings file
// always had it. A zone outside the table falls back to the default zone.
ComputerZone ReadComputerZone(const ui::SystemClock& clock);

} // namespace worldtime
