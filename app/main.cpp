// The program's entry point: its command line, the window system's session
// with the program's resources, then the program's own start-up.
#include "app/TMapApp.h"
#include "resources/InstallResources.h"
#include "ui/system/CommandLine.h"
#include "ui/system/Platform.h"
#include "ui/window/Messages.h"

int main(int argc, char** argv)
{
    const ui::ProgramInfo program{
        "orlavex", ORLAVEX_VERSION, ORLAVEX_APP_ID,
        "Orla Vex, a world clock: a map of day and night and the time of chosen cities.",
        "  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts\n"
        "                         instead of the desktop's date-and-time settings.\n"
        "  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for\n"
        "                         the help files.\n"};
    if (const auto status = ui::ReadCommandLine(argc, argv, program))
        return *status;
    ui::Platform platform(argc, argv, program);
    resources::InstallResources();
    return app::WinMain(ui::SW_SHOWNORMAL);
}
