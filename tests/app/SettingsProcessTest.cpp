// The settings file as separate processes meet it: a write killed at random
// moments, two instances closing at once, and the program started on hostile
// settings files.
#include "app/SettingsFile.h"
#include "tests/app/processes/ExitSets.h"
#include "tests/support/PrivateSession.h"
#include "ui/profile/ProfileDocument.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace std::string_literals;

namespace {

// Starts out as a failed run, so a result that was never filled in cannot pass for a clean exit.
struct ProcessRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    std::string err;
};

// Gives each test a settings directory of its own and runs child programs against it. The children
// find it through their environment, while the test reads and writes the same file directly, so a
// child has to be finished before its result is read.
class SettingsProcessTest : public ::testing::Test {
protected:
    // WriteFile needs the folder before any program has had a chance to create it.
    void SetUp() override { QDir(config_.path()).mkpath("orlavex"); }

    QString Dir() const { return config_.path() + "/orlavex"; }
    QString File() const { return Dir() + "/OVEX.INI"; }

    // Has to be called before the process starts, since a running child keeps the environment it
    // was given. The fixed time zone and offscreen platform keep the machine's own clock zone and
    // display out of the results.
    void Environment(QProcess& process) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config_.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("TZ", "UTC");
        session_.Into(environment);
        process.setProcessEnvironment(environment);
    }
    void WriteFile(const std::string& bytes) const
    {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written by length and not as a C string, because some of the hostile files contain NUL
        // bytes.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string ReadFile() const
    {
        QFile file(File());
        // A marker instead of an empty string, so that a file that vanished is not taken for one
        // that was emptied.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }
    // Every name in the settings directory but the file and its lock.
    QStringList Strays() const
    {
        // Names that begin with a dot are listed only with Hidden, and FIFOs or broken links only
        // with System; without these flags a leftover could go unseen.
        QStringList names = QDir(Dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.removeAll("OVEX.INI");
        names.removeAll("OVEX.INI.lock");
        return names;
    }
    // Runs one whole program session and returns once it has ended, so the settings file can be
    // read straight afterwards. A run of more than 60 seconds fails the test.
    ProcessRun Session() const
    {
        QProcess process;
        Environment(process);
        process.start(PROGRAM_SESSION, {});
        EXPECT_TRUE(process.waitForFinished(60000));
        return ProcessRun{process.exitCode(), process.exitStatus(), process.readAllStandardError().toStdString()};
    }
    // Works out in memory what a write should leave, with no file or lock involved. Entries are
    // applied in order, so a later one for the same key wins.
    static std::string Apply(const std::string& before, const std::vector<ui::ProfileEntry>& entries)
    {
        ui::ProfileDocument document(before);
        for (const ui::ProfileEntry& e : entries)
            document.Set(e.section, e.key, e.value);
        return document.Text();
    }

    // Deleted with all its contents when the test ends; gtest builds a new fixture object for each
    // test, so no settings carry over.
    QTemporaryDir config_;
    PrivateSession session_;
};

// Kills the writer 200 times and accepts only three texts: the old file, the file after set A, or
// the file after set B. Anything else means that a half-done write became visible.
TEST_F(SettingsProcessTest, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWhole)
{
    const std::string old = "; mine\n[Status]\nLeft=5\n[Colors]\nDayTimeColor=1\n[Clocks]\nCity0=Rome, Italy\n";
    const std::string a = Apply(old, app::ExitEntries(settings_test::ExitSet('A')));
    const std::string b = Apply(a, app::ExitEntries(settings_test::ExitSet('B')));
    // Set A over B gives exactly the text of A over the old file. Alternating writes therefore
    // never produce a fourth text, however many of them ran before the kill.
    ASSERT_EQ(Apply(b, app::ExitEntries(settings_test::ExitSet('A'))), a);

    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> moment(0, 20000); // microseconds after the writer is ready
    int hitWhileWriting = 0;
    for (int kill = 0; kill < 200; ++kill) {
        WriteFile(old);
        QProcess writer;
        Environment(writer);
        writer.start(SETTINGS_WRITER, {"loop"});
        // The delay is counted from the writer's first output, so the time it takes to start does
        // not use it up.
        ASSERT_TRUE(writer.waitForReadyRead(10000));
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        // Waits until the process is really gone, so nothing can change the file while it is read.
        ASSERT_TRUE(writer.waitForFinished(10000));

        // Must be read before the next session, which writes an exit set of its own over it.
        const std::string now = ReadFile();
        EXPECT_TRUE(now == old || now == a || now == b) << "kill " << kill << " left a mixed file:\n" << now;
        // A leftover name in the directory shows that the kill came between the start of a write
        // and its end.
        if (!Strays().isEmpty())
            ++hitWhileWriting;
        // The next start tidies what the killed write left behind.
        const ProcessRun next = Session();
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_TRUE(Strays().isEmpty()) << "kill " << kill << ": " << Strays().join(", ").toStdString();
    }
    // Some kills must have landed inside a write, or the test proved nothing.
    EXPECT_GT(hitWhileWriting, 0);
}

// Two exit sets and a colour change come from three processes, and the final text must equal those
// three writes applied one after another in some order.
TEST_F(SettingsProcessTest, TwoInstancesClosingAtOnceFollowEachOtherWhole)
{
    const std::string old = "[Status]\nLeft=5\n";
    for (int round = 0; round < 40; ++round) {
        WriteFile(old);
        QProcess first;
        QProcess second;
        QProcess colours;
        for (QProcess* p : {&first, &second, &colours})
            Environment(*p);
        first.start(SETTINGS_WRITER, {"exit", "A"});
        second.start(SETTINGS_WRITER, {"exit", "B"});
        colours.start(SETTINGS_WRITER, {"colours"});
        // All three are up before the first of them is told to go.
        for (QProcess* p : {&first, &second, &colours})
            ASSERT_TRUE(p->waitForStarted(10000));
        for (QProcess* p : {&first, &second, &colours})
            p->write("go\n");
        for (QProcess* p : {&first, &second, &colours}) {
            ASSERT_TRUE(p->waitForFinished(10000));
            EXPECT_EQ(p->exitCode(), 0);
        }
        // Whichever wrote last left its exit set whole, and the colours
        // written beside them were not lost either.
        const std::string now = ReadFile();
        // These must be the same values that the writer stores in its colours mode, or no order
        // could match.
        const auto colourEntries = app::ColourEntries(map::MapLook{.DayColor = 11, .NightMask = 22, .CityBackground = true});
        const auto exitA = app::ExitEntries(settings_test::ExitSet('A'));
        const auto exitB = app::ExitEntries(settings_test::ExitSet('B'));
        std::vector<std::string> possible;
        for (const auto* firstSet : {&exitA, &exitB})
            for (const auto* lastSet : {&exitA, &exitB}) {
                // Each exit set is written once, so pairing a set with itself is not a possible
                // history. That leaves two pairs, A then B and B then A.
                if (firstSet == lastSet)
                    continue;
                // The three writes in each of their orders.
                const std::vector<const std::vector<ui::ProfileEntry>*> orders[] = {
                    {&colourEntries, firstSet, lastSet}, {firstSet, &colourEntries, lastSet}, {firstSet, lastSet, &colourEntries}};
                // Three places for the colours in each of two pairs make six candidates. The place
                // matters because the old text has no colour section, so where it is added depends
                // on which sections exist by then. Two orders may give equal text, which does no
                // harm to the search.
                for (const auto& order : orders) {
                    std::string text = old;
                    for (const auto* set : order)
                        text = Apply(text, *set);
                    possible.push_back(text);
                }
            }
        EXPECT_NE(std::find(possible.begin(), possible.end(), now), possible.end()) << "round " << round << ":\n" << now;
    }
}

TEST_F(SettingsProcessTest, HostileSettingsFilesStartWithDefaultsExitCleanlyAndKeepForeignLines)
{
    std::string binary;
    // A fixed seed, so a failure with these bytes can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 4096; ++i)
        binary.push_back(static_cast<char>(random() & 0xFF));
    std::string tenMegabytes;
    // Each line carries the length of the text before it, so no two are alike: the first is number
    // 0 and, being 32 bytes long, is followed by number 32. The total stays below the 16 MiB cap,
    // so the file must be read and kept, not refused.
    while (tenMegabytes.size() < 10 * 1024 * 1024)
        tenMegabytes += "junk line " + std::to_string(tenMegabytes.size()) + " = not a key of ours\n";

    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> keptLines;  // foreign lines that must survive, in order
        std::vector<std::string> exitLines;  // lines the exit must have written
    };
    // The s suffix on the NUL case keeps the bytes after the NUL; a plain literal would end there.
    // Keys outside the exit set, such as DayTimeColor=-1, have to survive even with senseless
    // values, while those in the set are rewritten with usable ones: a Height of -5 comes back as
    // the default 200.
    const std::vector<Case> cases = {
        {"old-Mac line ends", "[Status]\rLeft=10\rTop=20\rWidth=300\rHeight=250\r; note\r",
         {"; note"}, {"Left=10", "Top=20", "Width=300", "Height=250"}},
        {"a byte-order mark before the first section",
         "\xEF\xBB\xBF[Status]\nWidth=320\nHeight=240\n", {}, {"Width=320", "Height=240"}},
        {"binary garbage", binary, {}, {"Left=0", "Width=200"}},
        {"10 MB of lines", tenMegabytes, {"junk line 0 = not a key of ours"}, {"Left=0", "Width=200"}},
        {"NUL bytes and invalid UTF-8",
         "[Status]\nWidth=3\0 00\n\xC3\x28\xFF=\xFE\n[Clocks]\nCity0=\xFF\xFE Paris\n"s,
         {"\xC3\x28\xFF=\xFE"}, {"City0=None"}},
        {"duplicate sections: the first wins",
         "[Status]\nWidth=300\n[Display]\nLat=1\n[Status]\nWidth=500\nHeight=400\n[Display]\nLat=0\n",
         {"[Status]", "[Display]", "[Status]", "[Display]"}, {"Width=300", "Lat=1", "Height=400"}},
        {"huge and negative numbers",
         "[Status]\nLeft=-2147483587\nTop=99999999999999999999\nWidth=100000\nHeight=-5\nMaximized=1\n"
         "[Colors]\nDayTimeColor=-1\n[Clocks]\nDSTChoice0=-7\n[TimeZone]\nTimeZone=1000\n",
         {"DayTimeColor=-1", "TimeZone=1000"}, {"Width=800", "Height=200", "DSTChoice0=0"}},
    };
    for (const Case& c : cases) {
        WriteFile(c.file);
        const ProcessRun run = Session();
        EXPECT_EQ(run.status, QProcess::NormalExit) << c.what;
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;
        const std::string after = ReadFile();
        std::size_t at = 0;
        for (const std::string& line : c.keptLines) {
            at = after.find(line, at);
            EXPECT_NE(at, std::string::npos) << c.what << ": lost " << line;
            // The position is now npos, and adding a length to it would wrap round to a small
            // number and restart the search near the beginning.
            if (at == std::string::npos)
                break;
            // Moves past the match, so a header listed twice must be found twice and the lines
            // must come in the order given.
            at += line.size();
        }
        for (const std::string& line : c.exitLines)
            EXPECT_NE(after.find(line), std::string::npos) << c.what << ": no " << line;
        // Nothing of ours is added twice: one Width key and one [Status] header beyond those the file had.
        const auto count = [](const std::string& text, const std::string& what) {
            std::size_t n = 0;
            for (std::size_t i = text.find(what); i != std::string::npos; i = text.find(what, i + 1))
                ++n;
            return n;
        };
        // A file without the header gains exactly one, and the file with two keeps two. A header
        // that was not recognised, for instance behind a byte-order mark, would show up here as an
        // extra one.
        EXPECT_EQ(count(after, "[Status]"), std::max<std::size_t>(1, count(c.file, "[Status]"))) << c.what;
        // The first start's write settles the file: a second run leaves it as it is.
        if (c.file.size() < 100000) {
            // Skipped only for the 10 MB file, where another full run and comparison would cost
            // the most.
            const ProcessRun again = Session();
            EXPECT_EQ(again.exitCode, 0) << c.what;
            EXPECT_EQ(ReadFile(), after) << c.what;
        }
    }
}

TEST_F(SettingsProcessTest, AnUnwritableSettingsFileSaysSoOnceAndTheProgramEndsCleanly)
{
    QDir(Dir()).mkpath("OVEX.INI"); // a directory named OVEX.INI
    const ProcessRun run = Session();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Reading the directory must stay silent, so the failed save is the only line.
    EXPECT_EQ(run.err, "orlavex: settings not saved to " + File().toStdString() + ": Is a directory\n");
    EXPECT_TRUE(QFileInfo(File()).isDir());

    if (::geteuid() != 0) { // root reads every file
        // The directory has to go first, or the plain file could not be created under its name.
        QDir(File()).removeRecursively();
        WriteFile("[Status]\nWidth=300\n; keep\n");
        // Leaves the file writable but not readable. A save that took the unreadable text for an
        // empty one would lose the lines already there.
        QFile::setPermissions(File(), QFileDevice::WriteOwner);
        const ProcessRun unreadable = Session();
        EXPECT_EQ(unreadable.exitCode, 0);
        EXPECT_NE(unreadable.err.find("Permission denied"), std::string::npos) << unreadable.err;
        // ReadFile needs the read permission back, or it would return its marker for a missing
        // file.
        QFile::setPermissions(File(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(ReadFile(), "[Status]\nWidth=300\n; keep\n");
    }
}

TEST_F(SettingsProcessTest, ALockHeldByAnotherProcessDoesNotHangTheExit)
{
    WriteFile("[Status]\nWidth=300\n; keep\n");
    // The child must not inherit this descriptor, hence O_CLOEXEC; it opens the lock file itself
    // and so meets the lock as a stranger.
    const int other = ::open((File() + ".lock").toUtf8().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(other, 0);
    // Without waiting, so a lock already held by someone else fails the test at once.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const ProcessRun run = Session(); // File, Exit: the exit set meets the held lock
    ::close(other);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "orlavex: settings not saved to " + File().toStdString() + ": locked by another process\n");
    EXPECT_EQ(ReadFile(), "[Status]\nWidth=300\n; keep\n");
}

TEST_F(SettingsProcessTest, SettingsFilesThatAreNoRegularFilesDoNotStopTheStart)
{
    struct Case {
        const char* name;
        bool fifo; // else a link to /dev/zero
        std::string err; // all that standard error holds
    };
    const std::string ovex = File().toStdString();
    const std::string win = (Dir() + "/WIN.INI").toStdString();
    const std::string readLine = "orlavex: settings not read from ";
    const std::string savedLine = "orlavex: settings not saved to ";
    // OVEX.INI is both read at the start and saved at exit, which gives two lines, while WIN.INI
    // is only read and gives one.
    const Case cases[] = {
        {"OVEX.INI", true, readLine + ovex + ": not a regular file\n" + savedLine + ovex + ": not a regular file\n"},
        {"OVEX.INI", false, readLine + ovex + ": not a regular file\n" + savedLine + ovex + ": not a regular file\n"},
        {"WIN.INI", true, readLine + win + ": not a regular file\n"},
        {"WIN.INI", false, readLine + win + ": not a regular file\n"},
    };
    for (const Case& c : cases) {
        const std::string path = (Dir() + "/" + c.name).toStdString();
        // Both names are cleared each time: mkfifo and symlink fail on a name that exists, and the
        // WIN.INI runs leave an ordinary OVEX.INI behind. For a link this removes the link, not
        // its target.
        QFile::remove(Dir() + "/OVEX.INI");
        QFile::remove(Dir() + "/WIN.INI");
        // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never
        // reaches an end, so a plain read of either could hang the start.
        ASSERT_EQ(c.fifo ? ::mkfifo(path.c_str(), 0600) : ::symlink("/dev/zero", path.c_str()), 0) << c.name;
        const std::string what = std::string(c.name) + (c.fifo ? " as a FIFO" : " linked to /dev/zero");
        const ProcessRun run = Session();
        EXPECT_EQ(run.status, QProcess::NormalExit) << what;
        EXPECT_EQ(run.exitCode, 0) << what << "\n" << run.err;
        EXPECT_EQ(run.err, c.err) << what;
        struct stat info {};
        // lstat looks at the link itself; stat would follow it and report the device behind it.
        ASSERT_EQ(::lstat(path.c_str(), &info), 0) << what;
        EXPECT_TRUE(c.fifo ? S_ISFIFO(info.st_mode) : S_ISLNK(info.st_mode)) << what << ": replaced";
    }
}

TEST_F(SettingsProcessTest, TheExitSetIsWrittenWhenTheDisplayGoesAway)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || xdotool.isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/setup.sh installs them)";
    QProcess server;
    // With -displayfd the server picks a free display number and prints it, so runs side by side
    // do not collide over a fixed one.
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForReadyRead(20000)); // it prints the display number it took
    const QString display = ":" + QString::fromUtf8(server.readAllStandardOutput()).trimmed();

    WriteFile("[Status]\nLeft=40\nTop=50\nWidth=300\nHeight=200\n; mine\n[Display]\nLat=1\n");
    QProcess program;
    Environment(program);
    // Builds on the environment set above, so the private settings folder stays while the
    // offscreen platform is swapped for the real X display.
    QProcessEnvironment environment = program.processEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    program.start(ORLAVEX_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(20000));

    QProcess search; // waits until the main window is on the display
    search.setProcessEnvironment(environment);
    search.start(xdotool, {"search", "--sync", "--name", "Orla Vex"});
    const bool found = search.waitForFinished(30000);
    if (!found)
        search.kill();
    // Only an expectation, so the test still goes on to take the display away and collect the
    // program.
    EXPECT_TRUE(found) << "the main window never showed";

    server.kill(); // the display ends without a word to the program
    server.waitForFinished(20000);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // The lost display is reported as status 1, yet the settings must have been saved all the
    // same.
    EXPECT_EQ(program.exitCode(), 1);
    const std::string after = ReadFile();
    // Some of these lines were in the file already and must survive. Others, such as Maximized=0
    // and DSTChoice11=0, were not, and show that the exit set was written through to its last key.
    for (const char* line : {"Left=40\n", "Width=300\n", "Maximized=0\n", "; mine\n", "Lat=1\n", "Borders=0\n",
                             "DatelineDay=0\n", "City11=None\n", "DSTChoice11=0\n"})
        EXPECT_NE(after.find(line), std::string::npos) << "no " << line << " in\n" << after;
}

} // namespace
