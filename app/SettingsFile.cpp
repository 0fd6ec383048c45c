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

bool ReadFlag(const char* key, bool defaultValue, const std::string& fileName)
{
    return ReadInt("Display", key, defaultValue ? 1 : 0, fileName) != 0;
}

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

    s.showGrid = ReadFlag("Lat", false, fileName);
    s.showBorders = ReadFlag("Borders", false, fileName);
    s.showDateline = ReadFlag("Dateline", false, fileName);
    s.noFeatures = ReadFlag("None", false, fileName);
    s.showClocks = ReadFlag("Clocks", true, fileName);
    s.datelineDate = ReadFlag("DatelineDate", true, fileName);
    s.datelineDay = ReadFlag("DatelineDay", false, fileName);

    const std::string none = ui::LoadString(kNoneString, kSmallBuffer);
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        const std::string index = std::to_string(i);
        s.cities[i] = ui::GetPrivateProfileString("Clocks", "City" + index, none, worldtime::kCityBufferSize, fileName);
        const int choice = ReadInt("Clocks", "DSTChoice" + index, worldtime::kDstChoiceDefault, fileName);
        // The choice picks an entry of a three-item list; anything else means the city's own rule.
        s.dstChoices[i] = (choice >= worldtime::kDstChoiceDefault && choice <= worldtime::kDstChoiceNo)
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

    WriteInt("Display", "Lat", s.showGrid, fileName);
    WriteInt("Display", "Borders", s.showBorders, fileName);
    WriteInt("Display", "Dateline", s.showDateline, fileName);
    WriteInt("Display", "None", s.noFeatures, fileName);
    WriteInt("Display", "Clocks", s.showClocks, fileName);
    WriteInt("Display", "DatelineDate", s.datelineDate, fileName);
    WriteInt("Display", "DatelineDay", s.datelineDay, fileName);

    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        const std::string index = std::to_string(i);
        ui::WritePrivateProfileString("Clocks", "City" + index, s.cities[i], fileName);
        WriteInt("Clocks", "DSTChoice" + index, s.dstChoices[i], fileName);
    }
}

void WriteColourSettings(const std::string& fileName, std::uint8_t dayColor, std::uint8_t nightMask,
                         bool cityBackground)
{
    WriteInt("Colors", "DayTimeColor", dayColor, fileName);
    WriteInt("Colors", "NightTimeMask", nightMask, fileName);
    WriteInt("Colors", "CityBackground", cityBackground, fileName);
}

} // namespace app
