#pragma once

#include "ui/dialog/TransferData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace worldtime {

// The Time Zone dialog's transfer record, kept by the main window for its
// whole life: whether the computer follows the system's zone (0 or 1), the
// zone names in index order with the selection to show (or the one made),
// then the daylight-saving box's check state (0 or 1).
struct ZoneTransferRecord {
    std::uint16_t SystemZoneCheck = 0;
    std::unique_ptr<ui::ListData> ZoneList;
    std::uint16_t DaylightCheck = 0;
    // What the system says, shown in the list and the box while the first
    // box is ticked: the name of the table zone nearest the system's, and
    // whether it is on summer time. Not moved into any control.
    std::string SystemZoneName;
    std::uint16_t SystemDaylight = 0;
};

} // namespace worldtime
