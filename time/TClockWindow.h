#pragma once

#include "time/ClockDisplay.h"
#include "time/ClockFace.h"
#include "ui/draw/Bitmap.h"
#include "ui/window/Window.h"

#include <optional>

namespace worldtime {

// One clock of the strip along the bottom of the main window: a frameless
// child window that shows its city's local time over the city's short name
// on a coloured rectangle, with a small white oval at the top right while the
// city is on daylight-saving time. It keeps no time of its own and works
// everything out from its slot and the display on every paint. It uses the
// main window's class and lets the mouse through to the main window. To
// assistive technology it is a static text named after its city, described
// by the time it shows.
class TClockWindow : public ui::TWindow {
public:
    // visible: whether the clocks are shown at all (clocks on and features
    // on); a clock made while they are not starts hidden. The display must
    // outlive the window.
    TClockWindow(ui::TWindow* parent, int slotIndex, const ClockDisplay* display, bool visible);

    DECLARE_RESPONSE_TABLE()

    void Paint(ui::DrawingSurface& dc, bool erase, ui::Rect& paintRect) override;
    void WMNCHitTest(ui::TMessage& msg);

    int SlotIndex() const { return slotIndex_; }
    // The client rectangle as measured by the last paint.
    const ui::Rect& ClockRect() const { return clockRect_; }

private:
    int slotIndex_;
    const ClockDisplay* display_;
    ui::Rect clockRect_;
    // What the retained image shows since the last paint that drew: the main
    // window tells the clocks to repaint on every tick, and a clock's face
    // changes once a minute, so a paint that would draw the same face at the
    // same place into the same image leaves it as it is.
    struct DrawnFace {
        ClockFace face;
        ui::Rect rect;
        ui::Size letter;
        ui::Bitmap image;
    };
    std::optional<DrawnFace> drawn_;
};

} // namespace worldtime
