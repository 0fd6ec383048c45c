#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace worldtime {

// Rule bytes with a meaning of their own rather than a number.
inline constexpr std::uint8_t kRuleByBoundaries = 0x76; // 'v': the two boundaries decide
inline constexpr std::uint8_t kRuleNever = 0x63;        // 'c': no daylight saving
inline constexpr std::uint8_t kRuleAlways = 0x64;       // 'd': daylight saving all year

// Ordinal 32 names the last occurrence of a weekday, or the last day of the month.
inline constexpr int kLastOrdinal = 32;
// Weekday 7 makes the ordinal a fixed day of the month.
inline constexpr int kFixedDayWeekday = 7;

// One edge of a daylight-saving period: the n-th (or last) given weekday of a
// month, or a fixed day of it.
struct DstBoundary {
    std::uint8_t Ordinal = kRuleNever;
    std::uint8_t Weekday = kRuleNever;
    std::uint8_t Month = kRuleNever;
    friend bool operator==(const DstBoundary&, const DstBoundary&) = default;
};

// A city's daylight-saving rule: seven bytes, a kind and two boundaries. The
// start boundary is the first day of daylight saving, the end boundary the
// first day of standard time again.
struct DstRule {
    static constexpr std::size_t kSize = 7;

    std::uint8_t Kind = kRuleByBoundaries;
    DstBoundary Start;
    DstBoundary End;

    // The rule as it is laid out in a city record.
    static DstRule FromBytes(std::span<const std::uint8_t, kSize> bytes);
    std::array<std::uint8_t, kSize> ToBytes() const;

    friend bool operator==(const DstRule&, const DstRule&) = default;
};

} // namespace worldtime
