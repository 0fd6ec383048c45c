/*
 * Checks, inside one process, how settings text turns into values and how values are saved back. A
 * test puts raw text on disk, calls the app functions on it, and then compares either the parsed
 * values or the exact bytes that were left. All tests share one file under the settings directory,
 * so the fixture removes it before each test, and two runs over the same directory would disturb
 * each other. The later tests put an obstacle in the way, such as a directory, a held lock or an
 * oversized file, and also compare everything printed to standard error.
 */
#include "app/SettingsFile.h"

#include "ui/profile/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QFile does not create missing parent folders, so without this the first write on a fresh
        // machine would fail to open.
        QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
        // Removes a plain file only; a directory of this name would stay, so the test that makes
        // one has to clear it itself.
        QFile::remove(QString::fromStdString(ui::ProfilePath(kName)));
    }
    static void Write(const std::string& text)
    {
        QFile file(QString::fromStdString(ui::ProfilePath(kName)));
        // A failed assertion returns from this helper only, and the calling test runs on with
        // whatever the file held before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text is passed as a C string, so it ends at the first NUL byte.
        file.write(text.c_str());
    }
    static std::string Read()
    {
        QFile file(QString::fromStdString(ui::ProfilePath(kName)));
        // A missing file reads as the empty string, the same as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }
    static constexpr const char* kName = "OVEX.INI";
};

TEST_F(SettingsFileTest, NoFileGivesEveryDefault)
{
    const app::StoredSettings s = app::ReadStoredSettings(kName);
    EXPECT_EQ(s.placement, (ui::Rect{0, 0, 200, 200}));
    EXPECT_FALSE(s.look.CityBackground);
    EXPECT_EQ(s.look.DayColor, 192);
    EXPECT_EQ(s.look.NightMask, 65);
    EXPECT_FALSE(s.look.ShowGrid);
    EXPECT_FALSE(s.look.ShowBorders);
    EXPECT_FALSE(s.look.ShowDateline);
    EXPECT_FALSE(s.look.NoFeatures);
    EXPECT_TRUE(s.look.ShowClocks);
    EXPECT_TRUE(s.look.DatelineDate);
    EXPECT_FALSE(s.look.DatelineDay);
    EXPECT_FALSE(s.look.Twilight);
    EXPECT_FALSE(s.look.ShowCities);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(s.clocks.cities[i], "None");
        EXPECT_EQ(s.clocks.dstChoices[i], 0);
    }
    EXPECT_FALSE(app::ReadMaximized(kName));
}

TEST_F(SettingsFileTest, OutOfRangeValuesFallBack)
{
    // Each bad value has its own rule: colours keep their low 8 bits (300 - 256 = 44), a
    // daylight-saving choice other than 0, 1 or 2 becomes 0, and a name of 50 letters is cut to
    // 39.
    Write("[Status]\nLeft=-20\nTop=5\nWidth=0\nHeight=-3\n"
          "[Colors]\nDayTimeColor=300\nNightTimeMask=256\n"
          "[Clocks]\nDSTChoice0=3\nDSTChoice1=-1\nDSTChoice2=2\n"
          "City3=" + std::string(50, 'c') + "\n");
    const app::StoredSettings s = app::ReadStoredSettings(kName);
    EXPECT_EQ(s.placement, (ui::Rect{-20, 5, 180, 205})); // negative positions kept, sizes of 0 or less fall back
    EXPECT_EQ(s.look.DayColor, 44);                            // low 8 bits of 300
    EXPECT_EQ(s.look.NightMask, 0);                            // low 8 bits of 256
    EXPECT_EQ(s.clocks.dstChoices[0], 0);
    EXPECT_EQ(s.clocks.dstChoices[1], 0);
    EXPECT_EQ(s.clocks.dstChoices[2], 2);
    EXPECT_EQ(s.clocks.cities[3], std::string(39, 'c'));
}

TEST_F(SettingsFileTest, LabelsAreCutAtTheComma)
{
    EXPECT_EQ(app::LabelOf("Sydney, Australia"), "Sydney");
    EXPECT_EQ(app::LabelOf("Hong Kong"), "Hong Kong");
    EXPECT_EQ(app::LabelOf("None"), "None");
}

TEST_F(SettingsFileTest, ExitSetRoundTripsAndKeepsOtherKeys)
{
    // Neither key belongs to the exit set, so both must come through the write with their values.
    Write("[Colors]\nDayTimeColor=100\n[TimeZone]\nTimeZone=19\n");
    app::ExitSettings out;
    out.placement = ui::Rect{-5, 10, 395, 310};
    out.maximized = true;
    out.look.ShowGrid = true;
    out.look.DatelineDate = false;
    out.look.DatelineDay = true;
    out.look.Twilight = true;
    out.look.ShowCities = true;
    out.clocks.cities.fill("None");
    out.clocks.cities[3] = "Sydney, Australia";
    out.clocks.dstChoices[3] = 2;
    app::WriteExitSettings(kName, out);

    const app::StoredSettings in = app::ReadStoredSettings(kName);
    EXPECT_EQ(in.placement, out.placement);
    EXPECT_TRUE(app::ReadMaximized(kName));
    EXPECT_TRUE(in.look.ShowGrid);
    EXPECT_FALSE(in.look.DatelineDate);
    EXPECT_TRUE(in.look.DatelineDay);
    EXPECT_TRUE(in.look.Twilight);
    EXPECT_TRUE(in.look.ShowCities);
    EXPECT_EQ(in.clocks.cities[3], "Sydney, Australia");
    EXPECT_EQ(in.clocks.cities[4], "None");
    EXPECT_EQ(in.clocks.dstChoices[3], 2);
    EXPECT_EQ(in.look.DayColor, 100);
    const std::string text = Read();
    EXPECT_NE(text.find("[TimeZone]\nTimeZone=19\n"), std::string::npos);
    // The file stores sizes, not edges: 395 - (-5) = 400 wide and 310 - 10 = 300 high.
    EXPECT_NE(text.find("Width=400\nHeight=300\nMaximized=1\n"), std::string::npos);
    EXPECT_NE(text.find("City11=None\nDSTChoice11=0\n"), std::string::npos);
    EXPECT_NE(text.find("Twilight=1\nCities=1\n[Clocks]"), std::string::npos) << "the last key of [Display]";

    // Switching the flag off must store an explicit 0 over the earlier 1, not leave the old line.
    out.look.ShowCities = false;
    app::WriteExitSettings(kName, out);
    EXPECT_FALSE(app::ReadStoredSettings(kName).look.ShowCities);
    EXPECT_NE(Read().find("Cities=0\n"), std::string::npos);
}

TEST_F(SettingsFileTest, StoredPlaceAndSizeAreHeldToSixteenBits)
{
    struct Case {
        const char* what;
        const char* status;
        ui::Rect expected;
    };
    // The limit applies to the stored numbers, not to the edges worked out from them. Left and
    // Width of 2147483647 each become 32767, so the right edge is 65534, and Top at -32768 with
    // the default height of 200 gives a bottom of -32568.
    const Case cases[] = {
        {"huge size", "Width=100000\nHeight=100000\n", {0, 0, 32767, 32767}},
        {"largest int", "Left=2147483647\nTop=-2147483648\nWidth=2147483647\n", {32767, -32768, 65534, -32568}},
        {"beyond any integer", "Left=-99999999999999999999\nWidth=99999999999999999999\n", {-32768, 0, -1, 200}},
        {"negative and zero sizes give the default", "Width=-2147483648\nHeight=0\n", {0, 0, 200, 200}},
        {"in range kept", "Left=-32768\nTop=32767\nWidth=32767\nHeight=1\n", {-32768, 32767, -1, 32768}},
    };
    for (const Case& c : cases) {
        Write(std::string("[Status]\n") + c.status);
        EXPECT_EQ(app::ReadStoredSettings(kName).placement, c.expected) << c.what;
    }
}

TEST_F(SettingsFileTest, EachWriteSetIsOneReplacementInItsOrder)
{
    Write("[Colors]\nNightTimeMask=1\n");
    ASSERT_TRUE(app::WriteColourSettings(kName, map::MapLook{.DayColor = 10, .NightMask = 20, .CityBackground = true}));
    ASSERT_TRUE(app::WriteZoneSettings(kName, 1, 19));
    // The key that was there keeps its line and gets the new value, missing keys follow in the
    // order they are written, and a new section goes to the end.
    EXPECT_EQ(Read(), "[Colors]\nNightTimeMask=20\nDayTimeColor=10\nCityBackground=1\n"
                      "[TimeZone]\nDayLight=1\nTimeZone=19\n");

    // The exit set as one write leaves what 38 single writes would have.
    app::ExitSettings out;
    out.placement = ui::Rect{1, 2, 3, 4};
    out.clocks.cities.fill("None");
    const auto entries = app::ExitEntries(out);
    ASSERT_EQ(entries.size(), 38u);
    EXPECT_EQ(entries.front().key, "Left");
    EXPECT_EQ(entries[5].key, "Lat");
    EXPECT_EQ(entries.back().key, "DSTChoice11");
    // Both ways of writing must begin from the same text, or the comparison at the end would mean
    // nothing.
    const std::string start = Read();
    for (const auto& e : entries)
        ui::WritePrivateProfileString(e.section, e.key, e.value, kName);
    const std::string oneByOne = Read();
    Write(start);
    ASSERT_TRUE(app::WriteExitSettings(kName, out));
    EXPECT_EQ(Read(), oneByOne);
}

TEST_F(SettingsFileTest, FailedWritePrintsOneLineNamingTheFileAndWhy)
{
    QDir().mkpath(QString::fromStdString(ui::ProfilePath(kName))); // a directory in the way
    app::ExitSettings out;
    out.clocks.cities.fill("None");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(app::WriteExitSettings(kName, out));
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Comparing the whole output, not searching in it, also proves that the line is printed just
    // once.
    EXPECT_EQ(err, "orlavex: settings not saved to " + ui::ProfilePath(kName) + ": Is a directory\n");
    QDir(QString::fromStdString(ui::ProfilePath(kName))).removeRecursively();
}

TEST_F(SettingsFileTest, ALockHeldElsewhereEndsTheWaitWithOneLineAndLeavesTheFile)
{
    Write("[Status]\nLeft=1\n");
    // The lock is taken on a file of its own beside the settings, so holding it does not touch the
    // settings text.
    int other = ::open(ui::ProfileLockPath(kName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0); // a description of its own: our write's lock conflicts
    app::ExitSettings out;
    out.clocks.cities.fill("None");
    ::testing::internal::CaptureStderr();
    // The write runs on its own thread so that this one can stop waiting after 20 seconds. The
    // future would otherwise block in get for as long as the write does.
    auto write = std::async(std::launch::async, [&] { return app::WriteExitSettings(kName, out); });
    const bool returned = write.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!returned) { // let the hung write go, so that the test fails instead of hanging
        ::close(other);
        // Marks the descriptor as closed, so the end of the test does not close the same number
        // twice.
        other = -1;
    }
    // The thread has to finish before the captured output is taken, or its line could be missed.
    const bool saved = write.get();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(returned) << "the write waited on the lock without end";
    EXPECT_FALSE(saved);
    EXPECT_EQ(err, "orlavex: settings not saved to " + ui::ProfilePath(kName) + ": locked by another process\n");
    EXPECT_EQ(Read(), "[Status]\nLeft=1\n");
    if (other >= 0)
        ::close(other);
}

TEST_F(SettingsFileTest, AFileBeyondTheCapGivesDefaultsAndASaveLeavesItAsItWas)
{
    Write("[Status]\nWidth=300\n[Colors]\nDayTimeColor=100\n");
    const std::string path = ui::ProfilePath(kName);
    // One byte over the cap is the smallest size that must be refused.
    const off_t size = static_cast<off_t>(ui::kProfileSizeCap) + 1;
    // Truncating to a larger size keeps the valid settings at the start, so getting 200 and 192
    // below instead of 300 and 100 shows that no part of the file was used.
    ASSERT_EQ(::truncate(path.c_str(), size), 0); // sparse: no disk is spent
    ::testing::internal::CaptureStderr();
    const app::StoredSettings s = app::ReadStoredSettings(kName);
    const bool saved = app::WriteColourSettings(kName, map::MapLook{.DayColor = 10});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.placement, (ui::Rect{0, 0, 200, 200}));
    EXPECT_EQ(s.look.DayColor, 192);
    EXPECT_FALSE(saved);
    // One line for the read, however many values it looked up, and one for the refused save.
    EXPECT_EQ(err, "orlavex: settings not read from " + path + ": larger than 16 MiB\n"
                   "orlavex: settings not saved to " + path + ": larger than 16 MiB\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // An unchanged size shows that the save neither replaced the file nor cut it down.
    EXPECT_EQ(info.st_size, size);
    QFile::remove(QString::fromStdString(path));
}

} // namespace
