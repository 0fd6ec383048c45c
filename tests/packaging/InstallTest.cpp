// The program as a desktop installs it: an install into a fresh prefix, the
// launcher entry and AppStream entry checked by the desktop's own
// validators when they are installed, and the programs run from there.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// The result of one program run. An exitCode of -1 stands for every run that did not end by
// itself: one that never started, took too long or crashed. A test that expects 0 therefore fails
// in all of these cases.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs with no display, as a terminal without a desktop would.
ToolRun RunTool(const QString& program, const QStringList& arguments)
{
    // Only the variables that lead to a display or choose a Qt platform are taken out. PATH and
    // the rest stay, since tools such as gzip are started by bare name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // False after 60 seconds, and also when the program could not be started. Both give the
    // default ToolRun with empty output, and the QProcess destructor kills a program that is still
    // running.
    if (!process.waitForFinished(60000))
        return {};
    // QProcess's exit code means something only after a normal exit, so a crash is turned into -1
    // here. What the program wrote before crashing is still returned for the failure message.
    return ToolRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                   process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

QString ReadText(const QString& path)
{
    // A file that cannot be opened reads as empty text, just like an empty file. Callers that
    // search the text then fail on what they miss, or assert first that it is not empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QByteArray ReadBytes(const QString& path)
{
    // Stays in bytes because decoding as UTF-8 would replace values such as the 0x8b of a gzip
    // header.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a gzip file, as gzip itself unpacks it; empty when it cannot.
QString ReadGzipText(const QString& path)
{
    // With -dc the unpacked text goes to standard output and the installed file stays as it is, so
    // later checks still find it.
    const ToolRun run = RunTool(QStringLiteral("gzip"), {"-dc", path});
    return run.exitCode == 0 ? QString::fromStdString(run.out) : QString();
}

const QString kAppId = QStringLiteral(ORLAVEX_APP_ID);

// GoogleTest builds a new fixture for each test, so each one installs into its own temporary
// prefix, which QTemporaryDir removes afterwards. The tests share no installed files and can run
// in any order.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test looks into a
        // half-made prefix.
        ASSERT_TRUE(prefix_.isValid());
        // The --prefix option overrides the prefix the build was configured with, so nothing lands
        // in the system's directories. An install copies what is already built, so the build
        // directory must be complete before these tests run.
        const ToolRun run = RunTool(CMAKE_COMMAND, {"--install", ORLAVEX_BUILD_DIR, "--prefix", prefix_.path()});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    }
    // Takes a path relative to the prefix, without a leading slash, and does not check that the
    // file exists.
    QString Installed(const QString& path) const { return prefix_.filePath(path); }

    QTemporaryDir prefix_;
};

TEST_F(InstallTest, HoldsEveryFile)
{
    QStringList files{"bin/orlavex",
                      "bin/orlavex-render",
                      "share/applications/" + kAppId + ".desktop",
                      "share/metainfo/" + kAppId + ".metainfo.xml",
                      "share/man/man1/orlavex.1.gz",
                      "share/man/man1/orlavex-render.1.gz",
                      "share/doc/orlavex/copyright",
                      "share/doc/orlavex/changelog.gz",
                      "share/doc/orlavex/NOTICE"};
    // The sizes come as a CMake list joined by semicolons: "16;32" would give the directories
    // 16x16 and 32x32.
    for (const QString& size : QString(ORLAVEX_ICON_SIZES).split(';'))
        files << "share/icons/hicolor/" + size + "x" + size + "/apps/" + kAppId + ".png";
    files << "share/icons/hicolor/scalable/apps/" + kAppId + ".svg";
    // EXPECT rather than ASSERT, so that one run reports every file that is absent.
    for (const QString& file : files)
        EXPECT_TRUE(QFile::exists(Installed(file))) << file.toStdString();
    for (const QString& size : QString(ORLAVEX_ICON_SIZES).split(';')) {
        // An icon that is absent or cannot be decoded loads as a null image of size 0 x 0 without
        // alpha, so it fails both checks below.
        const QImage icon(Installed("share/icons/hicolor/" + size + "x" + size + "/apps/" + kAppId + ".png"));
        EXPECT_EQ(icon.size(), QSize(size.toInt(), size.toInt())) << size.toStdString();
        EXPECT_TRUE(icon.hasAlphaChannel()) << size.toStdString();
    }
}

TEST_F(InstallTest, InstalledProgramsAnswerWithNoDisplay)
{
    const ToolRun version = RunTool(Installed("bin/orlavex"), {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The whole of standard output is compared, so one extra line printed there fails the test.
    EXPECT_EQ(version.out, std::string("orlavex ") + ORLAVEX_VERSION + "\n");
    const ToolRun help = RunTool(Installed("bin/orlavex"), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // "starts with" test.
    EXPECT_EQ(help.out.rfind("Usage: orlavex", 0), 0u) << help.out;
    const ToolRun render = RunTool(Installed("bin/orlavex-render"), {"--version"});
    EXPECT_EQ(render.exitCode, 0);
    EXPECT_EQ(render.out, std::string("orlavex-render ") + ORLAVEX_VERSION + "\n");
}

TEST_F(InstallTest, LauncherEntryNamesTheWindowAndIcon)
{
    const QString entry = ReadText(Installed("share/applications/" + kAppId + ".desktop"));
    // Each line must stand whole in the entry. The anchors work per line through MultilineOption,
    // so "Exec=orlavex-render" does not pass for "Exec=orlavex", nor "GenericName=" for "Name=".
    // Escaping keeps the dots of an app id literal.
    for (const QString& line : QStringList{"Name=Orla Vex", "GenericName=World Clock", "Exec=orlavex", "Icon=" + kAppId,
                                QString("StartupWMClass=") + ORLAVEX_WM_CLASS, "Categories=Utility;Clock;Qt;"})
        EXPECT_TRUE(entry.contains(QRegularExpression("^" + QRegularExpression::escape(line) + "$",
                                                      QRegularExpression::MultilineOption)))
            << line.toStdString();
    const QString metainfo = ReadText(Installed("share/metainfo/" + kAppId + ".metainfo.xml"));
    EXPECT_TRUE(metainfo.contains("<id>" + kAppId + "</id>"));
    // The launchable must be the file name of the installed launcher entry, because software
    // centres use it to tie the two together.
    EXPECT_TRUE(metainfo.contains("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"));
    EXPECT_TRUE(metainfo.contains("<project_license>MIT</project_license>"));
}

TEST_F(InstallTest, DesktopValidatorsAcceptTheEntries)
{
    const QString desktopValidate = QStandardPaths::findExecutable("desktop-file-validate");
    const QString appstream = QStandardPaths::findExecutable("appstreamcli");
    // Skips only when both tools are absent; with one of them, that one's checks still run.
    if (desktopValidate.isEmpty() && appstream.isEmpty())
        GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
    if (!desktopValidate.isEmpty()) {
        const ToolRun run = RunTool(desktopValidate, {Installed("share/applications/" + kAppId + ".desktop")});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        // desktop-file-validate can print warnings and hints and still exit with 0, so its silence
        // is required as well.
        EXPECT_EQ(run.out + run.err, "");
    }
    if (!appstream.isEmpty()) {
        // Without network access the result does not depend on whether the entry's web links can
        // be reached.
        const ToolRun run =
            RunTool(appstream, {"validate", "--no-net", Installed("share/metainfo/" + kAppId + ".metainfo.xml")});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    }
}

// gzip -9n: no file name and no time in the header (the same sources make the
// same bytes), and the best compression.
TEST_F(InstallTest, CompressedFilesCarryNoNameNorTime)
{
    for (const QString& file : QStringList{"share/man/man1/orlavex.1.gz", "share/man/man1/orlavex-render.1.gz",
                                           "share/doc/orlavex/changelog.gz"}) {
        const QByteArray bytes = ReadBytes(Installed(file));
        // A gzip file has at least a 10-byte header and an 8-byte trailer. This must come first,
        // since the lines below index up to byte 8.
        ASSERT_GE(bytes.size(), 18) << file.toStdString();
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x1fu) << file.toStdString();
        // The cast is needed where char is signed: 0x8b would otherwise be negative and never
        // equal the unsigned value.
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x8bu) << file.toStdString();
        // Byte 3 holds the header's flags, and bit 0x08 says that a file name follows.
        EXPECT_EQ(bytes[3] & 0x08, 0) << file.toStdString() << " names its original file";
        // Bytes 4 to 7 are the modification time, where zero means that none was recorded.
        EXPECT_EQ(bytes.mid(4, 4), QByteArray(4, '\0')) << file.toStdString() << " carries a time";
        EXPECT_EQ(bytes[8], 2) << file.toStdString() << " is not compressed with -9";
    }
}

TEST_F(InstallTest, ChangelogStartsWithThisVersion)
{
    const QString changelog = ReadGzipText(Installed("share/doc/orlavex/changelog.gz"));
    ASSERT_FALSE(changelog.isEmpty());
    const QString head = changelog.section('\n', 0, 0);
    EXPECT_EQ(head.toStdString(), std::string("orlavex (") + ORLAVEX_VERSION + ") unstable; urgency=medium");
    // The line that closes a Debian changelog entry: two spaces stand before the weekday, and the
    // day of the month has two digits. One such line anywhere in the file is enough.
    const QRegularExpression trailer("^ -- .+ <.+@.+>  \\w{3}, \\d{2} \\w{3} \\d{4} [0-9:]{8} [+-]\\d{4}$",
                                     QRegularExpression::MultilineOption);
    EXPECT_TRUE(changelog.contains(trailer));
}

// The machine-readable copyright file carries the program's licence word for
// word, and every licence a Files paragraph names has its own paragraph.
TEST_F(InstallTest, CopyrightHoldsTheLicences)
{
    const QString copyright = ReadText(Installed("share/doc/orlavex/copyright"));
    ASSERT_FALSE(copyright.isEmpty());
    EXPECT_TRUE(copyright.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    auto words = [](QString text) { return text.replace(QRegularExpression("[\\s.]+"), " ").trimmed(); };
    QString licence = ReadText(ORLAVEX_SOURCE_DIR "/LICENSE");
    licence = licence.section("\n\n", 2); // after the title and the copyright line
    // Any text contains the empty string, so an empty licence would make the next check pass
    // without comparing anything.
    ASSERT_FALSE(licence.isEmpty());
    EXPECT_TRUE(words(copyright).contains(words(licence)));

    QStringList named;
    QStringList standalone;
    // Paragraphs end at blank lines. A licence's own blank lines hold a dot, so they do not split
    // its paragraph.
    for (const QString& paragraph : copyright.split(QRegularExpression("\n\\s*\n"))) {
        const QRegularExpressionMatch match =
            QRegularExpression("^License: (.+)$", QRegularExpression::MultilineOption).match(paragraph);
        if (!match.hasMatch())
            continue;
        // Files paragraphs may combine licences, so "A or B" is split into A and B, each of which
        // needs its own paragraph. A paragraph with another first field, such as the header,
        // counts for neither list.
        if (paragraph.startsWith("Files:"))
            named << match.captured(1).split(QRegularExpression(" (and|or) "));
        else if (paragraph.startsWith("License:"))
            standalone << match.captured(1);
    }
    // Expat is Debian's name for the licence that the AppStream entry calls MIT. The check also
    // shows that the parsing found something, as the loop below would pass on an empty list.
    EXPECT_TRUE(named.contains("Expat"));
    for (const QString& name : named)
        EXPECT_TRUE(standalone.contains(name)) << name.toStdString() << " has no License paragraph";
    for (const char* data : {"MAP_1.bin", "BORDERS.bin", "LAKE_MAP.bin"})
        EXPECT_TRUE(copyright.contains("resources/data/" + QString(data))) << data;
}

// Every option that --help names is in the manual page and the README.
TEST_F(InstallTest, HelpManualAndReadmeAgree)
{
    const QString readme = ReadText(ORLAVEX_SOURCE_DIR "/README.md");
    ASSERT_FALSE(readme.isEmpty());
    for (const QString program : {"orlavex", "orlavex-render"}) {
        const ToolRun help = RunTool(Installed("bin/" + program), {"--help"});
        ASSERT_EQ(help.exitCode, 0);
        QString manual = ReadGzipText(Installed("share/man/man1/" + program + ".1.gz"));
        ASSERT_FALSE(manual.isEmpty()) << program.toStdString();
        // Manual page source writes a literal hyphen as \-, so "\-\-help" has to become "--help"
        // before the search.
        manual.replace("\\-", "-");
        QRegularExpressionMatchIterator options =
            QRegularExpression("(?<![\\w-])--[a-z][a-z-]*").globalMatch(QString::fromStdString(help.out));
        int count = 0;
        while (options.hasNext()) {
            QString option = options.next().captured();
            if (option.endsWith('-'))
                continue; // "--print-..." names a family
            ++count;
            EXPECT_TRUE(manual.contains(option)) << program.toStdString() << " manual lacks " << option.toStdString();
            EXPECT_TRUE(readme.contains(option)) << "README lacks " << program.toStdString() << " "
                                                 << option.toStdString();
        }
        // Guards against a pattern that matches nothing, which would let the loop pass unnoticed.
        // It counts mentions, so an option named twice counts twice.
        EXPECT_GE(count, 2) << program.toStdString();
        // So are the environment variables it names.
        QRegularExpressionMatchIterator variables =
            QRegularExpression("\\bORLAVEX_[A-Z_]+").globalMatch(QString::fromStdString(help.out));
        // No minimum is asked for here, so a program whose help names no variable passes.
        while (variables.hasNext()) {
            const QString variable = variables.next().captured();
            EXPECT_TRUE(manual.contains(variable)) << program.toStdString() << " manual lacks " << variable.toStdString();
            EXPECT_TRUE(readme.contains(variable)) << "README lacks " << variable.toStdString();
        }
    }
}

} // namespace
