// The program's entry point: its command line, the window system's session
// with the program's resources, then the program's own start-up.
#include "app/TMapApp.h"
#include "resources/CommandIds.h"
#include "resources/InstallResources.h"
#include "ui/draw/FontWarmUp.h"
#include "ui/draw/IconReadAhead.h"
#include "ui/resource/Translation.h"
#include "ui/system/CommandLine.h"
#include "ui/system/Platform.h"
#include "ui/system/ProgramInfo.h"
#include "ui/system/RunningCopy.h"
#include "ui/window/BringToFront.h"
#include "ui/window/Messages.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const ui::ProgramInfo program{
        "orlavex", ORLAVEX_VERSION, ORLAVEX_APP_ID,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Orla Vex, a world clock: a map of day and night and the time of chosen cities."),
        //: The environment variables of --help. Keep the variables' names, and each line within 80 columns.
        QT_TRANSLATE_NOOP("CommandLine", "  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts\n"
                                         "                         instead of the desktop's date-and-time settings.\n"
                                         "  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for\n"
                                         "                         the help files.\n")};
    if (const auto status = ui::ReadCommandLine(argc, argv, program))
        return *status;
    // The fonts are read beside the opening of the session and the start.
    ui::FontWarmUp fonts;
    ui::Platform platform(argc, argv, program);
    const ui::FontWarmUp::Running fontsRead = fonts.ApplicationStarted();
    // The program's icon, which the clock band draws in the first picture,
    // is decoded beside the rest of the start.
    const ui::IconReadAhead icon(resources::kIconName);
    // One copy a session: a second would write its own settings over the
    // first's when both end.
    ui::RunningCopy runningCopy(program.DesktopFileName);
    switch (runningCopy.Outcome()) {
    case ui::RunningCopy::Claim::HandedOver: return 0;
    case ui::RunningCopy::Claim::Unanswered:
        std::fprintf(stderr, "%s: %s\n", program.Name.c_str(), runningCopy.Problem().c_str());
        return 1;
    case ui::RunningCopy::Claim::Held: break;
    }
    runningCopy.OnActivate(ui::BringProgramToFront);
    ui::InstallTranslations();
    resources::InstallResources();
    return app::WinMain(ui::SW_SHOWNORMAL);
}
