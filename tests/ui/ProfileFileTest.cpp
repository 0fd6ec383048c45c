/*
 * Exercises the reading and writing of INI-style settings against a real file on disk. Before each
 * test the fixture makes the settings directory and removes the file; a test then plants exact
 * bytes, goes through the profile calls, and compares the values returned or the raw bytes left
 * behind. The tests share one path, so they depend on that removal and on each test undoing what
 * it does to the directory itself, such as its permissions.
 */
#include "ui/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

// Each test works on its own file in the test run's settings directory.
class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opening a file for writing does not create its directory, and one of the tests removes
        // the directory altogether.
        QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
        QFile::remove(Path());
    }
    static std::string Name() { return "PROFILE.INI"; }
    static QString Path() { return QString::fromStdString(ui::ProfilePath(Name())); }
    // Replaces the whole file. It is not opened in text mode, so "\r\n" and "\n" reach the disk as
    // written. A failed assertion here leaves this helper but not the test that called it.
    static void WriteRaw(const std::string& bytes)
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static std::string ReadRaw()
    {
        QFile file(Path());
        // The marker tells a file that cannot be opened from one that is empty.
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll().toStdString();
    }
};

TEST_F(ProfileFileTest, UnqualifiedNamesLiveInTheSettingsDirectory)
{
    const std::string dir = ui::SettingsDirectory();
    EXPECT_EQ(dir.substr(dir.size() - 8), "/orlavex");
    EXPECT_EQ(ui::ProfilePath("OVEX.INI"), dir + "/OVEX.INI");
    EXPECT_EQ(ui::ProfilePath("/tmp/other.ini"), "/tmp/other.ini");
}

TEST_F(ProfileFileTest, MissingFileReadsDefaults)
{
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Width", 200, Name()), 200);
    EXPECT_EQ(ui::GetPrivateProfileString("Clocks", "City0", "None", 40, Name()), "None");
}

TEST_F(ProfileFileTest, ReadsAwkwardFiles)
{
    // Mixes both line endings, stray blanks, a repeated key, a repeated section and a last line
    // without a line ending.
    WriteRaw("; a comment line\r\n"
             "  [ status ]  \r\n"
             "  LEFT  =  -340  \r\n"
             "Top=12abc\r\n"
             "Width=wide\r\n"
             "Height=\r\n"
             "Left=999\r\n"
             "[Clocks]\n"
             "City0 = Sydney, Australia  \n"
             "City1=\"Paris, France\"\n"
             "City2=" + std::string(60, 'x') + "\n"
             "[Status]\n"
             "Maximized=1\n"
             "[Other]\n"
             "Width=5");
    struct IntCase {
        const char* section;
        const char* key;
        int expected;
    };
    // The default passed is 200 throughout, so an expected 200 means that the file gave no usable
    // number.
    const IntCase ints[] = {
        {"Status", "Left", -340},       // names match in any letter case, blanks trimmed, negative kept
        {"STATUS", "left", -340},       // the first of duplicate keys wins
        {"Status", "Top", 12},          // a number followed by other text reads as the number
        {"Status", "Width", 200},       // a value that is not a number reads as the default
        {"Status", "Height", 200},      // so does an empty value
        {"Status", "Maximized", 1},     // a key in a repeated section is still found
        {"Other", "Width", 5},          // the same key in another section is separate
        {"Missing", "Width", 200},      // a missing section reads as the default
    };
    for (const IntCase& c : ints)
        EXPECT_EQ(ui::GetPrivateProfileInt(c.section, c.key, 200, Name()), c.expected) << c.section << "." << c.key;

    EXPECT_EQ(ui::GetPrivateProfileString("clocks", "CITY0", "None", 40, Name()), "Sydney, Australia");
    EXPECT_EQ(ui::GetPrivateProfileString("Clocks", "City1", "None", 40, Name()), "Paris, France");
    // The size of 40 counts a terminating character, so 39 of the 60 characters come back.
    EXPECT_EQ(ui::GetPrivateProfileString("Clocks", "City2", "None", 40, Name()), std::string(39, 'x'));
}

TEST_F(ProfileFileTest, BinaryFileReadsDefaultsAndSurvivesAWrite)
{
    std::string binary;
    // Since 37 is odd, i * 37 runs through all 256 byte values twice. The newline value is
    // replaced by 0, which leaves the data without a single '\n'.
    for (int i = 0; i < 512; ++i)
        binary.push_back(static_cast<char>((i * 37) % 256 == '\n' ? 0 : (i * 37) % 256));
    WriteRaw(binary);
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 7, Name()), 7);
    ASSERT_TRUE(ui::WritePrivateProfileString("Status", "Left", "5", Name()));
    const std::string after = ReadRaw();
    // The write may only add after the existing bytes, even where they make no sense as settings.
    EXPECT_EQ(after.substr(0, binary.size()), binary);
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 7, Name()), 5);
}

TEST_F(ProfileFileTest, WriteChangesOnlyItsOwnKey)
{
    WriteRaw("; keep me\r\n[Status]\r\nLeft = 1\r\nTop=2\r\n\r\n[Display]\r\nLat=1\r\n");
    // The three writes cover three cases. An existing key has its line replaced in the caller's
    // spelling, "Left = 1" becoming "LEFT=-5"; a new key goes after the section's last key, before
    // the blank line; a new section goes at the end. The added lines take the file's "\r\n".
    ASSERT_TRUE(ui::WritePrivateProfileString("status", "LEFT", "-5", Name()));
    ASSERT_TRUE(ui::WritePrivateProfileString("Status", "Width", "400", Name()));
    ASSERT_TRUE(ui::WritePrivateProfileString("Colors", "DayTimeColor", "44", Name()));
    EXPECT_EQ(ReadRaw(), "; keep me\r\n[Status]\r\nLEFT=-5\r\nTop=2\r\nWidth=400\r\n\r\n[Display]\r\nLat=1\r\n"
                         "[Colors]\r\nDayTimeColor=44\r\n");
}

TEST_F(ProfileFileTest, FirstWriteCreatesDirectoryAndFile)
{
    // Undoes the directory that SetUp has just made, so that the write has to create it.
    QDir(QString::fromStdString(ui::SettingsDirectory())).removeRecursively();
    ASSERT_TRUE(ui::WritePrivateProfileString("Clocks", "City0", "Sydney, Australia", Name()));
    EXPECT_EQ(ReadRaw(), "[Clocks]\nCity0=Sydney, Australia\n");
}

TEST_F(ProfileFileTest, FailedWriteLeavesTheOldFileWhole)
{
    // Permission bits do not hold root back, so the write would succeed and prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root can write into a read-only directory";
    WriteRaw("[Status]\nLeft=1\n");
    const QString dir = QString::fromStdString(ui::SettingsDirectory());
    // The directory loses its write permission while the file keeps its own. No file can then be
    // created or replaced in it, which is what the write is expected to need.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(ui::WritePrivateProfileString("Status", "Left", "2", Name()));
    // Restored before the next check, since later tests have to remove and create files here. The
    // check above is an EXPECT, so its failure does not skip this line.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadRaw(), "[Status]\nLeft=1\n");
}

TEST_F(ProfileFileTest, UnwritableTargetLeavesTheOldFileWhole)
{
    // A directory standing where the file should be cannot be replaced: the write fails cleanly.
    QFile::remove(Path());
    QDir().mkpath(Path());
    EXPECT_FALSE(ui::WritePrivateProfileString("Status", "Left", "2", Name()));
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 9, Name()), 9);
    // SetUp removes a file but not a directory, so the directory has to go here or it would stand
    // in the way of the next test.
    QDir(Path()).removeRecursively();
}

} // namespace
