#pragma once

#include "time/DstRule.h"
#include "time/TimeZoneTable.h"

#include <array>
#include <span>
#include <string>

namespace worldtime {

inline constexpr int kClockSlotCount = 12;

// Text capacities of a slot, terminator included.
inline constexpr int kCityBufferSize = 40;
inline constexpr int kLabelBufferSize = 40;

// How a clock decides whether its city is on daylight-saving time.
inline constexpr int kDstChoiceDefault = 0; // the city's own rule
inline constexpr int kDstChoiceYes = 1;
inline constexpr int kDstChoiceNo = 2;

// One position of the clock strip. The main window owns twelve of these; a
// clock needs nothing but its slot to work out and show its city's time.
// ZoneIndex, DstRule and Zone are copied from the city table on every refresh and
// never stored in the settings file.
struct ClockSlot {
    std::string City = "None";
    std::string Label = "None";
    int DSTChoice = kDstChoiceDefault;
    int ZoneIndex = kDefaultZone;
    worldtime::DstRule DstRule;
    // The city's zone in the system's time-zone database, copied from the
    // city table like ZoneIndex; empty for "None" or a city the table lacks.
    std::string Zone;
};

using ClockSlotArray = std::array<ClockSlot, kClockSlotCount>;
using ClockSlotSpan = std::span<ClockSlot, kClockSlotCount>;

} // namespace worldtime
