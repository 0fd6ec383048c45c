// The render tool as a user runs it: a separate process with its own
// settings directory.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class RenderToolTest : public ::testing::Test {
protected:
    ToolRun Render(const QStringList& arguments, const std::string& ini = "", const std::string& winIni = "",
                   const QString& timeZone = "UTC")
    {
        QDir(config_.path()).mkpath("orlavex");
        if (!ini.empty())
            WriteFile("orlavex/OVEX.INI", ini);
        if (!winIni.empty())
            WriteFile("orlavex/WIN.INI", winIni);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config_.path());
        environment.insert("TZ", timeZone);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(out_.path());
        process.start(ORLAVEX_RENDER, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return ToolRun{process.exitCode(), process.readAllStandardOutput().toStdString(),
                   process.readAllStandardError().toStdString()};
    }
    void WriteFile(const QString& name, const std::string& text)
    {
        QFile file(config_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    QString Output(const QString& name) const { return out_.filePath(name); }

    QTemporaryDir config_;
    QTemporaryDir out_;
};

TEST_F(RenderToolTest, BadArgumentsGiveOneLineNamingTheArgumentAndStatus2)
{
    struct Case {
        QStringList arguments;
        const char* named;
    };
    const Case cases[] = {
        {{"--size", "0x100"}, "--size"},
        {{"--size", "800"}, "--size"},
        {{"--at", "2026-02-30 12:00:00"}, "--at"}, // no such day
        {{"--at", "2026-03-21 24:00:00"}, "--at"},
        {{"--at"}, "--at"},
        {{"--bogus"}, "--bogus"},
        {{"--size=16384x16384"}, "--size"}, // 17 s and 5 GB if it ran
        {{"--scale", "9"}, "--scale"},
        {{"--output", "map.tiff"}, "png"},  // names the formats it can write
    };
    for (const Case& c : cases) {
        const ToolRun run = Render(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err; // exactly one line
    }
}

TEST_F(RenderToolTest, HelpAndVersionGoToStandardOutput)
{
    const ToolRun help = Render({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: orlavex-render", 0), 0u) << help.out;
    const ToolRun version = Render({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("orlavex-render ", 0), 0u) << version.out;
    EXPECT_TRUE(QDir(out_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(RenderToolTest, PrintingAloneLeavesNoPictureBehind)
{
    const ToolRun run = Render({"--at", "2026-03-21 12:00:00", "--print-sun"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("sun longitude=", 0), 0u) << run.out;
    EXPECT_TRUE(QDir(out_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(RenderToolTest, ScaleDrawsAtThatManyDevicePixelsPerPixel)
{
    const ToolRun run = Render({"--at=2026-03-21 12:00:00", "--size=320x200", "--scale=2", "--output=map.png"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage image(Output("map.png"));
    ASSERT_EQ(image.size(), QSize(640, 400));
    // The same picture as a 640x400 render at the positions that matter.
    EXPECT_EQ(qBlue(image.pixel(320, 300)), 192);
    EXPECT_EQ(qBlue(image.pixel(5, 300)), 64);
    EXPECT_EQ(qBlue(image.pixel(634, 300)), 64);
}

TEST_F(RenderToolTest, UnwritableImageGivesStatus1AndSaysWhy)
{
    const ToolRun run = Render({"--output", Output("no/such/folder/map.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

TEST_F(RenderToolTest, RendersTheWindowAtTheAskedSizeAndMoment)
{
    const ToolRun run = Render({"--at", "2026-03-21 12:00:00", "--size", "640x400", "--output", Output("map.png"),
                            "--print-sun"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage image(Output("map.png"));
    ASSERT_EQ(image.size(), QSize(640, 400));
    // Day at the centre (sun over the Atlantic, bright sea), night at both edges.
    EXPECT_EQ(qBlue(image.pixel(320, 300)), 192);
    EXPECT_EQ(qBlue(image.pixel(5, 300)), 64);
    EXPECT_EQ(qBlue(image.pixel(634, 300)), 64);
    EXPECT_EQ(run.out.rfind("sun longitude=", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(" declination="), std::string::npos);
    EXPECT_NE(run.out.find(" seam="), std::string::npos);
}

TEST_F(RenderToolTest, ReadsTheSettingsDirectoryAndNeverWritesIt)
{
    const std::string ini = "[Colors]\nDayTimeColor=255\n[TimeZone]\nTimeZone=19\nDayLight=0\n";
    const ToolRun run = Render({"--at", "2026-03-21 12:00:00", "--size", "640x400", "--output", Output("bright.png")},
                           ini);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(qBlue(QImage(Output("bright.png")).pixel(320, 300)), 255);
    QFile file(config_.filePath("orlavex/OVEX.INI"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), ini);
}

// A system offset that the zone table lacks takes the nearest zone, so the
// clocks stay within the quarter hour the table cannot say, and the tool says
// so once.
TEST_F(RenderToolTest, AnOffsetOutsideTheZoneTableTakesTheNearestZone)
{
    // 18:00 in Kathmandu (+5:45) is 12:15 UTC, 13:15 in London (summer time).
    const ToolRun run = Render({"--at", "2026-06-21 18:00:00", "--size", "640x400", "--output", Output("k.png"),
                                "--print-clocks"},
                               "[Clocks]\nCity0=London, England\n", "[intl]\niTime=1\niTLZero=1\nsTime=:\n",
                               "Asia/Kathmandu");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t at = run.out.find("0\tLondon\t");
    ASSERT_EQ(at, 0u) << run.out;
    const std::string time = run.out.substr(at + 9, 5);
    const int minutes = std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2));
    EXPECT_LE(std::abs(minutes - (13 * 60 + 15)), 15) << run.out;
    const std::string notice = "orlavex: the system's offset +05:45 is not in the zone table; using ";
    const std::size_t first = run.err.find(notice);
    EXPECT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(notice, first + 1), std::string::npos) << run.err;

    // An offset the table holds says nothing.
    const ToolRun kolkata = Render({"--at", "2026-06-21 18:00:00", "--size", "64x40", "--output", Output("i.png")},
                                   "", "", "Asia/Kolkata");
    ASSERT_EQ(kolkata.exitCode, 0) << kolkata.err;
    EXPECT_EQ(kolkata.err.find("zone table"), std::string::npos) << kolkata.err;
}

} // namespace
