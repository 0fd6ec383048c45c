// The program as a user runs it, on the offscreen platform: its real start
// (settings read, main window made and shown), then File, Exit as soon as the
// message loop runs. Its exit status is the program's.
#include "app/ProgramGlobals.h"
#include "app/TMapApp.h"
#include "resources/CommandIds.h"
#include "resources/InstallResources.h"
#include "ui/system/Platform.h"
#include "ui/system/ProgramInfo.h"
#include "ui/window/Messages.h"
#include "ui/window/Window.h"

#include <QTimer>

int main(int argc, char** argv)
{
    const ui::ProgramInfo program{"orlavex", "test", "org.orlavex.OrlaVex", "The program closed at once.", {}};
    ui::Platform platform(argc, argv, program);
    resources::InstallResources();
    QTimer::singleShot(0, [] {
        ui::PostMessage(app::MainWindowHandle, ui::WM_COMMAND, resources::CM_FILEEXIT, 0);
    });
    return app::WinMain(ui::SW_SHOWNORMAL);
}
