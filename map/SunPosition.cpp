#include "map/SunPosition.h"

#include "time/Calendar.h"

namespace map {

namespace {

constexpr double kDegreesPerTurn = 360.0;
constexpr double kHalfTurnDegrees = 180.0;
// A minute of the equation of time moves the sun a quarter of a degree.
constexpr double kMinutesPerDegree = 4.0;

} // namespace

int NormaliseTimeOfDay(int utcSeconds)
{
    // The remainder gives the same result as adding whole days one by one,
    // without looping a long time over a wild value.
    if (utcSeconds < 0) {
        const int remainder = utcSeconds % kSecondsPerDay;
        return remainder < 0 ? remainder + kSecondsPerDay : 0;
    }
    if (utcSeconds > kSecondsPerDay) {
        const int remainder = utcSeconds % kSecondsPerDay;
        return remainder == 0 ? kSecondsPerDay : remainder;
    }
    return utcSeconds;
}

SunPosition ComputeSunPosition(int year, int month, int day, int utcSeconds,
                               std::span<const std::uint8_t> sunTable)
{
    const SunTableEntry entry =
        ReadSunTableEntry(sunTable, worldtime::DayOfYear(year, month, day));
    const double seconds = NormaliseTimeOfDay(utcSeconds);
    SunPosition position;
    position.SunLongitude = kHalfTurnDegrees - seconds * kDegreesPerTurn / kSecondsPerDay -
                            entry.equationOfTime / kMinutesPerDegree;
    position.SunDeclination = entry.declination;
    return position;
}

} // namespace map
