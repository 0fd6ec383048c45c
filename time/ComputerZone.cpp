#include "time/ComputerZone.h"

#include "time/DecimalValue.h"
#include "time/TimeZoneTable.h"
#include "ui/ProfileFile.h"
#include "ui/StringTable.h"
#include "ui/SystemClock.h"
#include "ui/SystemTimeZone.h"

#include <optional>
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

} // namespace

ComputerZone ComputerZoneFromSystem(const ui::SystemZoneState& system)
{
    if (!system.known)
        return ComputerZone{DefaultZone(), 0};
    // The system counts seconds east of Greenwich, the zone table hours west.
    const int westSeconds = -system.standardOffsetSeconds;
    for (int zone = 0; zone < kZoneCount; ++zone) {
        if (ZoneOffsetSeconds(zone) == westSeconds)
            return ComputerZone{zone, system.daylightSaving ? 1 : 0};
    }
    return ComputerZone{DefaultZone(), 0};
}

ComputerZone ComputerZoneDefaults(const ui::SystemClock& clock)
{
    return ComputerZoneFromSystem(ui::SystemTimeZone(clock.Now()));
}

ComputerZone ReadComputerZone(const ui::SystemClock& clock)
{
    const std::string fileName = ui::LoadString(kSettingsFileString, kSettingsFileBufferSize);
    const std::optional<int> storedZone = StoredInt(kZoneKey, DefaultZone(), fileName);
    const std::optional<int> storedDayLight = StoredInt(kDayLightKey, 0, fileName);

    ComputerZone zone;
    if (storedZone) {
        zone.timeZone = ValidZoneIndex(*storedZone);
        zone.dayLight = 0;
    } else {
        zone = ComputerZoneDefaults(clock);
    }
    if (storedDayLight)
        zone.dayLight = *storedDayLight != 0 ? 1 : 0;
    return zone;
}

} // namespace worldtime
