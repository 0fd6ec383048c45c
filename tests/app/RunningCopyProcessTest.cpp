// One copy a session: a second start of the program asks the copy that runs
// to come to the front and ends with status 0, with no window and no
// settings of its own, on the session bus and without one.
#include "tests/support/PrivateSession.h"
#include "ui/system/RunningCopy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr char kName[] = "org.orlavex.OrlaVex";

struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    std::string err;
};

// Starts the program in the session and waits for it while this process's
// own event loop runs, since the copy it may ask is this process.
ProgramRun StartProgram(const PrivateSession& session, const QString& busAddress, const QString& configHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    session.Into(environment);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    environment.insert("XDG_CONFIG_HOME", configHome);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ORLAVEX_PROGRAM, {});
    ProgramRun run;
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && !(run.finished = program.waitForFinished(10)))
        QCoreApplication::processEvents();
    if (!run.finished) {
        program.kill();
        program.waitForFinished();
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.err = program.readAllStandardError().toStdString();
    return run;
}

// A session bus of the test's own, or nothing when dbus-daemon is missing.
class PrivateBus {
public:
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            return;
        process_.start(daemon, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (process_.waitForReadyRead(10000))
            address_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        process_.kill();
        process_.waitForFinished();
    }
    const QString& Address() const { return address_; }

private:
    QProcess process_;
    QString address_;
};

// The claim looks for its meeting place in this process's runtime folder.
class RuntimeDirOverride {
public:
    explicit RuntimeDirOverride(const QString& dir)
    {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            old_ = old;
        setenv("XDG_RUNTIME_DIR", dir.toUtf8().constData(), 1);
    }
    ~RuntimeDirOverride()
    {
        if (old_)
            setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::optional<std::string> old_;
};

TEST(RunningCopyProcess, ASecondStartBringsTheRunningCopyForwardAndEndsWithoutSettings)
{
    PrivateBus bus;
    for (const bool onBus : {true, false}) {
        const char* what = onBus ? "on the session bus" : "without a session bus";
        if (onBus && bus.Address().isEmpty()) {
            ADD_FAILURE() << "no dbus-daemon to run a session bus (scripts/setup.sh installs it)";
            continue;
        }
        const PrivateSession session;
        const RuntimeDirOverride runtime(session.RuntimeDir());
        const QString address = onBus ? bus.Address() : session.NoBusAddress();
        int activations = 0;
        {
            ui::RunningCopy first(kName, address.toStdString());
            ASSERT_EQ(first.Outcome(), ui::RunningCopy::Claim::Held) << what;
            first.OnActivate([&activations] { ++activations; });

            const QTemporaryDir config;
            const ProgramRun second = StartProgram(session, address, config.path());
            ASSERT_TRUE(second.finished) << what << ": the second start is still running";
            EXPECT_EQ(second.exitCode, 0) << what << "\n" << second.err;
            QCoreApplication::processEvents();
            EXPECT_EQ(activations, 1) << what;
            EXPECT_FALSE(QDir(config.path()).exists("orlavex/OVEX.INI")) << what << ": the second start saved settings";
        }
        // Once the running copy has ended, the next start is the running copy.
        ui::RunningCopy next(kName, address.toStdString());
        EXPECT_EQ(next.Outcome(), ui::RunningCopy::Claim::Held) << what;
    }
}

TEST(RunningCopyProcess, ACopyThatHoldsTheClaimButNeverAnswersEndsTheSecondStartWithALine)
{
    const PrivateSession session;
    // A holder of the lock that never listens, as a copy stuck for good.
    const std::string lockPath = (session.RuntimeDir() + "/" + kName + ".lock").toStdString();
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const QTemporaryDir config;
    const ProgramRun second = StartProgram(session, session.NoBusAddress(), config.path());
    ::close(lock);
    ASSERT_TRUE(second.finished) << "the second start waits for ever";
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("orlavex: a running copy holds "), std::string::npos) << second.err;
    EXPECT_FALSE(QDir(config.path()).exists("orlavex/OVEX.INI"));
}

} // namespace
