#pragma once

#include "time/CityTable.h"
#include "time/ClockDisplay.h"
#include "time/ClockSlot.h"

#include <array>

namespace ui {
class TWindow;
}

namespace worldtime {

class TClockWindow;

// The parts of the main window that the clock strip is made of, gathered
// for the two routines below: the main window itself (the clocks' and the
// band's parent), the band behind the clocks (null when there is none), the
// twelve clock windows (null for a slot without one), the slots, the two
// switches and the count of slots in use that decide whether the strip
// shows, what the clocks read when they paint, and the city table. It only
// refers to them; the main window owns them all.
struct ClockStrip {
    ui::TWindow& Main;
    ui::TWindow* Band;
    std::array<TClockWindow*, kClockSlotCount>& Clocks;
    ClockSlotArray& Slots;
    const bool& ShowClocks;
    const bool& NoFeatures;
    const int& ClockCount;
    const ClockDisplay& Display;
    const CityTable& Cities;

    // Clocks on, features on, and at least one slot in use.
    bool StripShown() const { return ShowClocks && !NoFeatures && ClockCount != 0; }
    // Clocks on and features on, whatever the slots hold.
    bool ClocksVisible() const { return ShowClocks && !NoFeatures; }
};

// Looks the slots' cities up in the table (a city it lacks becomes "None"),
// makes a clock window for every slot that names a city and has none,
// closes the window of every slot that is back to "None", and lays the strip
// out. An existing clock keeps its window when its city changes.
void UpdateClockWindows(const ClockStrip& strip);

// Sizes and places the clocks side by side along the bottom of the main
// window's client area, centred when that leaves a margin of at least 32
// pixels, and the band beneath them across the whole width. Shows or hides
// the band by whether the strip shows, and has the main window and the band
// repaint without erasing.
void LayoutClocks(const ClockStrip& strip);

} // namespace worldtime
