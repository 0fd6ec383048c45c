// On X11 the desktop ties a running window to its launcher entry by the
// window class: the main window's WM_CLASS must be the entry's
// StartupWMClass. Runs the program on a private X server when Xvfb and the
// X11 utilities are installed.
#include "tests/support/PrivateSession.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString Output(const QString& program, const QStringList& arguments, const QString& display)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

TEST(WindowClass, MainWindowClassIsTheLauncherEntrysStartupWMClass)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
    const QString xprop = QStandardPaths::findExecutable("xprop");
    if (xvfb.isEmpty() || xwininfo.isEmpty() || xprop.isEmpty())
        GTEST_SKIP() << "Xvfb, xwininfo or xprop is not installed";

    // The server picks a free display number itself and writes it on fd 1.
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForReadyRead(10000));
    const QString display = ":" + QString::fromLatin1(server.readAllStandardOutput()).trimmed();

    QTemporaryDir config;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", display);
    environment.insert("XDG_CONFIG_HOME", config.path());
    const PrivateSession session;
    session.Into(environment);
    program.setProcessEnvironment(environment);
    program.start(ORLAVEX_PROGRAM, {});

    QString windowId;
    for (int attempt = 0; attempt < 100 && windowId.isEmpty(); ++attempt) {
        QTest::qWait(100);
        const QRegularExpressionMatch match = QRegularExpression("(0x[0-9a-f]+) \"Orla Vex\"")
                                                  .match(Output(xwininfo, {"-root", "-tree"}, display));
        if (match.hasMatch())
            windowId = match.captured(1);
    }
    EXPECT_FALSE(windowId.isEmpty()) << "no window titled Orla Vex appeared";
    if (!windowId.isEmpty()) {
        const QString wmClass = Output(xprop, {"-id", windowId, "WM_CLASS"}, display);
        EXPECT_TRUE(wmClass.contains("\"" ORLAVEX_WM_CLASS "\"\n")) << wmClass.toStdString();
    }
    program.terminate();
    program.waitForFinished(5000);
    server.terminate();
    server.waitForFinished(5000);
}

} // namespace
