#pragma once

#include "ui/window/Window.h"

namespace app {

// The dark gray band behind the clock strip. It lets the mouse through to
// the main window, carries the program icon at its right end, and is left
// out of the accessible tree.
class TGrayWindow : public ui::TWindow {
public:
    // visible: whether the strip shows when the band is made.
    TGrayWindow(ui::TWindow* parent, bool visible);

    DECLARE_RESPONSE_TABLE()

    void Paint(ui::DrawingSurface& dc, bool erase, ui::Rect& paintRect) override;
    void WMCreate(ui::TMessage& msg);
    void WMNCHitTest(ui::TMessage& msg);

    ui::Rect BandRect; // the client area as measured by the last paint
};

} // namespace app
