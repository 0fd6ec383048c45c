#include "dialogs/TBaseDialog.h"

#include "ui/help/HelpEngine.h"
#include "ui/system/SystemInfo.h"

namespace dialogs {

TBaseDialog::TBaseDialog(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                         std::uint32_t helpContext)
    : ui::TDialog(parent, templateName), HelpFile(helpFile), HelpContext(helpContext)
{
}

const ui::ResponseTable& TBaseDialog::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TBaseDialog, ui::TDialog>({
        {ui::Message(ui::WM_INITDIALOG), &TBaseDialog::WMInitDialog},
        {ui::Child(kHelpButtonId), &TBaseDialog::HandleHelp},
    });
    return table;
}

void TBaseDialog::WMInitDialog(ui::TMessage& msg)
{
    ui::TDialog::WMInitDialog(msg);
    // The owner the window system records for the dialog; without a live
    // one, the desktop.
    const ui::Rect owner =
        Parent && ui::IsWindow(Parent->HWindow) ? Parent->GetWindowRect() : ui::GetDesktopWindowRect();
    const ui::Rect dialog = GetWindowRect();
    // Kept on the desktop of all screens, so a dialog over a window on a
    // second monitor opens there.
    const ui::Point place = ui::CentreOver(owner, {dialog.Width(), dialog.Height()}, ui::GetDesktopWindowRect());
    MoveWindow(place.x, place.y, dialog.Width(), dialog.Height(), true);
}

void TBaseDialog::HandleHelp(ui::TMessage&)
{
    ui::WinHelp(HWindow, HelpFile ? *HelpFile : std::string(), ui::HELP_CONTEXT, HelpContext);
}

} // namespace dialogs
