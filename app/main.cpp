// The program's entry point: a Qt application with the program's resources,
// then the program's own start-up.
#include "app/TMapApp.h"
#include "resources/InstallResources.h"
#include "ui/Messages.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    resources::InstallResources();
    return app::WinMain(ui::SW_SHOWNORMAL);
}
