// Runs GoogleTest inside a QApplication on Qt's offscreen platform, with the
// program's resources installed and a private settings directory, so that no
// test reads or writes the developer's own settings.
#include "resources/InstallResources.h"
#include "ui/access/Accessibility.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir configHome;
    setenv("XDG_CONFIG_HOME", QDir(configHome.path()).absolutePath().toUtf8().constData(), 1);
    QTemporaryDir runtimeDir;
    QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8().constData(), 1);
    QApplication app(argc, argv);
    ui::InstallAccessibility();
    resources::InstallResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
