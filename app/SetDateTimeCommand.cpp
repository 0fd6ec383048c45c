// Time, Set Date / Time: a warning, then the desktop's date-and-time tool.
#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "ui/resource/StringTable.h"
#include "ui/window/MessageBox.h"

namespace app {

namespace {

constexpr int kWarningString = 149;
constexpr int kWarningBuffer = 80;

} // namespace

void TMapWindow::CMSetDateTime(ui::TMessage&)
{
    const std::string warning = ui::LoadString(kWarningString, kWarningBuffer);
    if (ui::MessageBox(HWindow, warning, AppName, ui::MB_OKCANCEL | ui::MB_ICONEXCLAMATION) != ui::IDOK)
        return;
    // The clock's change itself arrives later as WM_TIMECHANGE; what is
    // remembered here is that the user was handed the tool.
    if (StartDateTimeTool())
        TimeChanged = true;
}

} // namespace app
