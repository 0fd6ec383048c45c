// Time, Current Time Zone: whether the computer follows the system's zone,
// or else its own zone and daylight-saving switch, saved at once on OK.
#include "app/ProgramGlobals.h"
#include "app/SettingsFile.h"
#include "app/TMapWindow.h"
#include "dialogs/TTimeZoneDlg.h"
#include "time/ComputerZone.h"
#include "time/TimeZoneTable.h"
#include "ui/dialog/Dialog.h"
#include "ui/resource/Text.h"

#include <string>
#include <vector>

namespace app {

namespace {

constexpr std::uint32_t kTopicTimeZone = 203;
constexpr int kSelectionBuffer = 40;

} // namespace

void TMapWindow::CMTimeZone(ui::TMessage&)
{
    const std::vector<std::string> names = worldtime::ZoneNames();
    const int oldZone = TimeZone;
    const int oldDayLight = DayLight;
    const bool oldFollows = ZoneFollowsSystem;

    const worldtime::ComputerZone system = worldtime::ComputerZoneDefaults(ProgramClock());
    ZoneTransfer.SystemZoneName = worldtime::ZoneName(system.timeZone);
    ZoneTransfer.SystemDaylight = system.dayLight != 0 ? 1 : 0;
    ZoneTransfer.SystemZoneCheck = ZoneFollowsSystem ? 1 : 0;
    ZoneTransfer.ZoneList->SelectString(worldtime::ZoneName(TimeZone));
    ZoneTransfer.DaylightCheck = DayLight != 0 ? 1 : 0;

    CurrentHelpContext = kTopicTimeZone;
    const int result = ui::ExecDialog(
        new worldtime::TTimeZoneDlg(this, "TimeZoneDlg", &HelpFilePath, kTopicTimeZone, ZoneTransfer));
    if (result != ui::IDOK)
        return;

    if (ZoneTransfer.SystemZoneCheck != 0) {
        // No zone is stored, so none can go stale: the system's instant is
        // the computer's universal time from now on.
        RemoveZoneSettings(SettingsFileName);
        FollowSystemZone();
        if (TimeZone != oldZone || DayLight != oldDayLight || !oldFollows)
            InvalidateRect(false);
        return;
    }

    // A selection that names no zone (none at all, say) keeps the zone.
    const std::string chosen = ui::FitToBuffer(ZoneTransfer.ZoneList->GetSelString(), kSelectionBuffer);
    for (int zone = 0; zone < static_cast<int>(names.size()); ++zone) {
        if (names[zone] == chosen) {
            TimeZone = zone;
            break;
        }
    }
    WriteZoneSettings(SettingsFileName, ZoneTransfer.DaylightCheck, TimeZone);
    DayLight = ZoneTransfer.DaylightCheck != 0 ? 1 : 0;
    ZoneFollowsSystem = false;

    // The night, the date-line labels and, through the paint, every clock
    // follow the new zone on this repaint.
    if (TimeZone != oldZone || DayLight != oldDayLight || oldFollows)
        InvalidateRect(false);
}

} // namespace app
