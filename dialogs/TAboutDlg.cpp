#include "dialogs/TAboutDlg.h"

#include "ui/system/SystemInfo.h"

namespace dialogs {

const ui::ResponseTable& TAboutDlg::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TAboutDlg, TBaseDialog>({
        {ui::Message(ui::WM_INITDIALOG), &TAboutDlg::WMInitDialog},
    });
    return table;
}

void TAboutDlg::WMInitDialog(ui::TMessage& msg)
{
    TBaseDialog::WMInitDialog(msg);
    SetControlText(kAboutLibraryLineId, "Runs on " + ui::WindowSystemVersion() + ".");
}

} // namespace dialogs
