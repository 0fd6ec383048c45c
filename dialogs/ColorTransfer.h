#pragma once

#include "ui/dialog/TransferData.h"

#include <cstdint>

namespace dialogs {

// The Colors dialog's transfer record, in the order its controls' objects
// are made: the day scroll bar, the night scroll bar, the text-background
// check box. Both ranges are 0 to 255.
struct ColorTransferRecord {
    ui::ScrollData Day;
    ui::ScrollData Night;
    std::uint16_t TextBackground = 0;
};

} // namespace dialogs
