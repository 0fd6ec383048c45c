/*
 * Fills the program-wide values at start-up and refreshes the time zone later. LoadProgramNames
 * has to run before DetectFirstStart, which looks for the file named by SettingsFileName. The zone
 * functions pass ProgramClock on, so a substituted clock reaches them too.
 */
#include "app/ProgramGlobals.h"

#include "time/ComputerZone.h"
#include "ui/profile/ProfileFile.h"
#include "ui/resource/StringTable.h"
#include "ui/system/SystemClock.h"

#include <filesystem>
#include <optional>
#include <string>

namespace app {

namespace {
const ui::RealClock kRealClock;
const ui::SystemClock* gClock = &kRealClock;
} // namespace

const ui::SystemClock& ProgramClock() { return *gClock; }

// The pointer is kept, not a copy, so a substitute clock must outlive its use here.
void SetProgramClock(const ui::SystemClock* clock) { gClock = clock ? clock : &kRealClock; }

void LoadProgramNames()
{
    SettingsFileName = ui::LoadString(kSettingsFileString, 40);
    HelpFilePath = ui::LoadString(kHelpFileString, 129);
    AppName = ui::LoadString(kAppNameString, 40);
}

} // namespace app

namespace app {

void LoadComputerZone()
{
    const std::optional<worldtime::ComputerZone> followed = worldtime::FollowedComputerZone(ProgramClock());
    const worldtime::ComputerZone zone = followed ? *followed : worldtime::ReadComputerZone(ProgramClock());
    DayLight = zone.dayLight;
    TimeZone = zone.timeZone;
    ZoneFollowsSystem = followed.has_value();
}

void DetectFirstStart()
{
    std::error_code error;
    // Links are not followed, so a dangling link still counts as a file; an error other than "not
    // found" leaves FirstStart false.
    const std::filesystem::file_status status =
        std::filesystem::symlink_status(ui::ProfilePath(SettingsFileName), error);
    FirstStart = status.type() == std::filesystem::file_type::not_found;
}

bool FollowSystemZone()
{
    const std::optional<worldtime::ComputerZone> zone = worldtime::FollowedComputerZone(ProgramClock());
    // Starting to follow the system counts as a change even when the zone and daylight flag stay
    // the same.
    if (!zone || (zone->timeZone == TimeZone && zone->dayLight == DayLight && ZoneFollowsSystem))
        return false;
    TimeZone = zone->timeZone;
    DayLight = zone->dayLight;
    ZoneFollowsSystem = true;
    return true;
}

} // namespace app
