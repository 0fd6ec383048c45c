#pragma once

#include "time/ClockSlot.h"
#include "ui/Geometry.h"

#include <array>
#include <cstdint>
#include <string>

namespace app {

// What the settings file holds for the main window, as it is read when the
// window is constructed. Values that later serve as indexes or sizes are
// brought into range here, so nothing downstream sees them out of range.
// The seven display switches, stored in [Display].
struct DisplayFlags {
    bool showGrid = false;
    bool showBorders = false;
    bool showDateline = false;
    bool noFeatures = false;
    bool showClocks = true;
    bool datelineDate = true;
    bool datelineDay = false;
};

// Each clock slot's city and daylight-saving choice, stored in [Clocks].
struct ClockSettings {
    std::array<std::string, worldtime::kClockSlotCount> cities;
    std::array<int, worldtime::kClockSlotCount> dstChoices{};
};

struct StoredSettings {
    ui::Rect placement{0, 0, 200, 200};
    bool cityBackground = false;
    std::uint8_t dayColor = 192;
    std::uint8_t nightMask = 65;
    DisplayFlags display;
    ClockSettings clocks;
};

StoredSettings ReadStoredSettings(const std::string& fileName);

// The start-up flag read before any window exists.
bool ReadMaximized(const std::string& fileName);

// What is written on every way out, in this order: placement and maximised
// state, the seven display flags, then each slot's city and daylight choice.
struct ExitSettings {
    ui::Rect placement;
    bool maximized = false;
    DisplayFlags display;
    ClockSettings clocks;
};

void WriteExitSettings(const std::string& fileName, const ExitSettings& settings);

// Written when the Colors dialog closes with OK.
void WriteColourSettings(const std::string& fileName, std::uint8_t dayColor, std::uint8_t nightMask,
                         bool cityBackground);

// Written when the Time Zone dialog closes with OK, changed or not:
// [TimeZone] DayLight (the box's state, 0 or 1), then TimeZone. Once stored,
// these keys hold over the zone the system reports.
void WriteTimeZoneSettings(const std::string& fileName, int dayLight, int timeZone);

// The city text of a slot up to its first comma.
std::string LabelOf(const std::string& city);

} // namespace app
