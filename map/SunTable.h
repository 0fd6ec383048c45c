#pragma once

#include <cstdint>
#include <span>

namespace map {

// One day of the sun table: where the sun stands on that day of a mean year.
struct SunTableEntry {
    float declination = 0.0f;    // degrees, north positive
    float equationOfTime = 0.0f; // minutes, apparent minus mean solar time
    friend bool operator==(const SunTableEntry&, const SunTableEntry&) = default;
};

// The table holds one 8-byte entry per day of the year, day 1 first: two
// little-endian IEEE single-precision floats, declination then equation of
// time. The shipped table has 366 entries (2928 bytes, padded to 3072).
inline constexpr int kSunTableDays = 366;
inline constexpr int kSunTableEntryBytes = 8;

// The largest values that can belong to a real sun: a declination beyond the
// poles or an equation of time beyond an hour marks a damaged entry.
inline constexpr float kMaxDeclination = 90.0f;
inline constexpr float kMaxEquationOfTime = 60.0f;

// The entry of day dayOfYear (1 … 366) from the table's bytes, never reading
// past them:
// - a day below 1 reads day 1 and a day above 366 reads day 366;
// - when the table is too short to hold the day, the last complete entry it
//   does hold stands in for it, so a truncated table still gives a sun near
//   the right place; a table without one complete entry gives a zero entry
//   (declination 0, equation of time 0: the equinox picture);
// - a field that is not a finite number, or lies beyond the bounds above,
//   reads as 0.
SunTableEntry ReadSunTableEntry(std::span<const std::uint8_t> table, int dayOfYear);

} // namespace map
