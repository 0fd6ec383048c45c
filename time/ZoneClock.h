#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace worldtime {

// A city clock's reading from the system's time-zone database: its local
// seconds of the day (0..86399) and whether its summer-time oval is up.
struct ZoneClockTime {
    int localSeconds = 0;
    bool summerTime = false;
    friend bool operator==(const ZoneClockTime&, const ZoneClockTime&) = default;
};

// The clock of a city in the named zone at an instant (seconds since 1970
// UTC) under the slot's daylight-saving choice: Default shows what the
// database says, Yes the zone's summer offset around the instant (standard
// time plus an hour for a zone without summer time), No its standard
// offset. Nothing when the system lacks the zone or the name is empty.
std::optional<ZoneClockTime> ZoneClockAt(std::string_view zoneName, std::int64_t instant, int dstChoice);

} // namespace worldtime
