#pragma once

#include "map/MapLook.h"
#include "time/ClockSlot.h"
#include "ui/draw/Geometry.h"
#include "ui/profile/ProfileFile.h"

#include <array>
#include <string>
#include <vector>

namespace app {

// Each clock slot's city and daylight-saving choice, stored in [Clocks].
struct ClockSettings {
    std::array<std::string, worldtime::kClockSlotCount> cities;
    std::array<int, worldtime::kClockSlotCount> dstChoices{};
};

// What the settings file holds for the main window, as it is read when the
// window is constructed. Values that later serve as indexes or sizes are
// brought into range here, so nothing downstream sees them out of range.
// The window's stored place and size are held to the signed 16-bit range
// before any arithmetic; a width or height of 0 or less gives the default.
struct StoredSettings {
    ui::Rect placement{0, 0, 200, 200};
    // [Colors] and the switches of [Display].
    map::MapLook look;
    ClockSettings clocks;
};

StoredSettings ReadStoredSettings(const std::string& fileName);

// The start-up flag read before any window exists.
bool ReadMaximized(const std::string& fileName);

// What is written on every way out, in this order: placement and maximised
// state, the look's display switches (not its colours, which the Colors
// dialog writes), then each slot's city and daylight choice.
struct ExitSettings {
    ui::Rect placement;
    bool maximized = false;
    map::MapLook look;
    ClockSettings clocks;
};

// Each of the program's three write sets below is written as ONE replacement
// of the file (ui::WritePrivateProfileStrings: one lock, one parse, one
// atomic rename), its keys in the order given, so that a kill leaves the old
// file or the new one and two instances' writes follow each other whole. A
// write that fails prints one line on standard error naming the file and the
// reason; the program goes on as before. Each returns whether the write stuck.

// The exit set: [Status] Left, Top, Width, Height, Maximized; [Display] Lat,
// Borders, Dateline, None, Clocks, DatelineDate, DatelineDay; [Clocks]
// City0, DSTChoice0, ..., City11, DSTChoice11. For every way out.
bool WriteExitSettings(const std::string& fileName, const ExitSettings& settings);

// [Colors] DayTimeColor, NightTimeMask, CityBackground, from the look's
// colours: when the Colors dialog closes with OK.
bool WriteColourSettings(const std::string& fileName, const map::MapLook& look);

// [TimeZone] DayLight (the dialog's check state, 0 or 1), then TimeZone:
// when the Time Zone dialog closes with OK.
bool WriteZoneSettings(const std::string& fileName, int dayLightCheck, int timeZone);

// Takes [TimeZone] TimeZone and DayLight out of the file where it holds them
// (a file without them is not written): when the Time Zone dialog closes
// with OK and the system's zone ticked.
bool RemoveZoneSettings(const std::string& fileName);

// The entries of each set, in the order they are written.
std::vector<ui::ProfileEntry> ExitEntries(const ExitSettings& settings);
std::vector<ui::ProfileEntry> ColourEntries(const map::MapLook& look);
std::vector<ui::ProfileEntry> ZoneEntries(int dayLightCheck, int timeZone);

// The city text of a slot up to its first comma.
std::string LabelOf(const std::string& city);

} // namespace app
