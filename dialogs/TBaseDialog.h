#pragma once

#include "ui/dialog/Dialog.h"

#include <cstdint>
#include <string>

namespace dialogs {

// The control id of every dialog's Help button.
inline constexpr int kHelpButtonId = 997;

// The base of every dialog of the program: it centres itself over its owner
// (kept on the screen) once its controls hold their values, and its Help
// button opens the dialog's own topic of the help file.
//
// The launching pattern: prepare the record, store the topic in
// CurrentHelpContext (what F1 opens while the dialog is up), construct the
// dialog with the launcher as parent, the template, the help file and the
// same topic, run it with ui::ExecDialog, and act on IDOK.
class TBaseDialog : public ui::TDialog {
public:
    // helpFile is not owned: it points at the program's help file name,
    // which lives for the whole run; null for a dialog without help.
    TBaseDialog(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                std::uint32_t helpContext);
    ~TBaseDialog() override = default;
    DECLARE_RESPONSE_TABLE()

    const std::string* HelpFile;
    std::uint32_t HelpContext;

    // The platform's initialisation (binding and transfer in), then the centring.
    void WMInitDialog(ui::TMessage& msg);
    // Opens topic HelpContext of HelpFile; the dialog stays open.
    void HandleHelp(ui::TMessage& msg);
};

} // namespace dialogs
