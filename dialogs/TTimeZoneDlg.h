#pragma once

#include "dialogs/TBaseDialog.h"
#include "time/ZoneTransfer.h"

#include <cstdint>
#include <string>

namespace ui {
class TCheckBox;
class TListBox;
}

namespace worldtime {

// The system-zone check box, the list box of zone names and the
// daylight-saving check box.
inline constexpr int kSystemZoneCheckId = 502;
inline constexpr int kZoneListId = 302;
inline constexpr int kDaylightCheckId = 501;

// "Time Zone": whether the computer's clock follows the system's own zone,
// and otherwise which zone it keeps and whether it is on daylight-saving
// time now. While the first box is ticked, the list and the daylight-saving
// box are disabled and show what the system says; unticked, they show the
// choice they held before and take a new one.
class TTimeZoneDlg : public dialogs::TBaseDialog {
public:
    // The record belongs to the launcher and outlives the dialog.
    TTimeZoneDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                 std::uint32_t helpContext, ZoneTransferRecord& record);
    DECLARE_RESPONSE_TABLE()

    void WMInitDialog(ui::TMessage& msg);
    // The first box has been clicked: the other two follow it.
    void SystemZoneClicked();

private:
    void ShowSystemZone();

    ZoneTransferRecord& record_;
    ui::TCheckBox* systemBox_ = nullptr;
    ui::TListBox* zoneList_ = nullptr;
    ui::TCheckBox* daylightBox_ = nullptr;
    // The user's own choice while the system's is shown in its place.
    int manualSelection_ = -1;
    std::uint16_t manualDaylight_ = 0;
};

} // namespace worldtime
