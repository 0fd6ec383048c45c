#include "app/ProgramGlobals.h"

#include "time/ComputerZone.h"
#include "ui/StringTable.h"
#include "ui/SystemClock.h"

namespace app {

namespace {
const ui::RealClock kRealClock;
const ui::SystemClock* gClock = &kRealClock;
} // namespace

const ui::SystemClock& ProgramClock() { return *gClock; }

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
    const worldtime::ComputerZone zone = worldtime::ReadComputerZone(ProgramClock());
    DayLight = zone.dayLight;
    TimeZone = zone.timeZone;
}

} // namespace app
