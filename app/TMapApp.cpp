#include "app/TMapApp.h"

#include "app/ProgramGlobals.h"
#include "app/SettingsFile.h"
#include "app/StartupChecks.h"
#include "app/TMapWindow.h"
#include "resources/CommandIds.h"
#include "ui/dialog/Dialog.h"
#include "ui/profile/ProfileFile.h"
#include "ui/resource/StringTable.h"
#include "ui/system/ExitRequests.h"
#include "ui/system/Platform.h"
#include "ui/system/SystemInfo.h"
#include "ui/system/SystemNotices.h"
#include "ui/window/MessageBox.h"
#include "ui/window/ModalRuns.h"

namespace app {

namespace {

constexpr int kVersionString = 199;
constexpr int kMemoryString = 157;
constexpr int kMessageBuffer = 80;

int Refuse(int messageString)
{
    ui::MessageBox(nullptr, ui::LoadString(messageString, kMessageBuffer), AppName, ui::MB_ICONHAND);
    return 0;
}

} // namespace

TMapApp::TMapApp(const std::string& name, int cmdShow) : ui::TApplication(name, cmdShow) {}

TMapApp::~TMapApp() { ui::SetSessionLostHandler(nullptr); }

void TMapApp::InitMainWindow()
{
    ui::SetApplicationIcon(resources::kIconName);
    auto* window = new TMapWindow(Name);
    window->DrawBaseMapAhead = nCmdShow == ui::SW_SHOWNORMAL;
    MainWindow = window;
    // When the display goes without a close (the X server ends at logout),
    // the settings are still saved.
    ui::SetSessionLostHandler([window] { window->SaveExitSettingsWithoutDisplay(); });
    HookInstance = ui::SetWindowsHook(&HelpKeyFilter);
}

void TMapApp::InitInstance()
{
    ui::TApplication::InitInstance();
    if (Status != 0)
        return;
    LoadAccelerators(resources::kAcceleratorsName);
    // The system's notices reach the main window as messages, like any other.
    notices_ = std::make_unique<ui::SystemNotices>(ui::SystemNotices::Callbacks{
        [] { ui::PostMessage(MainWindowHandle, ui::WM_TIMECHANGE, 0, 0); },
        [] { ui::PostMessage(MainWindowHandle, ui::WM_WININICHANGE, 0, 0); },
    });
    exitRequests_ = std::make_unique<ui::ExitRequests>(
        [](ui::ExitRequests::Reason reason) { RequestExit(reason == ui::ExitRequests::Reason::SessionEnd); });
}

void RequestExit(bool now)
{
    ExitFromOutside = true;
    if (!ui::IsWindow(MainWindowHandle)) {
        ui::PostQuitMessage(0);
        return;
    }
    if (ui::InModalRun()) {
        // A dialog or a message box is up: it ends as Cancel, and the window
        // closes once the code that opened it has run on. The end of the
        // session may end the process before then, so the settings are
        // saved first.
        if (auto* window = dynamic_cast<TMapWindow*>(ui::TWindow::FromHandle(MainWindowHandle)); window && now)
            window->SaveExitSettingsWithoutDisplay();
        ui::EndModalRunsThen([now] { RequestExit(now); });
        return;
    }
    if (now)
        ui::SendMessage(MainWindowHandle, ui::WM_CLOSE, 0, 0);
    else
        ui::PostMessage(MainWindowHandle, ui::WM_CLOSE, 0, 0);
}

int HelpKeyFilter(int code, std::uintptr_t, const ui::TMessage& msg)
{
    if ((code == ui::MSGF_DIALOGBOX || code == ui::MSGF_MENU) && msg.Message == ui::WM_KEYDOWN &&
        msg.WParam == ui::VK_F1)
        ui::PostMessage(MainWindowHandle, ui::WM_HELPREQUEST, static_cast<std::uintptr_t>(code), 0);
    return 0;
}

int WinMain(int nCmdShow)
{
    LoadProgramNames();
    if (!VersionPasses(static_cast<std::uint16_t>(ui::GetVersion() & 0xFFFF)))
        return Refuse(kVersionString);

    const MemoryFloors floors = MemoryFloorsFor((ui::GetWinFlags() & ui::WF_ENHANCED) != 0);
    LowMemoryKB = floors.lowMemoryKB;
    if (!MemoryPasses(ui::GetFreeSpace(), floors.startupKB))
        return Refuse(kMemoryString);

    // A write cut short by a crash or a kill may have left its temporary file.
    ui::RemoveStaleProfileTemporaries(SettingsFileName);
    const bool maximized = ReadMaximized(SettingsFileName);
    LoadComputerZone();
    DetectFirstStart();

    int status = 0;
    {
        TMapApp app(AppName, StartupShowCommand(nCmdShow, maximized));
        status = app.Run();
        ui::UnhookWindowsHook(HookInstance);
        HookInstance = 0;
    }
    return status;
}

} // namespace app
