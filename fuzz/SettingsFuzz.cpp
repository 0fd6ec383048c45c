// The program's settings readers on any settings file and any regional
// settings file: every value comes out in its range, the window's placement
// is kept reachable, and what the program writes back reads back the same.
//
// Every text is held to its room in characters (UTF-8), as the buffers count them.
//
// Input: the settings file's bytes, then optionally the marker line below and
// the regional settings file's bytes.
#include "app/DesktopPlacement.h"
#include "app/SettingsFile.h"
#include "fuzz/FuzzSession.h"
#include "time/ClockSlot.h"
#include "time/ComputerZone.h"
#include "time/IntlSettings.h"
#include "time/TimeZoneTable.h"
#include "ui/resource/Text.h"
#include "ui/system/SystemClock.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

const std::string kSettingsFile = "OVEX.INI";
const std::string kRegionalFile = "WIN.INI";
const std::string kMarker = "\n--WIN.INI--\n";

// A text that a buffer of this size holds whole.
bool Fits(const std::string& text, int bufferSize) { return ui::FitToBuffer(text, bufferSize) == text; }

void CheckSameStored(const app::StoredSettings& a, const app::StoredSettings& b)
{
    fuzz::Check(a.placement == b.placement, "the placement does not read back");
    fuzz::Check(a.look == b.look, "the colours or the display switches do not read back");
    fuzz::Check(a.clocks.cities == b.clocks.cities, "the clocks' cities do not read back");
    fuzz::Check(a.clocks.dstChoices == b.clocks.dstChoices, "the daylight-saving choices do not read back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string all(reinterpret_cast<const char*>(data), size);
    const auto marker = all.find(kMarker);
    fuzz::WriteSettingsFile(kSettingsFile, all.substr(0, marker));
    if (marker != std::string::npos)
        fuzz::WriteSettingsFile(kRegionalFile, all.substr(marker + kMarker.size()));
    else
        std::remove((fuzz::FuzzSettingsDirectory() + "/" + kRegionalFile).c_str());

    const ui::FixedClock clock(1993, 12, 31, 11, 0, 0);
    const app::StoredSettings stored = app::ReadStoredSettings(kSettingsFile);
    const bool maximized = app::ReadMaximized(kSettingsFile);
    const worldtime::ComputerZone zone = worldtime::ReadComputerZone(clock);
    const worldtime::IntlSettings intl = worldtime::ReadIntlSettings();

    fuzz::Check(!stored.placement.IsEmpty(), "a window placement of no size");
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        const int choice = stored.clocks.dstChoices[static_cast<std::size_t>(i)];
        fuzz::Check(choice >= worldtime::kDstChoiceDefault && choice <= worldtime::kDstChoiceNo,
                    "a daylight-saving choice out of range");
        fuzz::Check(Fits(stored.clocks.cities[static_cast<std::size_t>(i)], worldtime::kCityBufferSize),
                    "a city longer than its room");
    }
    fuzz::Check(zone.timeZone >= 0 && zone.timeZone < worldtime::kZoneCount, "a zone outside the table");
    fuzz::Check(zone.dayLight == 0 || zone.dayLight == 1, "a daylight flag that is neither 0 nor 1");
    fuzz::Check(Fits(intl.sTime, worldtime::kTimeSeparatorCapacity + 1) &&
                    Fits(intl.s1159, worldtime::kDesignatorCapacity + 1) &&
                    Fits(intl.s2359, worldtime::kDesignatorCapacity + 1) &&
                    Fits(intl.sDate, worldtime::kDateSeparatorCapacity + 1) &&
                    Fits(intl.sShortDate, worldtime::kShortDatePatternCapacity + 1),
                "a regional text longer than its room");

    // The window, as the program places it, is no larger than the desktop
    // and shows on it: on the offscreen platform's screen, and on two
    // screens side by side, one left of the origin.
    for (const ui::Rect& desktop : {ui::Rect{0, 0, 800, 800}, ui::Rect{-1920, -200, 1600, 1000}}) {
        const ui::Rect placed = app::ClampToDesktop(app::LimitToDesktopSize(stored.placement, desktop), desktop);
        fuzz::Check(placed.Width() <= desktop.Width() && placed.Height() <= desktop.Height(),
                    "a window larger than the desktop");
        fuzz::Check(ui::Intersects(placed, desktop), "a window placed off the desktop");
    }

    // What the program writes on its way out and from the Colors dialog
    // reads back as it was, and leaves the other keys as they were.
    app::ExitSettings exit;
    exit.placement = stored.placement;
    exit.maximized = maximized;
    exit.look = stored.look;
    exit.clocks = stored.clocks;
    fuzz::Check(app::WriteExitSettings(kSettingsFile, exit), "the exit set was not written");
    fuzz::Check(app::WriteColourSettings(kSettingsFile, stored.look),
                "the colours were not written");
    CheckSameStored(app::ReadStoredSettings(kSettingsFile), stored);
    fuzz::Check(app::ReadMaximized(kSettingsFile) == maximized, "the maximised state does not read back");
    fuzz::Check(worldtime::ReadComputerZone(clock) == zone, "the computer's zone changed");

    // So does what the Time Zone dialog writes, and it leaves the rest alone.
    fuzz::Check(app::WriteZoneSettings(kSettingsFile, zone.dayLight, zone.timeZone), "the zone was not written");
    fuzz::Check(worldtime::ReadComputerZone(clock) == zone, "the computer's zone does not read back");
    CheckSameStored(app::ReadStoredSettings(kSettingsFile), stored);

    // Writing everything once more changes nothing: the file is stable.
    const std::string written = fuzz::ReadSettingsFile(kSettingsFile);
    app::WriteExitSettings(kSettingsFile, exit);
    app::WriteColourSettings(kSettingsFile, stored.look);
    app::WriteZoneSettings(kSettingsFile, zone.dayLight, zone.timeZone);
    fuzz::Check(fuzz::ReadSettingsFile(kSettingsFile) == written, "writing the same settings again changed the file");
    return 0;
}
