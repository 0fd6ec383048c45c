#pragma once

#include "ui/dialog/TransferData.h"

#include <cstdint>
#include <memory>

namespace worldtime {

// The Time Zone dialog's transfer record, kept by the main window for its
// whole life: the zone names in index order with the selection to show (or
// the one made), then the daylight-saving box's check state (0 or 1).
struct ZoneTransferRecord {
    std::unique_ptr<ui::ListData> ZoneList;
    std::uint16_t DaylightCheck = 0;
};

} // namespace worldtime
