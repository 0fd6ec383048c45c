#pragma once

#include "dialogs/TBaseDialog.h"
#include "time/ZoneTransfer.h"

#include <cstdint>
#include <string>

namespace worldtime {

// The list box of zone names and the daylight-saving check box.
inline constexpr int kZoneListId = 302;
inline constexpr int kDaylightCheckId = 501;

// "Time Zone": the user states which zone the computer's clock keeps and
// whether that clock is on daylight-saving time now. It adds nothing to the
// dialog base but its two controls, which move the record's two fields.
class TTimeZoneDlg : public dialogs::TBaseDialog {
public:
    // The record belongs to the launcher and outlives the dialog.
    TTimeZoneDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                 std::uint32_t helpContext, ZoneTransferRecord& record);
};

} // namespace worldtime
