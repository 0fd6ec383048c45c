#include "resources/DialogTemplates.h"

#include <array>

namespace resources {

void InstallDialogTemplates()
{
    static const std::array kTemplates{kAboutDlg, kCheckTimeDlg, kColorDlg, kMapOptDlg, kTimeZoneDlg};
    ui::InstallDialogTemplates(kTemplates);
}

} // namespace resources
