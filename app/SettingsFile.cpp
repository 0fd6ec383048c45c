/*
 * Translates between the settings file and the structures the main window uses. Reading repairs
 * out-of-range values on the way in. Writing takes two steps: an entries function builds the
 * ordered key list, then Write hands the whole list to a single WritePrivateProfileStrings call
 * and Reported prints any failure. Section and key names must match on both sides, or a saved
 * setting comes back as its default.
 */
#include "app/SettingsFile.h"

#include "ui/profile/ProfileFile.h"
#include "ui/resource/StringTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace app {

namespace {

constexpr int kDefaultSize = 200;
constexpr int kSmallBuffer = 40;
constexpr int kCommaString = 164;
constexpr int kNoneString = 163;

int ReadInt(const char* section, const std::string& key, int defaultValue, const ui::ProfileReading& settings)
{
    return settings.GetInt(section, key, defaultValue);
}

// The [Display] keys in the order they are written, with the look's
// switches they hold.
struct DisplayKey {
    const char* key;
    bool map::MapLook::*flag;
};
// Both ReadStoredSettings and ExitEntries walk this table, so a new row is read and saved without
// further code here.
constexpr DisplayKey kDisplayKeys[] = {
    {"Lat", &map::MapLook::ShowGrid},         {"Borders", &map::MapLook::ShowBorders},
    {"Dateline", &map::MapLook::ShowDateline}, {"None", &map::MapLook::NoFeatures},
    {"Clocks", &map::MapLook::ShowClocks},     {"DatelineDate", &map::MapLook::DatelineDate},
    {"DatelineDay", &map::MapLook::DatelineDay}, {"Twilight", &map::MapLook::Twilight},
    {"Cities", &map::MapLook::ShowCities},
};

ui::ProfileEntry IntEntry(const char* section, const std::string& key, int value)
{
    return ui::ProfileEntry{section, key, std::to_string(value)};
}

// Positions and sizes as the window system of the stored file counted them: signed 16-bit.
int ReadShort(const char* section, const char* key, int defaultValue, const ui::ProfileReading& settings)
{
    return std::clamp(ReadInt(section, key, defaultValue, settings), int{INT16_MIN}, int{INT16_MAX});
}

// Passes the outcome through after printing a failure, so callers can return it directly.
bool Reported(const ui::ProfileWriteResult& result)
{
    if (!result)
        std::fprintf(stderr, "orlavex: settings not saved to %s: %s\n", result.path.c_str(), result.reason.c_str());
    return result.ok;
}

bool Write(const std::string& fileName, const std::vector<ui::ProfileEntry>& entries)
{
    return Reported(ui::WritePrivateProfileStrings(entries, fileName));
}

} // namespace

std::string LabelOf(const std::string& city)
{
    const std::string comma = ui::LoadString(kCommaString, kSmallBuffer);
    // Searching for an empty separator would match at position 0 and give an empty label. That
    // case is sent to npos instead, which keeps the whole text, just as when the separator is not
    // found.
    const auto at = comma.empty() ? std::string::npos : city.find(comma);
    return city.substr(0, at);
}

StoredSettings ReadStoredSettings(const std::string& fileName)
{
    // The window's settings belong together: they come from one reading of
    // the file, not from one reading per key.
    const ui::ProfileReading settings(fileName);
    StoredSettings s;
    const int left = ReadShort("Status", "Left", 0, settings);
    const int top = ReadShort("Status", "Top", 0, settings);
    int width = ReadShort("Status", "Width", kDefaultSize, settings);
    int height = ReadShort("Status", "Height", kDefaultSize, settings);
    // A window of no size could never be seen or grabbed again.
    if (width <= 0)
        width = kDefaultSize;
    if (height <= 0)
        height = kDefaultSize;
    // With all four values held to 16 bits, the sums reach 65534 at most and cannot overflow an
    // int.
    s.placement = ui::Rect{left, top, left + width, top + height};

    s.look.CityBackground = ReadInt("Colors", "CityBackground", 0, settings) != 0;
    // Just the low byte is kept, so an out-of-range value wraps instead of being clamped: 300
    // becomes 44 and -1 becomes 255.
    s.look.DayColor = static_cast<std::uint8_t>(ReadInt("Colors", "DayTimeColor", 192, settings) & 0xFF);
    s.look.NightMask = static_cast<std::uint8_t>(ReadInt("Colors", "NightTimeMask", 65, settings) & 0xFF);

    // A default-constructed look supplies the fallback for each missing switch, so those defaults
    // are set in MapLook and not repeated here.
    const map::MapLook defaults;
    for (const DisplayKey& entry : kDisplayKeys)
        s.look.*entry.flag = ReadInt("Display", entry.key, defaults.*entry.flag ? 1 : 0, settings) != 0;

    // Serves as the city of a slot whose key is missing from the file.
    const std::string none = ui::LoadString(kNoneString, kSmallBuffer);
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        const std::string index = std::to_string(i);
        s.clocks.cities[i] = settings.GetString("Clocks", "City" + index, none, worldtime::kCityBufferSize);
        const int choice = ReadInt("Clocks", "DSTChoice" + index, worldtime::kDstChoiceDefault, settings);
        // The choice picks an entry of a three-item list; anything else means the city's own rule.
        s.clocks.dstChoices[i] = (choice >= worldtime::kDstChoiceDefault && choice <= worldtime::kDstChoiceNo)
                              ? choice
                              : worldtime::kDstChoiceDefault;
    }
    return s;
}

bool ReadMaximized(const std::string& fileName)
{
    // Takes its own reading of the file, since it runs before the window's settings are loaded; a
    // missing key means not maximised.
    return ReadInt("Status", "Maximized", 0, ui::ProfileReading(fileName)) != 0;
}

// The size is stored instead of the right and bottom edges, matching how ReadStoredSettings
// rebuilds the rectangle: edges 100, 50, 900, 650 are saved as 100, 50, 800, 600.
std::vector<ui::ProfileEntry> ExitEntries(const ExitSettings& s)
{
    std::vector<ui::ProfileEntry> entries{
        IntEntry("Status", "Left", s.placement.left),
        IntEntry("Status", "Top", s.placement.top),
        IntEntry("Status", "Width", s.placement.Width()),
        IntEntry("Status", "Height", s.placement.Height()),
        IntEntry("Status", "Maximized", s.maximized ? 1 : 0),
    };
    for (const DisplayKey& entry : kDisplayKeys)
        entries.push_back(IntEntry("Display", entry.key, s.look.*entry.flag));
    // Every slot is written, in use or not, so the file's earlier city and choice for a slot are
    // replaced.
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        const std::string index = std::to_string(i);
        entries.push_back(ui::ProfileEntry{"Clocks", "City" + index, s.clocks.cities[i]});
        entries.push_back(IntEntry("Clocks", "DSTChoice" + index, s.clocks.dstChoices[i]));
    }
    return entries;
}

std::vector<ui::ProfileEntry> ColourEntries(const map::MapLook& look)
{
    return {IntEntry("Colors", "DayTimeColor", look.DayColor), IntEntry("Colors", "NightTimeMask", look.NightMask),
            IntEntry("Colors", "CityBackground", look.CityBackground)};
}

std::vector<ui::ProfileEntry> ZoneEntries(int dayLightCheck, int timeZone)
{
    return {IntEntry("TimeZone", "DayLight", dayLightCheck), IntEntry("TimeZone", "TimeZone", timeZone)};
}

bool WriteExitSettings(const std::string& fileName, const ExitSettings& s) { return Write(fileName, ExitEntries(s)); }

bool WriteColourSettings(const std::string& fileName, const map::MapLook& look)
{
    return Write(fileName, ColourEntries(look));
}

bool WriteZoneSettings(const std::string& fileName, int dayLightCheck, int timeZone)
{
    return Write(fileName, ZoneEntries(dayLightCheck, timeZone));
}

// Once both keys are gone, FollowSystemZone can take the zone from the system again.
bool RemoveZoneSettings(const std::string& fileName)
{
    const ui::ProfileKey keys[] = {{"TimeZone", "TimeZone"}, {"TimeZone", "DayLight"}};
    return Reported(ui::RemovePrivateProfileKeys(keys, fileName));
}

} // namespace app
