/*
 * Passes a click on the box on to the dialog that holds it, so that the other controls are enabled
 * or disabled to match.
 */
#include "dialogs/TMapOptCheckBox.h"

#include "dialogs/TMapOptDlg.h"
#include "ui/window/Messages.h"

namespace dialogs {

TMapOptCheckBox::TMapOptCheckBox(TMapOptDlg* parent, int resourceId) : ui::TCheckBox(parent, resourceId) {}

const ui::ResponseTable& TMapOptCheckBox::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TMapOptCheckBox, ui::TCheckBox>({
        {ui::Notify(ui::BN_CLICKED), &TMapOptCheckBox::BNClicked},
    });
    return table;
}

void TMapOptCheckBox::BNClicked(ui::TMessage& msg)
{
    // UpdateEnabling reads the box through GetCheck, so it must not run before the click has been
    // handled.
    ui::TCheckBox::BNClicked(msg);
    // Made only by TMapOptDlg, with itself as the parent.
    if (auto* dialog = static_cast<TMapOptDlg*>(Parent))
        dialog->UpdateEnabling();
}

} // namespace dialogs
