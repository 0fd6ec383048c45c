#include "resources/DialogTemplates.h"

#include <array>

namespace resources {

void InstallDialogTemplates()
{
    static const std::array kTemplates{kAboutDlg, kCheckTimeDlg, kClockDlg, kOneCityDlg};
    ui::InstallDialogTemplates(kTemplates);
}

} // namespace resources
