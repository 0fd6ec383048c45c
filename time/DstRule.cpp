/*
 * Converts a daylight-saving rule to and from its seven record bytes; both directions must keep
 * the same byte order.
 */
#include "time/DstRule.h"

namespace worldtime {

DstRule DstRule::FromBytes(std::span<const std::uint8_t, kSize> bytes)
{
    return DstRule{bytes[0], {bytes[1], bytes[2], bytes[3]}, {bytes[4], bytes[5], bytes[6]}};
}

std::array<std::uint8_t, DstRule::kSize> DstRule::ToBytes() const
{
    return {Kind, Start.Ordinal, Start.Weekday, Start.Month, End.Ordinal, End.Weekday, End.Month};
}

} // namespace worldtime
