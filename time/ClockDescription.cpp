/*
 * Builds the spoken text from a computed face alone, reading no clock.
 */
#include "time/ClockDescription.h"

namespace worldtime {

std::string DescribeClockFace(const ClockFace& face)
{
    // Tested first, so the suffix cannot stand without a time.
    if (face.TimeText.empty())
        return {};
    if (!face.DaylightSaving)
        return face.TimeText;
    return face.TimeText + ", " + kDaylightSavingText;
}

} // namespace worldtime
