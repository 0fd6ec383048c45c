// Help, About: the About box.
#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "dialogs/TAboutDlg.h"

namespace app {

namespace {

constexpr std::uint32_t kTopicAbout = 400;

} // namespace

void TMapWindow::CMAbout(ui::TMessage&)
{
    CurrentHelpContext = kTopicAbout;
    ui::ExecDialog(new dialogs::TAboutDlg(this, "AboutDlg", nullptr, 0));
}

} // namespace app
