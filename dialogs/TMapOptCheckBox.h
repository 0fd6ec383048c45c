#pragma once

#include "ui/dialog/CheckBox.h"

namespace dialogs {

class TMapOptDlg;

// A check box of the Map Features dialog whose state decides which other
// controls are enabled: after each click it has its dialog bring them up to
// date.
class TMapOptCheckBox : public ui::TCheckBox {
public:
    TMapOptCheckBox(TMapOptDlg* parent, int resourceId);
    ~TMapOptCheckBox() override = default;
    DECLARE_RESPONSE_TABLE()

    // The check box's own handling first, then the dialog's UpdateEnabling.
    void BNClicked(ui::TMessage& msg);
};

} // namespace dialogs
