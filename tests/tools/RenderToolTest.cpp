// The render tool as a user runs it: a separate process with its own
// settings directory.
#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "ui/system/SystemClock.h"
#include "ui/window/NativeWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class RenderToolTest : public ::testing::Test {
protected:
    ToolRun Render(const QStringList& arguments, const std::string& ini = "", const std::string& winIni = "",
                   const QString& timeZone = "UTC", const QProcessEnvironment& extra = {}, int waitMs = 60000)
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
        environment.insert(extra);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(out_.path());
        process.start(ORLAVEX_RENDER, arguments);
        EXPECT_TRUE(process.waitForFinished(waitMs)) << "still running after " << waitMs << " ms";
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
        {{"--scale", "0x2"}, "--scale"},    // hex is no scale, though strtod reads it as 2
        {{"--scale=2junk"}, "--scale"},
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

// At a scale that is not whole, a window's image is a little larger than the
// window in logical pixels; drawn in bands, it must still be the one image
// that every band was erased and drawn into.
TEST_F(RenderToolTest, AScaleThatIsNotWholeDrawsEveryBandIntoTheOneImage)
{
    const ToolRun run = Render({"--at=2026-03-21 12:00:00", "--size=7x5", "--scale=1.5", "--output=map.png"},
                               "[Display]\nClocks=1\n[Clocks]\nCity0=London, England\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage image(Output("map.png"));
    ASSERT_EQ(image.size(), QSize(11, 8));
    // The clock strip fills the client area but its last device row, which
    // shows the window's background.
    for (int x = 0; x < image.width(); ++x)
        EXPECT_EQ(image.pixel(x, 7), qRgb(0, 0, 255)) << x;
}

TEST_F(RenderToolTest, UnwritableImageGivesStatus1AndSaysWhy)
{
    const ToolRun run = Render({"--output", Output("no/such/folder/map.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

// A FIFO as the output would hold the tool until some reader opened it;
// a folder is no picture either. Both PNG (libpng) and another format (Qt's
// writer) are refused before anything is drawn, and the FIFO is left as it was.
TEST_F(RenderToolTest, AnOutputThatExistsAndIsNoRegularFileIsRefused)
{
    ASSERT_TRUE(QDir(out_.path()).mkdir("folder.png"));
    for (const char* name : {"pipe.png", "pipe.bmp", "folder.png"}) {
        const QString path = Output(name);
        if (!QFileInfo::exists(path)) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << name;
        }
        const ToolRun run = Render({"--size", "64x40", "--output", path}, "", "", "UTC", {}, 20000);
        EXPECT_EQ(run.exitCode, 1) << name << ": " << run.err;
        EXPECT_EQ(run.err.rfind("orlavex-render: cannot write " + path.toStdString() + ": ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err; // exactly one line
        EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile()) << name;
    }
}

// The sun line is read by programs: a German locale must not turn its
// decimal points into commas. The locale is built into a folder of the test's
// own (glibc finds it through LOCPATH), as the machine may have none.
TEST_F(RenderToolTest, TheSunLineIgnoresTheLocalesNumberFormat)
{
    const QTemporaryDir locales;
    QProcess localedef;
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", locales.filePath("de_DE.utf8")});
    if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit ||
        !QFileInfo::exists(locales.filePath("de_DE.utf8/LC_NUMERIC")))
        GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
    QProcessEnvironment german;
    german.insert("LOCPATH", locales.path());
    german.insert("LC_ALL", "de_DE.UTF-8");
    const ToolRun run = Render({"--at", "2026-01-10 14:00:00", "--size", "320x200", "--print-sun"}, "", "", "UTC",
                               german);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    double longitude = 0.0, declination = 0.0;
    int seam = 0;
    char end = 0;
    ASSERT_EQ(std::sscanf(run.out.c_str(), "sun longitude=%lf declination=%lf seam=%d%c", &longitude, &declination,
                          &seam, &end),
              4)
        << run.out;
    EXPECT_EQ(end, '\n');
    EXPECT_EQ(run.out.find(','), std::string::npos) << run.out;
    EXPECT_LT(declination, -20.0) << run.out; // January: the sun stands far south
    EXPECT_NE(longitude, 0.0) << run.out;
}

// With the clock strip as tall as the picture there is no map and no sun
// drawn: the tool says so instead of printing a made-up position, and still
// writes the picture and prints the clocks asked for.
TEST_F(RenderToolTest, PrintingTheSunWithNoMapAreaSaysSoAndFails)
{
    const std::string clock = "[Clocks]\nCity0=London, England\n";
    struct Case {
        const char* size;
        bool sun;
    };
    const Case cases[] = {
        {"320x10", false}, // the strip alone
        {"320x200", true}, // a map above the strip
    };
    for (const Case& c : cases) {
        const ToolRun run = Render({"--at", "2026-03-21 12:00:00", "--size", c.size, "--print-sun", "--print-clocks",
                                    "--output", Output("strip.png")},
                                   clock);
        EXPECT_EQ(run.exitCode, c.sun ? 0 : 1) << c.size << ": " << run.err;
        EXPECT_EQ(run.out.find("sun longitude=") != std::string::npos, c.sun) << c.size << ": " << run.out;
        EXPECT_NE(run.out.find("0\tLondon\t"), std::string::npos) << c.size << ": " << run.out;
        EXPECT_TRUE(QFileInfo::exists(Output("strip.png"))) << c.size;
        if (!c.sun) {
            EXPECT_EQ(run.err, "orlavex-render: --print-sun: the clock strip fills the picture, so no map shows "
                               "the sun\n");
        }
    }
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

// A PNG is written through libpng, any other format by the suffix it names:
// a .bmp must be a BMP file with the same pixels, not PNG bytes under that name.
TEST_F(RenderToolTest, TheSuffixChoosesThePictureFormat)
{
    const QStringList at{"--at", "2026-03-21 12:00:00", "--size", "320x200"};
    ASSERT_EQ(Render(at + QStringList{"--output", Output("map.png")}).exitCode, 0);
    const ToolRun run = Render(at + QStringList{"--output", Output("map.bmp")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QFile bmp(Output("map.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.read(2), QByteArray("BM"));
    EXPECT_EQ(QImage(Output("map.bmp")).convertToFormat(QImage::Format_RGB32),
              QImage(Output("map.png")).convertToFormat(QImage::Format_RGB32));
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

// The clocks' cities are marked as the settings say, each dot where the map
// transform and the seam the tool prints put its city.
TEST_F(RenderToolTest, MarksTheClocksCitiesWhenTheSettingsAskForThem)
{
    const auto ini = [](bool cities) {
        return std::string("[Display]\nClocks=0\nCities=") + (cities ? "1" : "0") +
               "\n[TimeZone]\nTimeZone=19\nDayLight=0\n[Clocks]\nCity0=Mexico City, Mexico\n"
               "City1=Sydney, Australia\n";
    };
    const int width = 640, height = 400;
    const QStringList at{"--at", "2026-03-21 12:00:00", "--size", "640x400", "--print-sun", "--output"};
    const ToolRun marked = Render(at + QStringList{Output("marked.png")}, ini(true));
    ASSERT_EQ(marked.exitCode, 0) << marked.err;
    const ToolRun plain = Render(at + QStringList{Output("plain.png")}, ini(false));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const auto seamAt = marked.out.find("seam=");
    ASSERT_NE(seamAt, std::string::npos) << marked.out;
    const int seamX = std::atoi(marked.out.c_str() + seamAt + 5);
    // The map transform: x −16000 … 16000 and y 15111 … −14577 over the
    // whole picture, the frame turned left by the seam's column.
    const auto frameColumn = [&](double x) { return (x + 16000) * width / 32001.0; };
    const int seamColumn = static_cast<int>(std::floor(frameColumn(seamX) + 0.5));
    const QImage withCities(Output("marked.png"));
    const QImage without(Output("plain.png"));
    for (const auto& [lon, lat] : {std::pair{-99.12, 19.43}, std::pair{151.0, -34.0}}) {
        const int column = static_cast<int>(std::floor(frameColumn(std::trunc(lon * 88.89))));
        const int x = ((column - seamColumn) % width + width) % width;
        const int y = static_cast<int>(std::floor((15111 - std::trunc(lat * 177.78)) * height / 29689.0));
        EXPECT_EQ(withCities.pixel(x, y), qRgb(255, 255, 255)) << lon << ", " << lat;
        EXPECT_NE(without.pixel(x, y), qRgb(255, 255, 255)) << lon << ", " << lat;
    }
}

// A system offset that the zone table lacks still gives exact clocks: the
// computer's universal time is its own instant, never a table zone's offset,
// so there is nothing to warn about.
TEST_F(RenderToolTest, AnOffsetOutsideTheZoneTableGivesExactClocks)
{
    // 18:00 in Kathmandu (+5:45) is 12:15 UTC, 13:15 in London (summer time).
    const ToolRun run = Render({"--at", "2026-06-21 18:00:00", "--size", "640x400", "--output", Output("k.png"),
                                "--print-clocks"},
                               "[Clocks]\nCity0=London, England\n", "[intl]\niTime=1\niTLZero=1\nsTime=:\n",
                               "Asia/Kathmandu");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("0\tLondon\t13:15"), 0u) << run.out;
    EXPECT_EQ(run.err.find("zone table"), std::string::npos) << run.err;
}

// The picture as the tool made it before it wrote through libpng and drew
// off screen: the main window shown, sized, painted, grabbed by Qt with its
// children and written by Qt's PNG writer.
QImage ShownWindowPicture(const QString& configHome, const ui::FixedClock& clock, int width, int height,
                          const QString& file)
{
    const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
    app::SetProgramClock(&clock);
    app::LoadProgramNames();
    app::LoadComputerZone();
    auto window = std::make_unique<app::TMapWindow>(app::AppName);
    EXPECT_TRUE(window->Create());
    window->ShowWindow(ui::SW_SHOWNORMAL);
    for (int attempt = 0; attempt < 3; ++attempt) {
        QApplication::processEvents();
        const ui::Rect client = window->GetClientRect();
        const ui::Rect frame = window->GetWindowRect();
        window->MoveWindow(frame.left, frame.top, width + frame.Width() - client.Width(),
                           height + frame.Height() - client.Height(), true);
    }
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    EXPECT_TRUE(QImageWriter(file).write(window->HWindow->grab().toImage()));
    window.reset();
    app::SetProgramClock(nullptr);
    qputenv("XDG_CONFIG_HOME", savedHome);
    return QImage(file);
}

TEST_F(RenderToolTest, ThePictureIsPixelForPixelWhatQtsGrabAndWriterGave)
{
    std::string cities;
    const char* names[] = {"Athens, Greece", "Bangkok, Thailand", "Beijing, China", "Berlin, Germany",
                           "Bombay, India", "Chicago, Illinois", "Frankfort, Germany", "Hong Kong",
                           "Honolulu, Hawaii", "Jerusalem, Israel", "Johannesburg, South Africa", "London, England"};
    for (int i = 0; i < 12; ++i)
        cities += "City" + std::to_string(i) + "=" + names[i] + "\n";
    struct Case {
        const char* name;
        std::string ini;
        const char* at;
        int width, height;
    };
    const Case cases[] = {
        {"default settings", "[TimeZone]\nTimeZone=19\nDayLight=0\n", "2026-06-21 12:30:00", 640, 400},
        {"every feature and twelve clocks, a window saved larger",
         "[Status]\nWidth=780\nHeight=700\n[Display]\nClocks=1\nDateline=1\nLat=1\nBorders=1\n"
         "[TimeZone]\nTimeZone=19\nDayLight=0\n[Clocks]\n" + cities,
         "2026-03-21 00:00:00", 701, 433},
        {"no features, black night", "[Display]\nNone=1\n[Colors]\nNightTimeMask=0\n[TimeZone]\nTimeZone=19\n",
         "2026-12-31 23:59:59", 333, 250},
    };
    for (const Case& c : cases) {
        const ToolRun run = Render({"--at", c.at, "--size", QString("%1x%2").arg(c.width).arg(c.height), "--output",
                                    Output("tool.png")},
                                   c.ini);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        ASSERT_EQ(std::sscanf(c.at, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second), 6);
        const ui::FixedClock clock(year, month, day, hour, minute, second);
        const QImage shown = ShownWindowPicture(config_.path(), clock, c.width, c.height, Output("shown.png"));
        const QImage tool(Output("tool.png"));
        ASSERT_EQ(tool.size(), QSize(c.width, c.height)) << c.name;
        ASSERT_EQ(shown.size(), tool.size()) << c.name;
        EXPECT_EQ(tool.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32)) << c.name;
    }
}

} // namespace
