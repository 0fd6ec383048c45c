/*
 * Makes a dialog's captioned frame and works out how wide its caption is, either from the template
 * entry or from the finished widget. Both measurements pass the caption through ShownText and add
 * two character widths.
 */
#include "ui/dialog/GroupBox.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/window/Messages.h"

#include <QFontMetrics>
#include <QGroupBox>

namespace ui {

namespace {

QWidget* MakeGroupBox(DialogWindow& window, const ControlTemplate& entry, int)
{
    auto* box = new QGroupBox(CaptionOf(entry), window.Client());
    // Clicks inside the frame are for the controls it surrounds.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

// The caption sits in the top edge with a character's room at either end.
Size GroupBoxTextRoom(const ControlTemplate& entry, const QFontMetrics& metrics, const DialogBaseUnits& base)
{
    // A caption 40 wide with a charWidth of 6 gives 52.
    return {metrics.horizontalAdvance(ShownText(entry.text)) + 2 * base.charWidth, 0};
}

int GroupBoxContentWidth(QWidget& widget)
{
    const auto& box = static_cast<const QGroupBox&>(widget);
    const QFontMetrics metrics = box.fontMetrics();
    return metrics.horizontalAdvance(ShownText(box.title().toUtf8().constData())) +
           2 * metrics.averageCharWidth();
}

} // namespace

bool IsGroupBox(ControlClass controlClass, std::uint32_t style)
{
    // The button type is a number within BS_TYPEMASK, not a flag, so it is compared whole; testing
    // for shared bits would accept other button types.
    return controlClass == ControlClass::Button && (style & BS_TYPEMASK) == BS_GROUPBOX;
}

constinit const ControlKind kGroupBoxKind{
    .name = "group box",
    .matches = IsGroupBox,
    .makeWidget = MakeGroupBox,
    .place = nullptr,
    .textRoom = GroupBoxTextRoom,
    .contentWidth = GroupBoxContentWidth,
    .takesFocus = false,
    .keepsArrows = false,
    .drawnUnder = true,
};

} // namespace ui
