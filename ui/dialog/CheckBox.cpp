/*
 * Supplies check boxes: the table entry by which a dialog recognises and makes them, and
 * TCheckBox, which reads and sets the state and moves it to and from a transfer field. Qt changes
 * the state on a click before the signal leads to Notify, so a handler already reads the new
 * state.
 */
#include "ui/dialog/CheckBox.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/window/Messages.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace ui {

namespace {

QWidget* MakeCheckBox(DialogWindow& window, const ControlTemplate& entry, int)
{
    auto* box = new QCheckBox(CaptionOf(entry), window.Client());
    const int id = entry.id;
    // Connected to clicked rather than to a change of state, so SetCheck does not send BN_CLICKED.
    QObject::connect(box, &QCheckBox::clicked, &window, [&window, id] { window.Dialog().Notify(id, BN_CLICKED); });
    return box;
}

} // namespace

bool IsCheckBox(ControlClass controlClass, std::uint32_t style)
{
    const std::uint32_t type = style & BS_TYPEMASK;
    return controlClass == ControlClass::Button && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX);
}

constinit const ControlKind kCheckBoxKind{
    .name = "check box",
    .matches = IsCheckBox,
    .makeWidget = MakeCheckBox,
    .place = nullptr,
    .textRoom = IndicatorTextRoom,
    .contentWidth = IndicatorContentWidth,
    .takesFocus = true,
    .keepsArrows = false,
    .drawnUnder = false,
};

TCheckBox::TCheckBox(TDialog* parent, int resourceId) : TControl(parent, resourceId) { EnableTransfer(); }

const ResponseTable& TCheckBox::ClassResponses()
{
    // Built once, on the first call; the class adds no entries of its own to those of TControl.
    static const ResponseTable table = MakeResponseTable<TCheckBox, TControl>({});
    return table;
}

bool TCheckBox::Accepts(ControlClass controlClass, std::uint32_t style) const
{
    return IsCheckBox(controlClass, style);
}

void TCheckBox::Transfer(void* field, TransferDirection direction)
{
    // The field must point to a std::uint16_t, since nothing here can check its type.
    auto& state = *static_cast<std::uint16_t*>(field);
    if (direction == TransferDirection::SetData)
        SetCheck(state);
    else
        state = GetCheck();
}

std::uint16_t TCheckBox::GetCheck() const
{
    const auto* button = qobject_cast<const QAbstractButton*>(Widget());
    // Without a widget the answer is BF_UNCHECKED, so a transfer out then writes 0.
    return button && button->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

void TCheckBox::SetCheck(std::uint16_t state)
{
    // Just the value 1 checks the box; 0 and anything else, such as 2, clear it.
    if (auto* button = qobject_cast<QAbstractButton*>(Widget()))
        button->setChecked(state == BF_CHECKED);
}

void TCheckBox::BNClicked(TMessage&) {}

} // namespace ui
