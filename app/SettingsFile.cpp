#include "app/SettingsFile.h"

#include "ui/ProfileFile.h"
#include "ui/StringTable.h"

namespace app {

namespace {

constexpr int kDefaultSize = 200;
constexpr int kSmallBuffer = 40;
constexpr int kCommaString = 164;
constexpr int kNoneString = 163;

int ReadInt(const char* section, const std::string& key, int defaultValue, const std::string& fileName)
{
    return ui::GetPrivateProfileInt(section, key, defaultValue, fileName);
}

// The [Display] keys in the order they are written, with their switches.
struct DisplayKey {
    const char* key;
    bool DisplayFlags::*flag;
};
constexpr DisplayKey kDisplayKeys[] = {
    {"Lat", &DisplayFlags::showGrid},         {"Borders", &DisplayFlags::showBorders},
    {"Dateline", &DisplayFlags::showDateline}, {"None", &DisplayFlags::noFeatures},
    {"Clocks", &DisplayFlags::showClocks},     {"DatelineDate", &DisplayFlags::datelineDate},
    {"DatelineDay", &DisplayFlags::datelineDay},
};

void WriteInt(const char* section, const std::string& key, int value, const std::string& fileName)
{
    ui::WritePrivateProfileString(section, key, std::to_string(value), fileName);
}

} // namespace

std::string LabelOf(const std::string& city)
{
    const std::string comma = ui::LoadString(kCommaString, kSmallBuffer);
    const auto at = comma.empty() ? std::string::npos : city.find(comma);
    return city.substr(0, at);
}

StoredSettings ReadStoredSettings(const std::string& fileName)
{
    StoredSettings s;
    const int left = ReadInt("Status", "Left", 0, fileName);
    const int top = ReadInt("Status", "Top", 0, fileName);
    int width = ReadInt("Status", "Width", kDefaultSize, fileName);
    int height = ReadInt("Status", "Height", kDefaultSize, fileName);
    // A window of no size could never be seen or grabbed again.
    if (width <= 0)
        width = kDefaultSize;
    if (height <= 0)
        height = kDefaultSize;
    s.placement = ui::Rect{left, top, left + width, top + height};

    s.cityBackground = ReadInt("Colors", "CityBackground", 0, fileName) != 0;
    s.dayColor = static_cast<std::uint8_t>(ReadInt("Colors", "DayTimeColor", 192, fileName) & 0xFF);
    s.nightMask = static_cast<std::uint8_t>(ReadInt("Colors", "NightTimeMask", 65, fileName) & 0xFF);

    const DisplayFlags defaults;
    for (const DisplayKey& entry : kDisplayKeys)
        s.display.*entry.flag = ReadInt("Display", entry.key, defaults.*entry.flag ? 1 : 0, fileName) != 0;

    const std::string none = ui::LoadString(kNoneString, kSmallBuffer);
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        const std::string index = std::to_string(i);
        s.clocks.cities[i] = ui::GetPrivateProfileString("Clocks", "City" + index, none, worldtime::kCityBufferSize, fileName);
        const int choice = ReadInt("Clocks", "DSTChoice" + index, worldtime::kDstChoiceDefault, fileName);
        // The choice picks an entry of a three-item list; anything else means the city's own rule.
        s.clocks.dstChoices[i] = (choice >= worldtime::kDstChoiceDefault && choice <= worldtime::kDstChoiceNo)
                              ? choice
                              : worldtime::kDstChoiceDefault;
    }
    return s;
}

bool ReadMaximized(const std::string& fileName) { return ReadInt("Status", "Maximized", 0, fileName) != 0; }

void WriteExitSettings(const std::string& fileName, const ExitSettings& s)
{
    WriteInt("Status", "Left", s.placement.left, fileName);
    WriteInt("Status", "Top", s.placement.top, fileName);
    WriteInt("Status", "Width", s.placement.Width(), fileName);
    WriteInt("Status", "Height", s.placement.Height(), fileName);
    WriteInt("Status", "Maximized", s.maximized ? 1 : 0, fileName);

    for (const DisplayKey& entry : kDisplayKeys)
        WriteInt("Display", entry.key, s.display.*entry.flag, fileName);

    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        const std::string index = std::to_string(i);
        ui::WritePrivateProfileString("Clocks", "City" + index, s.clocks.cities[i], fileName);
        WriteInt("Clocks", "DSTChoice" + index, s.clocks.dstChoices[i], fileName);
    }
}

void WriteColourSettings(const std::string& fileName, std::uint8_t dayColor, std::uint8_t nightMask,
                         bool cityBackground)
{
    WriteInt("Colors", "DayTimeColor", dayColor, fileName);
    WriteInt("Colors", "NightTimeMask", nightMask, fileName);
    WriteInt("Colors", "CityBackground", cityBackground, fileName);
}

void WriteTimeZoneSettings(const std::string& fileName, int dayLight, int timeZone)
{
    WriteInt("TimeZone", "DayLight", dayLight, fileName);
    WriteInt("TimeZone", "TimeZone", timeZone, fileName);
}

} // namespace app
