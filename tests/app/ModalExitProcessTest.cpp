// Ending the program from outside while a dialog or a message box is up: a
// termination signal ends the dialog as Cancel, skips every question on the
// way out, saves the settings and leaves with status 0, whatever was up.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

namespace {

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
        QTemporaryDir config;
        QDir(config.path()).mkpath("orlavex");
        const QString file = config.path() + "/orlavex/OVEX.INI";
        {
            QFile settings(file);
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write("[Display]\nLat=1\n");
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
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
        const bool ended = program.waitForFinished(20000);
        if (!ended)
            program.kill();
        ASSERT_TRUE(ended) << c.what << ": still running";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_EQ(program.exitCode(), 0) << c.what << "\n" << program.readAllStandardError().toStdString();
        QFile settings(file);
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << c.what;
        const std::string saved = settings.readAll().toStdString();
        for (const char* line : {"Lat=1\n", "Maximized=0\n", "City11=None\n"})
            EXPECT_NE(saved.find(line), std::string::npos) << c.what << ": no " << line << " in\n" << saved;
    }
}

} // namespace
