#include "time/ComputerZone.h"

#include "time/DecimalValue.h"
#include "time/TimeZoneTable.h"
#include "time/ZoneDatabase.h"
#include "ui/profile/ProfileFile.h"
#include "ui/resource/StringTable.h"
#include "ui/system/SystemClock.h"
#include "ui/system/SystemTimeZone.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace worldtime {

namespace {

constexpr int kSettingsFileString = 145;
constexpr int kSettingsFileBufferSize = 40;
constexpr int kDefaultZoneString = 156;
constexpr int kDefaultZoneBufferSize = 4;
constexpr const char* kSection = "TimeZone";
constexpr const char* kZoneKey = "TimeZone";
constexpr const char* kDayLightKey = "DayLight";
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

// A default that no stored value starts with, so that getting it back means
// that the file does not hold the key.
constexpr const char* kMissing = "\x01";

int DefaultZone()
{
    return ValidZoneIndex(DecimalValue(ui::LoadString(kDefaultZoneString, kDefaultZoneBufferSize)));
}

// The key's value when the file holds it; a value that is not a number
// reads as the given default.
std::optional<int> StoredInt(const std::string& key, int defaultValue, const std::string& fileName)
{
    if (ui::GetPrivateProfileString(kSection, key, kMissing, 2, fileName) == kMissing)
        return std::nullopt;
    return ui::GetPrivateProfileInt(kSection, key, defaultValue, fileName);
}

struct StoredZoneKeys {
    std::optional<int> zone;
    std::optional<int> dayLight;
};

StoredZoneKeys ReadStoredZoneKeys()
{
    const std::string fileName = ui::LoadString(kSettingsFileString, kSettingsFileBufferSize);
    return StoredZoneKeys{StoredInt(kZoneKey, DefaultZone(), fileName), StoredInt(kDayLightKey, 0, fileName)};
}

ComputerZone ZoneFromKeys(const StoredZoneKeys& stored, const ui::SystemClock& clock)
{
    ComputerZone zone;
    if (stored.zone) {
        zone.timeZone = ValidZoneIndex(*stored.zone);
        zone.dayLight = 0;
    } else {
        zone = ComputerZoneDefaults(clock);
    }
    if (stored.dayLight)
        zone.dayLight = *stored.dayLight != 0 ? 1 : 0;
    return zone;
}

// The zone table counts hours west of Greenwich, the system seconds east.
int WestSeconds(const ui::SystemZoneState& system) { return -system.standardOffsetSeconds; }

// The zone nearest an offset west of Greenwich; the first in table order of
// two equally near.
int NearestZone(int westSeconds)
{
    int nearest = 0;
    for (int zone = 1; zone < kZoneCount; ++zone) {
        if (std::abs(ZoneOffsetSeconds(zone) - westSeconds) < std::abs(ZoneOffsetSeconds(nearest) - westSeconds))
            nearest = zone;
    }
    return nearest;
}

// An offset east of Greenwich as the system writes it: +05:45, -09:30.
std::string EastOffsetText(int eastSeconds)
{
    const int minutes = std::abs(eastSeconds) / kSecondsPerMinute;
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", eastSeconds < 0 ? '-' : '+', minutes / kMinutesPerHour,
                  minutes % kMinutesPerHour);
    return text;
}

} // namespace

ComputerZone ComputerZoneFromSystem(const ui::SystemZoneState& system)
{
    if (!system.known)
        return ComputerZone{DefaultZone(), 0};
    return ComputerZone{NearestZone(WestSeconds(system)), system.daylightSaving ? 1 : 0};
}

std::string ZoneTableNotice(const ui::SystemZoneState& system)
{
    if (!system.known)
        return {};
    const int zone = NearestZone(WestSeconds(system));
    if (ZoneOffsetSeconds(zone) == WestSeconds(system))
        return {};
    return "the system's offset " + EastOffsetText(system.standardOffsetSeconds) +
           " is not in the zone table; using " + EastOffsetText(-ZoneOffsetSeconds(zone)) + ", " + ZoneName(zone);
}

ui::SystemZoneState SystemZoneAt(const ui::LocalDateTime& now)
{
    // The database says what summer time is as people mean it (Dublin's
    // winter is not a saving), so its reading is taken where it has the zone.
    if (const std::optional<std::int64_t> instant = ui::InstantOf(now)) {
        if (const std::optional<ZoneReading> zone = ReadZone(ui::SystemTimeZoneName(), *instant))
            return ui::SystemZoneState{zone->standardOffsetSeconds, zone->summerTime, true};
    }
    return ui::SystemTimeZone(now);
}

ComputerZone ComputerZoneDefaults(const ui::SystemClock& clock)
{
    return ComputerZoneFromSystem(SystemZoneAt(clock.Now()));
}

ComputerZone ReadComputerZone(const ui::SystemClock& clock)
{
    return ZoneFromKeys(ReadStoredZoneKeys(), clock);
}

std::optional<ComputerZone> FollowedComputerZone(const ui::SystemClock& clock)
{
    const StoredZoneKeys stored = ReadStoredZoneKeys();
    if (stored.zone)
        return std::nullopt;
    return ZoneFromKeys(stored, clock);
}

} // namespace worldtime
