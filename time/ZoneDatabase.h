#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace worldtime {

// What the system's time-zone database says of a zone at an instant, with
// "summer time" as people use the word: Dublin is on summer time in July
// (the database calls its winter the negative saving), a zone that leaves its
// standard time for a fasting month of an hour less is not, and a saving of
// half an hour or two hours counts as much as one of an hour.
struct ZoneReading {
    int offsetSeconds = 0;         // east of Greenwich, in force at the instant
    bool summerTime = false;
    int standardOffsetSeconds = 0; // the zone's offset outside summer time around the instant
    int summerOffsetSeconds = 0;   // its summer offset around the instant; standard + 1 h for a zone without one
    friend bool operator==(const ZoneReading&, const ZoneReading&) = default;
};

// The zone of the given name at an instant (seconds since 1970 UTC), from
// the database files under /usr/share/zoneinfo (or TZDIR) as they are when
// the zone is first asked for. Nothing for an empty name or one the system
// lacks; the first time a name is missing, one line on standard error says so.
std::optional<ZoneReading> ReadZone(std::string_view zoneName, std::int64_t instant);

} // namespace worldtime
