/*
 * Builds a dialog's radio buttons and keeps one checked per template group when an automatic one
 * is clicked. The click handler settles the group through the window's control list and then
 * notifies the dialog.
 */
#include "ui/dialog/RadioButton.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/window/Messages.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace ui {

namespace {

std::uint32_t ButtonType(std::uint32_t style) { return style & BS_TYPEMASK; }

// The group is the dialog's, not Qt's: the button clears the other radio
// buttons of its template group itself, and only when it is an automatic one.
QWidget* MakeRadioButton(DialogWindow& window, const ControlTemplate& entry, int index)
{
    auto* radio = new QRadioButton(CaptionOf(entry), window.Client());
    // Qt's own exclusion works among all siblings of one parent, which would join separate
    // template groups and also act on changes made by the program.
    radio->setAutoExclusive(false);
    const bool automatic = ButtonType(entry.style) == BS_AUTORADIOBUTTON;
    const int id = entry.id;
    QObject::connect(radio, &QRadioButton::clicked, &window, [&window, id, index, radio, automatic] {
        if (automatic) {
            // Without Qt's exclusion, a click on a checked button unchecks it; this puts the check
            // back.
            radio->setChecked(true);
            const std::vector<DialogWindow::Control>& controls = window.Controls();
            // The index given at creation must still be this button's place in Controls(), since
            // its group is read there. Clearing the others with setChecked emits no clicked
            // signal, so they send no BN_CLICKED.
            for (const DialogWindow::Control& other : controls)
                if (other.widget && other.widget != radio && other.group == controls[index].group &&
                    other.kind == &kRadioButtonKind)
                    static_cast<QAbstractButton*>(other.widget.data())->setChecked(false);
        }
        // Sent last, so that a handler reading the buttons finds the group already updated.
        window.Dialog().Notify(id, BN_CLICKED);
    });
    return radio;
}

} // namespace

bool IsRadioButton(ControlClass controlClass, std::uint32_t style)
{
    return controlClass == ControlClass::Button &&
           (ButtonType(style) == BS_RADIOBUTTON || ButtonType(style) == BS_AUTORADIOBUTTON);
}

bool IsAutoRadioButton(ControlClass controlClass, std::uint32_t style)
{
    return controlClass == ControlClass::Button && ButtonType(style) == BS_AUTORADIOBUTTON;
}

constinit const ControlKind kRadioButtonKind{
    .name = "radio button",
    .matches = IsRadioButton,
    .makeWidget = MakeRadioButton,
    .place = nullptr,
    .textRoom = IndicatorTextRoom,
    .contentWidth = IndicatorContentWidth,
    .takesFocus = true,
    .keepsArrows = false,
    .drawnUnder = false,
};

bool TRadioButton::Accepts(ControlClass controlClass, std::uint32_t style) const
{
    return IsRadioButton(controlClass, style);
}

} // namespace ui
