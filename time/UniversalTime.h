#pragma once

#include "time/ClockSlot.h"

#include <cstdint>

namespace ui {
class SystemClock;
struct LocalDateTime;
}

namespace worldtime {

inline constexpr int kSecondsPerDay = 86400;
inline constexpr int kSecondsPerHour = 3600;

// How far the computer's wall clock lies behind universal time at a reading,
// in the two parts every universal time is made of: seconds west of
// Greenwich, and the daylight-saving flag that takes one hour more off.
// A zone the user stored gives its table offset and the stored flag; while
// the computer follows the system's zone, the offset is what the reading
// itself says (its wall-clock time against its instant), to the second and
// with the flag clear, so that every universal time is the system's instant.
struct ComputerOffset {
    int westSeconds = 0;
    int dayLight = 0;
    // The offset in hours, as the date line's arithmetic takes it.
    float WestHours() const { return static_cast<float>(westSeconds) / static_cast<float>(kSecondsPerHour); }
    friend bool operator==(const ComputerOffset&, const ComputerOffset&) = default;
};

// The computer's offset at a reading. While it follows the system, a reading
// without an instant of its own is placed by the system's zone; one that is
// no date at all keeps the table zone's offset.
ComputerOffset ComputerOffsetAt(const ui::LocalDateTime& now, int timeZone, int dayLight, bool followsSystem);

// The reading's instant, seconds since 1970 UTC, as the offset places it.
std::int64_t UniversalInstant(const ui::LocalDateTime& now, const ComputerOffset& offset);

// Seconds since universal midnight, from the computer's local time of day and
// its offset. Values above a day are reduced by whole days; a value of
// exactly one day, or below zero, is returned as it stands, so the result
// lies in -50400..86400 and every user brings it into its own range.
int UtcSecondsOfDay(const ui::LocalDateTime& now, const ComputerOffset& offset);

// The same for a stored zone: from the clock's local time of day, the zone
// and the daylight-saving flag.
int UtcSecondsOfDay(const ui::SystemClock& clock, int timeZone, int dayLight);

// A city's local seconds of the day, 0..86399, from universal seconds of the
// day, the city's zone and whether it is on daylight-saving time.
int LocalSecondsOfDay(int utcSeconds, int zoneIndex, bool inDaylightSaving);

// The local seconds of the day, 0..86399, of a clock's city by the table's
// zone and rule.
int ClockLocalSeconds(const ClockSlot& slot, const ui::SystemClock& clock, int timeZone, int dayLight);

} // namespace worldtime
