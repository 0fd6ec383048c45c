#pragma once

#include "map/SunTable.h"

#include <cstdint>
#include <span>

namespace map {

inline constexpr int kSecondsPerDay = 86400;

// Where the sun stands overhead at one moment.
struct SunPosition {
    // Longitude in degrees, east positive, of the meridian where the sun
    // stands at its highest. Not wrapped into −180 … 180: with the time of day
    // brought into 0 … 86400 it lies within about −184 … 184.
    double SunLongitude = 0.0;
    // The sun's declination in degrees for the day, north positive.
    double SunDeclination = 0.0;
    friend bool operator==(const SunPosition&, const SunPosition&) = default;
};

// Universal seconds of the day arrive negative when the computer is east of
// Greenwich in the early hours of its local day. They are raised by whole
// days until they are 0 or more; a value above a day is lowered by whole
// days until it is a day or less. Exactly 86400 stays 86400: it is the same
// moment as 0 and gives the same picture, with the longitude a full turn
// further west.
int NormaliseTimeOfDay(int utcSeconds);

// The sun's position from the computer's local date (its day of the year
// picks the table entry, also when the universal day differs), the universal
// seconds of the day as the local clock gives them, and the sun table's bytes.
// A pure function: it reads no clock and keeps nothing.
SunPosition ComputeSunPosition(int year, int month, int day, int utcSeconds,
                               std::span<const std::uint8_t> sunTable);

} // namespace map
