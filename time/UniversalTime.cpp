#include "time/UniversalTime.h"

#include "time/DaylightSaving.h"
#include "time/TimeZoneTable.h"
#include "ui/system/SystemClock.h"

namespace worldtime {

int UtcSecondsOfDay(const ui::SystemClock& clock, int timeZone, int dayLight)
{
    const ui::LocalDateTime now = clock.Now();
    int seconds = now.hour * 3600 + now.minute * 60 + now.second;
    seconds += ZoneOffsetSeconds(timeZone);
    if (dayLight != 0)
        seconds -= kSecondsPerHour;
    while (seconds > kSecondsPerDay)
        seconds -= kSecondsPerDay;
    return seconds;
}

int LocalSecondsOfDay(int utcSeconds, int zoneIndex, bool inDaylightSaving)
{
    // Offsets are whole or half hours, so the float arithmetic is exact.
    int seconds = static_cast<int>(static_cast<float>(utcSeconds) - ZoneOffsetHours(zoneIndex) * 3600.0f);
    if (inDaylightSaving)
        seconds += kSecondsPerHour;
    while (seconds < 0)
        seconds += kSecondsPerDay;
    while (seconds >= kSecondsPerDay)
        seconds -= kSecondsPerDay;
    return seconds;
}

int ClockLocalSeconds(const ClockSlot& slot, const ui::SystemClock& clock, int timeZone, int dayLight)
{
    return LocalSecondsOfDay(UtcSecondsOfDay(clock, timeZone, dayLight), slot.ZoneIndex,
                             InDaylightSaving(slot, clock));
}

} // namespace worldtime
