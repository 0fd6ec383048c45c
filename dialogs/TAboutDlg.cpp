#include "dialogs/TAboutDlg.h"

#include "ui/system/SystemInfo.h"

#include <QCoreApplication>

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
    SetControlText(kAboutVersionLineId,
                   QCoreApplication::translate("AboutDlg", "Version %1").arg(ORLAVEX_VERSION).toStdString());
    //: %1 names the window-system library and its version.
    SetControlText(kAboutLibraryLineId, QCoreApplication::translate("AboutDlg", "Runs on %1.")
                                            .arg(QString::fromStdString(ui::WindowSystemVersion()))
                                            .toStdString());
}

} // namespace dialogs
