/*
 * Turns the computer's wall-clock reading into universal time, and that into a city's local time
 * of day. A ComputerOffset describes the computer's side, taken from the system or from a stored
 * zone and flag. UniversalInstant keeps the date; the seconds-of-day functions drop it and wrap
 * around midnight.
 */
#include "time/UniversalTime.h"

#include "time/Calendar.h"
#include "time/DaylightSaving.h"
#include "time/TimeZoneTable.h"
#include "ui/system/SystemClock.h"

#include <optional>

namespace worldtime {

namespace {

int SecondsOfDay(const ui::LocalDateTime& now) { return now.hour * 3600 + now.minute * 60 + now.second; }

// The wall-clock reading counted as if it were universal time.
std::int64_t WallSeconds(const ui::LocalDateTime& now)
{
    return DaysSinceEpoch(now.year, now.month, now.day) * kSecondsPerDay + SecondsOfDay(now);
}

} // namespace

ComputerOffset ComputerOffsetAt(const ui::LocalDateTime& now, int timeZone, int dayLight, bool followsSystem)
{
    if (followsSystem) {
        // A wall clock at 12:00 when universal time is 17:00 gives 18000. Daylight saving is
        // already within that difference, so a set flag would take the hour off twice.
        if (const std::optional<std::int64_t> instant = ui::InstantOf(now))
            return ComputerOffset{static_cast<int>(*instant - WallSeconds(now)), 0};
    }
    return ComputerOffset{ZoneOffsetSeconds(timeZone), dayLight != 0 ? 1 : 0};
}

std::int64_t UniversalInstant(const ui::LocalDateTime& now, const ComputerOffset& offset)
{
    return WallSeconds(now) + offset.westSeconds - (offset.dayLight != 0 ? kSecondsPerHour : 0);
}

int UtcSecondsOfDay(const ui::LocalDateTime& now, const ComputerOffset& offset)
{
    int seconds = SecondsOfDay(now) + offset.westSeconds;
    if (offset.dayLight != 0)
        seconds -= kSecondsPerHour;
    // 20:00 at six hours west makes 93600, reduced to 7200.
    while (seconds > kSecondsPerDay)
        seconds -= kSecondsPerDay;
    return seconds;
}

int UtcSecondsOfDay(const ui::SystemClock& clock, int timeZone, int dayLight)
{
    return UtcSecondsOfDay(clock.Now(), ComputerOffset{ZoneOffsetSeconds(timeZone), dayLight});
}

int LocalSecondsOfDay(int utcSeconds, int zoneIndex, bool inDaylightSaving)
{
    // Offsets are whole or half hours, so the float arithmetic is exact.
    int seconds = static_cast<int>(static_cast<float>(utcSeconds) - ZoneOffsetHours(zoneIndex) * 3600.0f);
    if (inDaylightSaving)
        seconds += kSecondsPerHour;
    // Wrapping comes after the daylight-saving hour, which may itself cross midnight. For 00:30
    // universal time and a zone six hours west, 1800 - 21600 = -19800 becomes 66600, or 18:30.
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

