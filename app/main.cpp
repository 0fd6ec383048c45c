// The program's entry point: the window system's session with the program's
// resources, then the program's own start-up.
#include "app/TMapApp.h"
#include "resources/InstallResources.h"
#include "ui/Messages.h"
#include "ui/Platform.h"

int main(int argc, char** argv)
{
    ui::Platform platform(argc, argv);
    resources::InstallResources();
    return app::WinMain(ui::SW_SHOWNORMAL);
}
