// Ending the program from outside while a dialog or a message box is up: a
// termination signal ends the dialog as Cancel, skips every question on the
// way out, saves the settings and leaves with status 0, whatever was up; a
// window manager's close request ends the dialog as Cancel and then closes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <signal.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A settings folder with one setting of the user's in it, for a copy of the
// program that is ended from outside.
class SavedSettings {
public:
    SavedSettings()
    {
        QDir(config_.path()).mkpath("orlavex");
        QFile settings(File());
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[Display]\nLat=1\n");
    }
    QString ConfigHome() const { return config_.path(); }
    QString File() const { return config_.path() + "/orlavex/OVEX.INI"; }

    // The user's setting is still there, and the program's exit set was
    // written beside it.
    void ExpectSaved(const std::string& what) const
    {
        QFile settings(File());
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << what;
        const std::string saved = settings.readAll().toStdString();
        for (const char* line : {"Lat=1\n", "Maximized=0\n", "City11=None\n"})
            EXPECT_NE(saved.find(line), std::string::npos) << what << ": no " << line << " in\n" << saved;
    }

private:
    QTemporaryDir config_;
};

// Waits for the program to end by itself, and kills it when it does not.
void ExpectCleanEnd(QProcess& program, const std::string& what)
{
    const bool ended = program.waitForFinished(20000);
    if (!ended)
        program.kill();
    ASSERT_TRUE(ended) << what << ": still running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << what;
    EXPECT_EQ(program.exitCode(), 0) << what << "\n" << program.readAllStandardError().toStdString();
}

TEST(ModalExitProcess, ASignalWhileADialogIsUpEndsItSavesAndExitsCleanly)
{
    struct Case {
        const char* what;
        std::vector<QString> steps; // menu commands, "ok" confirms the next dialog
        int signal;
    };
    const QString setDateTime = "306", colors = "205", fileExit = "24340";
    const Case cases[] = {
        {"the Set Date/Time warning, SIGTERM", {setDateTime}, SIGTERM},
        {"the Set Date/Time warning, SIGINT", {setDateTime}, SIGINT},
        {"the Set Date/Time warning, SIGHUP", {setDateTime}, SIGHUP},
        {"the Colors dialog, SIGTERM", {colors}, SIGTERM},
        {"the date-and-time prompt at exit, SIGTERM", {setDateTime, "ok", fileExit}, SIGTERM},
    };
    for (const Case& c : cases) {
        const SavedSettings settings;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", settings.ConfigHome());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // A tool that starts and ends at once, so that the exit asks whether
        // to check the date and time.
        environment.insert("ORLAVEX_DATETIME_TOOL", "true");
        program.setProcessEnvironment(environment);
        program.start(MODAL_SESSION, QStringList(c.steps.begin(), c.steps.end()));
        ASSERT_TRUE(program.waitForStarted(20000)) << c.what;
        bool up = false;
        while (!up && program.waitForReadyRead(20000))
            up = program.readAllStandardOutput().contains("modal");
        ASSERT_TRUE(up) << c.what << ": no dialog came up";
        ::kill(static_cast<pid_t>(program.processId()), c.signal);
        ExpectCleanEnd(program, c.what);
        settings.ExpectSaved(c.what);
    }
}

// Sends the window manager's close request to an X window, as a title bar's
// close button does.
void RequestClose(const QString& display, std::uint32_t window)
{
    xcb_connection_t* connection = xcb_connect(display.toUtf8().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event)));
    EXPECT_EQ(error, nullptr);
    std::free(error);
    xcb_disconnect(connection);
}

TEST(ModalExitProcess, AWindowManagersCloseWhileADialogIsUpEndsItSavesAndExits)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "needs Xvfb (scripts/setup.sh installs it)";
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForReadyRead(20000));
    const QString display = ":" + QString::fromLatin1(server.readAllStandardOutput()).trimmed();

    const SavedSettings settings;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settings.ConfigHome());
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    const QString colors = "205";
    program.start(MODAL_SESSION, {colors});
    ASSERT_TRUE(program.waitForStarted(20000));
    QByteArray told;
    while (!told.contains('\n') && program.waitForReadyRead(20000))
        told += program.readAllStandardOutput();
    ASSERT_TRUE(told.startsWith("modal ")) << "no dialog came up: " << told.toStdString();
    RequestClose(display, told.mid(6).trimmed().toUInt());

    ExpectCleanEnd(program, "a close request from the window manager");
    settings.ExpectSaved("a close request from the window manager");
}

} // namespace
