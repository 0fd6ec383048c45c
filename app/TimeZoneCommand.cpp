// Time, Current Time Zone: the computer's own zone and its daylight-saving
// switch, saved at once on OK.
#include "app/ProgramGlobals.h"
#include "app/SettingsFile.h"
#include "app/TMapWindow.h"
#include "dialogs/TTimeZoneDlg.h"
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

    ZoneTransfer.ZoneList->SelectString(worldtime::ZoneName(TimeZone));
    ZoneTransfer.DaylightCheck = DayLight != 0 ? 1 : 0;

    CurrentHelpContext = kTopicTimeZone;
    const int result = ui::ExecDialog(
        new worldtime::TTimeZoneDlg(this, "TimeZoneDlg", &HelpFilePath, kTopicTimeZone, ZoneTransfer));
    if (result != ui::IDOK)
        return;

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

    // The night, the date-line labels and, through the paint, every clock
    // follow the new zone on this repaint.
    if (TimeZone != oldZone || DayLight != oldDayLight)
        InvalidateRect(false);
}

} // namespace app
