#pragma once

#include "dialogs/TBaseDialog.h"

namespace dialogs {

// The About box: the product name, and below the line the version, what the
// program is, its licence and the window-system library it runs on, which
// only the running program knows and so fills in when the box opens.
class TAboutDlg : public TBaseDialog {
public:
    using TBaseDialog::TBaseDialog;
    DECLARE_RESPONSE_TABLE()

    void WMInitDialog(ui::TMessage& msg);
};

// The About box's line that names the window-system library.
inline constexpr int kAboutVersionLineId = 101;
inline constexpr int kAboutLibraryLineId = 104;

} // namespace dialogs
