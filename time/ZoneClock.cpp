/*
 * Turns a zone's database reading into the local second of the day, with the slot's choice
 * overriding both the offset and the summer flag.
 */
#include "time/ZoneClock.h"

#include "time/ClockSlot.h"
#include "time/ZoneDatabase.h"

namespace worldtime {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
}

std::optional<ZoneClockTime> ZoneClockAt(std::string_view zoneName, std::int64_t instant, int dstChoice)
{
    const std::optional<ZoneReading> zone = ReadZone(zoneName, instant);
    if (!zone)
        return std::nullopt;
    ZoneClockTime clock;
    int offset = zone->offsetSeconds;
    clock.summerTime = zone->summerTime;
    if (dstChoice == kDstChoiceYes) {
        offset = zone->summerOffsetSeconds;
        clock.summerTime = true;
    } else if (dstChoice == kDstChoiceNo) {
        offset = zone->standardOffsetSeconds;
        clock.summerTime = false;
    }
    const std::int64_t local = instant + offset;
    // The remainder of a negative time is negative, hence the added day: -3600 becomes 82800,
    // which is 23:00.
    clock.localSeconds = static_cast<int>(((local % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
    return clock;
}

} // namespace worldtime
