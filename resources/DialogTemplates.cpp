/*
 * Hands the seven dialog templates to the framework as one table.
 */
#include "resources/DialogTemplates.h"

#include <array>

namespace resources {

void InstallDialogTemplates()
{
    // Static, so the table outlives the call; a new template must be added here by hand.
    static const std::array kTemplates{kAboutDlg, kCheckTimeDlg, kColorDlg, kMapOptDlg,
                                       kClockDlg, kOneCityDlg, kTimeZoneDlg};
    ui::InstallDialogTemplates(kTemplates);
}

} // namespace resources
