#include "resources/DialogTemplates.h"

#include <array>

namespace resources {

void InstallDialogTemplates()
{
    static const std::array kTemplates{kAboutDlg, kCheckTimeDlg, kTimeZoneDlg};
    ui::InstallDialogTemplates(kTemplates);
}

} // namespace resources
