#pragma once

#include "time/ClockDisplay.h"
#include "ui/draw/Colour.h"
#include "ui/draw/Geometry.h"

#include <cstdint>
#include <string>

namespace worldtime {

// What one clock shows at a moment: its time text, its city's short name,
// whether the daylight-saving oval is up, and its background colour. The
// clock window paints it; the render tool prints it.
struct ClockFace {
    std::string TimeText;
    std::string Label;
    bool DaylightSaving = false;
    ui::Colour Background = ui::kBlack;
    friend bool operator==(const ClockFace&, const ClockFace&) = default;
};

// The background of every clock: pure blue of the night setting's intensity
// on a colour display, black on a two-colour one (a colour count of 2 or
// less, negative counts included).
ui::Colour ClockBackground(int numColors, std::uint8_t nightMask);

// The face of the clock of a slot (0..11). The clock is read once, so the
// time text and the oval always agree. Both come from the system's
// time-zone database for the slot's zone at the computer's universal
// instant; a slot whose zone the system lacks keeps the table's zone and rule. A slot outside 0..11, or a display
// that lacks its clock, regional settings or slots, gives a face with empty
// texts and no oval on the display's background.
ClockFace ComputeClockFace(const ClockDisplay& display, int slotIndex);

// Where a face goes in a clock's client rectangle, given the width and
// height of the letter "X" in the clock's font. The oval's box sits at the
// top right; the two text lines are centred on textX, the time at timeY and
// the label at labelY.
struct ClockFaceGeometry {
    ui::Rect Oval;
    int TextX = 0;
    int TimeY = 0;
    int LabelY = 0;
};

ClockFaceGeometry LayOutClockFace(const ui::Rect& client, ui::Size letter);

} // namespace worldtime
