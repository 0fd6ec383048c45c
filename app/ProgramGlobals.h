#pragma once

#include "ui/window/Message.h"

#include <cstdint>
#include <string>

namespace ui {
class SystemClock;
}

namespace app {

// Values that live for the whole run, filled at start-up and read by the
// main window and its dialogs.
inline std::string AppName;          // the product name: window title, caption of every message box
inline std::string SettingsFileName; // the private settings file
inline std::string HelpFilePath;     // the help file passed to the help engine
inline int TimeZone = 26;            // the computer's own zone, an index into the zone table
inline int DayLight = 0;             // the computer's clock is on daylight-saving time
// No zone is stored: universal time is the system's own instant, and
// TimeZone and DayLight only say which table zone the system's is nearest.
inline bool ZoneFollowsSystem = false;
// The program starts without any settings file: the main window opens at
// half the primary screen's width, centred, with a clock for the system's
// zone. Only the program's own start sets it (never the render tool).
inline bool FirstStart = false;
inline int LowMemoryKB = 75;         // free-memory floor of a base-map rebuild
inline ui::HWND MainWindowHandle = nullptr;
inline std::uint32_t CurrentHelpContext = 0; // help topic for F1 in dialogs and menus
inline bool GrayStripPending = true; // the gray strip has not yet been told to repaint after a frame
// The end was asked from outside the windows (a signal, the end of the
// session): the program leaves without asking anything on the way.
inline bool ExitFromOutside = false;

// The clock every part of the program reads the time from: the real one, or
// a fixed one that tests and the render tool put in its place.
const ui::SystemClock& ProgramClock();
void SetProgramClock(const ui::SystemClock* clock); // null puts the real clock back

// String numbers the program-wide values come from.
inline constexpr int kAppNameString = 144;
inline constexpr int kSettingsFileString = 145;
inline constexpr int kHelpFileString = 146;
inline constexpr int kHelpOnHelpString = 147;

// Loads the three names from the string table.
void LoadProgramNames();

// Reads the computer's zone and daylight-saving flag (settings file first,
// then the system's own zone) into TimeZone and DayLight, and whether the
// zone follows the system's into ZoneFollowsSystem.
void LoadComputerZone();

// Sets FirstStart when there is no settings file at all (a file the program
// cannot read is still a file: its keys take their defaults as always).
void DetectFirstStart();

// While the settings file holds no TimeZone, takes TimeZone and DayLight from
// the system's zone again, so that a daylight-saving change or a new system
// zone shows without a restart. True when any of the three changed.
bool FollowSystemZone();

} // namespace app
