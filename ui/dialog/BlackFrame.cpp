/*
 * Describes the black frame to the dialog window as a table entry: a test for class and style, and
 * a function that makes the widget. The frame takes no focus and has no text to measure, so those
 * hooks stay null.
 */
#include "ui/dialog/BlackFrame.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/dialog/StaticWidgets.h"
#include "ui/window/Messages.h"

namespace ui {

namespace {

QWidget* MakeBlackFrame(DialogWindow& window, const ControlTemplate&, int)
{
    auto* frame = new StaticFrame(window.Client());
    // Clicks inside the frame are for the controls it surrounds.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

} // namespace

bool IsBlackFrame(ControlClass controlClass, std::uint32_t style)
{
    // The mask drops the other style bits, so a frame is recognised whatever else is set.
    return controlClass == ControlClass::Static && (style & SS_TYPEMASK) == SS_BLACKFRAME;
}

constinit const ControlKind kBlackFrameKind{
    .name = "black frame",
    .matches = IsBlackFrame,
    .makeWidget = MakeBlackFrame,
    .place = nullptr,
    .textRoom = nullptr,
    .contentWidth = nullptr,
    .takesFocus = false,
    .keepsArrows = false,
    .drawnUnder = true,
};

} // namespace ui
