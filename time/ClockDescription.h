#pragma once

#include "time/ClockFace.h"

#include <string>

namespace worldtime {

// Added to a clock's description while its city is on daylight-saving time,
// which the face shows only as a small white oval.
inline constexpr char kDaylightSavingText[] = "daylight saving time";

// What a screen reader reads as a clock's description: the time text the
// clock shows and, while its city is on daylight-saving time, that it is
// ("2:00 PM, daylight saving time"). Empty when the face shows no time.
std::string DescribeClockFace(const ClockFace& face);

} // namespace worldtime
