#pragma once

#include "time/TimeZoneTable.h"

#include <optional>
#include <string>

namespace ui {
class SystemClock;
struct LocalDateTime;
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

// The zone that the system's own zone settles on: the zone whose offset is
// nearest the system's standard offset (of two equally near, the first in
// table order), with the system's daylight-saving state. An offset that the
// table cannot say is thus off by the least the table allows (a quarter hour
// for +5:45) rather than by half a day. The default zone without daylight
// saving when the system's zone is unknown.
ComputerZone ComputerZoneFromSystem(const ui::SystemZoneState& system);

// For a system whose standard offset no zone of the table has, one line that
// says so and names the zone taken instead ("the system's offset +05:45 is
// not in the zone table; using +06:00, Old USSR Zone 5 (-6)"); empty when the
// table has the offset or the system's zone is unknown.
std::string ZoneTableNotice(const ui::SystemZoneState& system);

// The system's zone at a reading of its clock: from the time-zone database
// for the zone the system names, at the reading's instant; from the system's
// own account of its zone where the database lacks it.
ui::SystemZoneState SystemZoneAt(const ui::LocalDateTime& now);

// The defaults above for the system's zone at the clock's current reading.
ComputerZone ComputerZoneDefaults(const ui::SystemClock& clock);

// The computer's zone as the program starts with it: the [TimeZone] keys
// TimeZone and DayLight of the settings file where it holds them, each key
// on its own, and the system's zone for a key it lacks. A stored TimeZone
// without a stored DayLight means no daylight saving, as the settings file
// always had it. A zone outside the table falls back to the default zone.
ComputerZone ReadComputerZone(const ui::SystemClock& clock);

// While the settings file holds no TimeZone key, the computer's zone follows
// the system's: the zone as ReadComputerZone gives it now (a stored DayLight
// still wins on its own). Nothing once a TimeZone is stored, since that
// choice is then the user's and stays as it is.
std::optional<ComputerZone> FollowedComputerZone(const ui::SystemClock& clock);

} // namespace worldtime
