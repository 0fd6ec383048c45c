/*
 * Picks one day's entry out of raw table bytes and decodes it without relying on the byte order of
 * the machine. The two fields are checked separately, so a damaged one reads as 0 while the other
 * keeps its value.
 */
#include "map/SunTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

namespace map {

namespace {

constexpr std::size_t kEquationOfTimeOffset = 4;

// A little-endian single-precision float at the given byte offset; the
// caller has made sure that four bytes are there.
float ReadFloat(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[offset]) |
                               static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                               static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
                               static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    return std::bit_cast<float>(bits);
}

float Sanitised(float value, float bound)
{
    // A NaN compares false with the bound, so the magnitude test alone would let it through.
    if (!std::isfinite(value) || std::fabs(value) > bound)
        return 0.0f;
    return value;
}

} // namespace

SunTableEntry ReadSunTableEntry(std::span<const std::uint8_t> table, int dayOfYear)
{
    const int completeEntries =
        std::min(kSunTableDays, static_cast<int>(table.size() / kSunTableEntryBytes));
    if (completeEntries == 0)
        return SunTableEntry{};
    // A 20-byte table has 20 / 8 = 2 complete entries, so day 300 becomes day 2, read from offset
    // 8.
    const int day = std::clamp(dayOfYear, 1, completeEntries);
    const auto offset = static_cast<std::size_t>(day - 1) * kSunTableEntryBytes;
    return SunTableEntry{Sanitised(ReadFloat(table, offset), kMaxDeclination),
                         Sanitised(ReadFloat(table, offset + kEquationOfTimeOffset),
                                   kMaxEquationOfTime)};
}

} // namespace map
