#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dialogs {

// The Map Features dialog's transfer record: nine check states (1 ticked,
// 0 clear) in the order its controls' objects are made.
using MapOptTransferRecord = std::array<std::uint16_t, 9>;

// Where each switch sits in the record.
enum MapOptField : std::size_t {
    kNoFeaturesField,
    kCitiesField,
    kGridField,
    kBordersField,
    kDatelineField,
    kClocksField,
    kDatelineDateField,
    kDatelineDayField,
    kTwilightField,
};

} // namespace dialogs
