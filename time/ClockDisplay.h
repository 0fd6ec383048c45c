#pragma once

#include "time/ClockSlot.h"
#include "time/IntlSettings.h"

#include <cstdint>

namespace ui {
class SystemClock;
}

namespace worldtime {

// What every clock window reads from the main window when it paints: the
// display's colour count and the night colour setting, the clock the program
// takes the time from, the computer's own zone and daylight-saving flag (or that it follows the
// system's), the
// regional settings and the twelve slots. The main window owns one of these,
// keeps it up to date, and hands each clock a pointer to it, so that a clock
// holds no time state of its own.
struct ClockDisplay {
    // The display's colour count as the main window measured it; 2 or less
    // (signed) is a two-colour display.
    std::int16_t NumColors = 0;
    // The blue of a clock's background on a colour display.
    std::uint8_t NightMask = 65;
    const ui::SystemClock* Clock = nullptr;
    int TimeZone = kDefaultZone;
    int DayLight = 0;
    // While set, universal time is the clock's own instant and TimeZone and
    // DayLight only say what the system's zone is nearest to.
    bool FollowsSystem = false;
    const IntlSettings* Intl = nullptr;
    const ClockSlotArray* Slots = nullptr;

    // Whether every pointer is set, so that a clock can work out its time.
    bool Complete() const { return Clock && Intl && Slots; }
};

} // namespace worldtime
