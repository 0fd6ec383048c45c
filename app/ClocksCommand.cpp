// The Clocks command of the main window.
#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "dialogs/ClockTransfer.h"
#include "dialogs/TClockDlg.h"

namespace app {

namespace {

constexpr std::uint32_t kClocksTopic = 202;

} // namespace

void TMapWindow::CMClocks(ui::TMessage&)
{
    const int clocksBefore = ClockCount;
    dialogs::FillClockTransfer(ClockTransfer, ClockSlots, choiceTexts_);

    CurrentHelpContext = kClocksTopic;
    const int result = ui::ExecDialog(new dialogs::TClockDlg(this, "ClockDlg", &HelpFilePath, kClocksTopic,
                                                             ClockTransfer, CityRes, CurrentHelpContext));
    if (result == ui::IDOK)
        ClockCount = dialogs::ApplyClockTransfer(ClockTransfer, ClockSlots, choiceTexts_);

    // The map loses or gains the strip's height only when the clocks in use
    // go to or from none: only then is the base map drawn afresh.
    if ((clocksBefore == 0) != (ClockCount == 0)) {
        InvalidateBaseMap();
        InvalidateRect(false);
    }
    UpdateClockWindows();
}

} // namespace app
