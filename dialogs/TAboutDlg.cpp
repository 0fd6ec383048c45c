/*
 * Fills in the two About box lines whose text depends on the build and on the running window
 * system, each time the dialog initialises.
 */
#include "dialogs/TAboutDlg.h"

#include "ui/resource/Translation.h"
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
    SetControlText(
        kAboutVersionLineId,
        ui::WithArgument(ui::Translate("AboutDlg", QT_TRANSLATE_NOOP("AboutDlg", "Version %1")), ORLAVEX_VERSION));
    //: %1 names the window-system library and its version.
    const char* runsOn = QT_TRANSLATE_NOOP("AboutDlg", "Runs on %1.");
    // The literal is only marked for translation above; the lookup happens here, before %1 is
    // replaced, because the catalogue's key contains the placeholder.
    SetControlText(kAboutLibraryLineId, ui::WithArgument(ui::Translate("AboutDlg", runsOn), ui::WindowSystemVersion()));
}

} // namespace dialogs
