/*
 * Checks how INI-style profile files are read and written, using real files on disk rather than
 * mocks. A test typically puts exact bytes in place with WriteRaw, calls the profile functions,
 * and compares either their answers or the bytes that ReadRaw returns, so that layout and line
 * ends count as much as values. The tests share one path in the settings directory, so they must
 * run one after another, and whatever SetUp cannot clear away they have to remove themselves.
 * Calls that could block run on a second thread through ReturnsWithin, and HeldLock plays the
 * competing writer.
 */
#include "ui/profile/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "ui/profile/ProfileDocument.h"

using namespace std::string_literals;

namespace {

// Each test works on its own file in the test run's settings directory.
class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The directory may be gone, since the test of the first write deletes it with all its
        // contents.
        QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
        // This unlinks a file, a FIFO or a symbolic link (not the link's target), but it cannot
        // remove a directory. A test that puts a directory at this path must take it away again.
        QFile::remove(Path());
    }
    static std::string Name() { return "PROFILE.INI"; }
    static QString Path() { return QString::fromStdString(ui::ProfilePath(Name())); }
    // Opens without the Text flag, so the bytes land exactly as given, and truncates what was
    // there. A failed ASSERT leaves this helper alone and marks the test as failed; the calling
    // test runs on.
    static void WriteRaw(const std::string& bytes)
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static std::string ReadRaw()
    {
        QFile file(Path());
        // A marker instead of an empty string, so that a missing file and an empty one compare
        // differently.
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll().toStdString();
    }
    // Runs what may hang on a fault, and says whether it returned within a
    // bound far beyond any honest run. When it did not, release() is called
    // until it ends, so that the test fails instead of hanging.
    template <class F>
    static auto ReturnsWithin(F operation, bool& returned, const std::function<void()>& release)
    {
        // launch::async forces a thread of its own; a deferred call would run inside get() and
        // could not be timed. The operation may hold references to the caller's locals, because
        // this function does not return before the operation has ended.
        auto result = std::async(std::launch::async, std::move(operation));
        returned = result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        // release() is repeated every 50 ms because one call may come before the operation reaches
        // the point where it blocks. It must be able to end the operation, or this loop never
        // finishes.
        while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            release();
        // Hands over the operation's value, or rethrows here what it threw on its thread.
        return result.get();
    }
};

// Holds the write lock of a profile file as another process's write would:
// a lock on an open file description of its own.
class HeldLock {
public:
    // The lock file is created if no write has made it yet. flock belongs to the open file
    // description, so this open conflicts with one made by the code under test even within the
    // same process.
    explicit HeldLock(const std::string& fileName)
        : fd_(::open(ui::ProfileLockPath(fileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        // LOCK_NB makes the attempt fail at once instead of waiting, so a test must check held()
        // before it relies on the lock.
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock() { Release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    // Tells whether the constructor got the lock; it stays true after Release().
    bool held() const { return held_; }
    // Closing the descriptor drops the lock, as no duplicate of it exists. Setting fd_ to -1 makes
    // further calls do nothing, which matters because a test may release early, the timeout
    // callback may release repeatedly, and the destructor releases again.
    void Release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool held_ = false;
};

TEST_F(ProfileFileTest, UnqualifiedNamesLiveInTheSettingsDirectory)
{
    const std::string dir = ui::SettingsDirectory();
    // "/orlavex" is eight characters long, so the comparison covers the whole last component with
    // its slash.
    EXPECT_EQ(dir.substr(dir.size() - 8), "/orlavex");
    EXPECT_EQ(ui::ProfilePath("OVEX.INI"), dir + "/OVEX.INI");
    // An absolute name is returned as it is, without the settings directory in front.
    EXPECT_EQ(ui::ProfilePath("/tmp/other.ini"), "/tmp/other.ini");
}

TEST_F(ProfileFileTest, MissingFileReadsDefaults)
{
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Width", 200, Name()), 200);
    EXPECT_EQ(ui::GetPrivateProfileString("Clocks", "City0", "None", 40, Name()), "None");
}

TEST_F(ProfileFileTest, ReadsAwkwardFiles)
{
    // One file gathers the odd forms: blanks inside and around a header, CR LF and LF ends
    // together, a repeated section, and a last line without a line end. Left stands twice in the
    // first section, -340 before 999, so the answer shows which one counts.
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
    // The default passed below is 200, which no line of the file holds, so an expected 200 can
    // come from nowhere but the default.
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
    // One reading of the file answers by the same rules as a read per key.
    const ui::ProfileReading reading(Name());
    for (const IntCase& c : ints) {
        EXPECT_EQ(ui::GetPrivateProfileInt(c.section, c.key, 200, Name()), c.expected) << c.section << "." << c.key;
        EXPECT_EQ(reading.GetInt(c.section, c.key, 200), c.expected) << "one reading: " << c.section << "." << c.key;
    }

    EXPECT_EQ(ui::GetPrivateProfileString("clocks", "CITY0", "None", 40, Name()), "Sydney, Australia");
    EXPECT_EQ(ui::GetPrivateProfileString("Clocks", "City1", "None", 40, Name()), "Paris, France");
    // The buffer size counts the terminator: of 60 characters, a buffer of 40 keeps 39.
    EXPECT_EQ(ui::GetPrivateProfileString("Clocks", "City2", "None", 40, Name()), std::string(39, 'x'));
    EXPECT_EQ(reading.GetString("clocks", "CITY0", "None", 40), "Sydney, Australia");
    EXPECT_EQ(reading.GetString("Clocks", "City1", "None", 40), "Paris, France");
    EXPECT_EQ(reading.GetString("Clocks", "City2", "None", 40), std::string(39, 'x'));
    EXPECT_EQ(reading.GetString("Clocks", "City3", "None", 40), "None");
}

TEST_F(ProfileFileTest, AReadingAnswersFromTheFileAsItWasWhenMade)
{
    // Made while no file exists, this reading must go on giving defaults after the file appears.
    const ui::ProfileReading missing(Name());
    EXPECT_EQ(missing.GetInt("Status", "Left", 7), 7);
    EXPECT_EQ(missing.GetString("Clocks", "City0", "None", 40), "None");

    WriteRaw("[Status]\nLeft=3\nTop=4\n");
    // ParseCount is a running total that other tests add to, so the difference is what gets
    // compared.
    const long before = ui::ProfileDocument::ParseCount();
    const ui::ProfileReading reading(Name());
    WriteRaw("[Status]\nLeft=8\n");
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 0, Name()), 8) << "a read per key sees the change";
    EXPECT_EQ(reading.GetInt("Status", "Left", 0), 3) << "the reading keeps its moment's file";
    EXPECT_EQ(reading.GetInt("Status", "Top", 0), 4);
    // One parse for making the reading and one for the read per key after the file changed. The
    // questions put to the reading itself add none.
    EXPECT_EQ(ui::ProfileDocument::ParseCount() - before, 2);
    EXPECT_EQ(missing.GetInt("Status", "Left", 7), 7) << "a file that came later is not the reading's";
}

TEST_F(ProfileFileTest, BinaryFileReadsDefaultsAndSurvivesAWrite)
{
    std::string binary;
    // 37 is odd, so i * 37 modulo 256 passes through all 256 byte values and, over 512 steps, does
    // so twice. Line feeds become zero bytes; carriage returns stay in.
    for (int i = 0; i < 512; ++i)
        binary.push_back(static_cast<char>((i * 37) % 256 == '\n' ? 0 : (i * 37) % 256));
    WriteRaw(binary);
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 7, Name()), 7);
    ASSERT_TRUE(ui::WritePrivateProfileString("Status", "Left", "5", Name()));
    const std::string after = ReadRaw();
    // The new section goes behind the old content, so the old bytes must still stand unchanged as
    // a prefix, unreadable or not.
    EXPECT_EQ(after.substr(0, binary.size()), binary);
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 7, Name()), 5);
}

TEST_F(ProfileFileTest, WriteChangesOnlyItsOwnKey)
{
    WriteRaw("; keep me\r\n[Status]\r\nLeft = 1\r\nTop=2\r\n\r\n[Display]\r\nLat=1\r\n");
    ASSERT_TRUE(ui::WritePrivateProfileString("status", "LEFT", "-5", Name()));
    ASSERT_TRUE(ui::WritePrivateProfileString("Status", "Width", "400", Name()));
    ASSERT_TRUE(ui::WritePrivateProfileString("Colors", "DayTimeColor", "44", Name()));
    // A replaced line takes the caller's spelling of the key and loses the blanks around the
    // equals sign: "Left = 1" becomes "LEFT=-5". Width joins the end of [Status] ahead of the
    // blank line, and a new section goes to the end of the file, both with the file's CR LF.
    EXPECT_EQ(ReadRaw(), "; keep me\r\n[Status]\r\nLEFT=-5\r\nTop=2\r\nWidth=400\r\n\r\n[Display]\r\nLat=1\r\n"
                         "[Colors]\r\nDayTimeColor=44\r\n");
}

TEST_F(ProfileFileTest, RemovingKeysTakesEveryLineOfThemAndNothingElse)
{
    struct Case {
        const char* what;
        const char* before; // null: no file
        const char* after;  // null: still no file
    };
    const Case cases[] = {
        {"both keys, any letter case, a duplicate and a second section of the name",
         "; keep me\r\n[TimeZone]\r\nTimeZone = 19\r\nkeep=1\r\ndaylight=1\r\n[Clocks]\r\nCity0=x\r\n"
         "[timezone]\r\nTimeZone=4\r\n",
         "; keep me\r\n[TimeZone]\r\nkeep=1\r\n[Clocks]\r\nCity0=x\r\n[timezone]\r\n"},
        {"a key of that name in another section stays", "[Status]\nTimeZone=1\n", "[Status]\nTimeZone=1\n"},
        {"the last line without its line end", "[TimeZone]\nTimeZone=3\nDayLight=0", "[TimeZone]\n"},
        {"no file", nullptr, nullptr},
    };
    // One call removes both keys. Case by case, DayLight also has to match "daylight", and
    // [TimeZone] also "[timezone]".
    const ui::ProfileKey keys[] = {{"TimeZone", "TimeZone"}, {"TimeZone", "DayLight"}};
    for (const Case& c : cases) {
        // Clears what the previous case left, so that the case with no file really starts without
        // one.
        QFile::remove(QString::fromStdString(ui::ProfilePath(Name())));
        if (c.before)
            WriteRaw(c.before);
        // Finding nothing to remove counts as success, whether the key or the whole file is
        // absent, and it must not create a file.
        EXPECT_TRUE(ui::RemovePrivateProfileKeys(keys, Name()).ok) << c.what;
        EXPECT_EQ(QFile::exists(QString::fromStdString(ui::ProfilePath(Name()))), c.after != nullptr) << c.what;
        if (c.after) {
            EXPECT_EQ(ReadRaw(), c.after) << c.what;
            // No case stores -1, so getting the default back proves that no duplicate of the key
            // survived to be read.
            EXPECT_EQ(ui::GetPrivateProfileInt("TimeZone", "TimeZone", -1, Name()), -1) << c.what;
        }
    }
    // Set again, a removed key comes back at its section's end.
    ASSERT_TRUE(ui::WritePrivateProfileString("TimeZone", "TimeZone", "7", Name()));
    EXPECT_EQ(ui::GetPrivateProfileInt("TimeZone", "TimeZone", -1, Name()), 7);
}

TEST_F(ProfileFileTest, FirstWriteCreatesDirectoryAndFile)
{
    QDir(QString::fromStdString(ui::SettingsDirectory())).removeRecursively();
    ASSERT_TRUE(ui::WritePrivateProfileString("Clocks", "City0", "Sydney, Australia", Name()));
    // With no earlier line end to follow, a new file gets plain LF.
    EXPECT_EQ(ReadRaw(), "[Clocks]\nCity0=Sydney, Australia\n");
}

TEST_F(ProfileFileTest, FailedWriteLeavesTheOldFileWhole)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root can write into a read-only directory";
    WriteRaw("[Status]\nLeft=1\n");
    const QString dir = QString::fromStdString(ui::SettingsDirectory());
    // Takes away the right to create, rename or delete entries in the directory. The file's own
    // permissions stay as they were, so the refusal comes from the directory.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(ui::WritePrivateProfileString("Status", "Left", "2", Name()));
    // Restored before the content is checked, and the check above is an EXPECT so that this line
    // is reached even when it fails; otherwise the later tests could not write here.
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
    // SetUp cannot unlink a directory, so leaving it would break the tests that follow.
    QDir(Path()).removeRecursively();
}

TEST_F(ProfileFileTest, EveryLineEndAndTheByteOrderMarkReadAndAreKept)
{
    struct Case {
        const char* what;
        std::string before;
        std::string after; // once Left=5 and Width=300 are written
    };
    // Added lines take the file's first line end. In the last case that is CR, but a CR right
    // before the blank line's LF would read as a single CR LF and the blank line would vanish, so
    // Width=300 gets CR LF there. Where the last line has no end, as in "byte-order mark and CR",
    // it first receives one.
    const Case cases[] = {
        {"old-Mac CR only", "[Status]\rLeft=1\rTop=2\r[Display]\rLat=1\r",
         "[Status]\rLeft=5\rTop=2\rWidth=300\r[Display]\rLat=1\r"},
        {"CR LF", "[Status]\r\nLeft=1\r\nTop=2\r\n", "[Status]\r\nLeft=5\r\nTop=2\r\nWidth=300\r\n"},
        {"a last line ending in a lone CR is not glued to", "[Status]\nLeft=1\nTop=2\r",
         "[Status]\nLeft=5\nTop=2\rWidth=300\n"},
        {"byte-order mark before the first header", "\xEF\xBB\xBF[Status]\nLeft=1\nTop=2\n",
         "\xEF\xBB\xBF[Status]\nLeft=5\nTop=2\nWidth=300\n"},
        {"byte-order mark and CR", "\xEF\xBB\xBF[Status]\rLeft=1\rTop=2", "\xEF\xBB\xBF[Status]\rLeft=5\rTop=2\rWidth=300\r"},
        {"mixed ends: each line keeps its own, added lines take the first", "[Status]\r\nLeft=1\nTop=2\r",
         "[Status]\r\nLeft=5\nTop=2\rWidth=300\r\n"},
        {"a lone CR inside an LF file ends a line: replacing Left keeps Top", "[Status]\nLeft=1\rTop=2\n",
         "[Status]\nLeft=5\rTop=2\nWidth=300\n"},
        {"a CR line added before a blank LF line does not swallow it", "[Status]\rLeft=1\rTop=2\n\n[Display]\r",
         "[Status]\rLeft=5\rTop=2\nWidth=300\r\n\n[Display]\r"},
    };
    for (const Case& c : cases) {
        WriteRaw(c.before);
        // Read before any write, so this tests the parsing of the original bytes. Top is never
        // written, and each expected result still holds Top=2.
        EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Top", 0, Name()), 2) << c.what;
        ASSERT_TRUE(ui::WritePrivateProfileString("Status", "Left", "5", Name())) << c.what;
        ASSERT_TRUE(ui::WritePrivateProfileString("Status", "Width", "300", Name())) << c.what;
        EXPECT_EQ(ReadRaw(), c.after) << c.what;
        // Writing the same values again changes nothing: the file does not grow at every exit.
        ASSERT_TRUE(ui::WritePrivateProfileString("Status", "Width", "300", Name())) << c.what;
        EXPECT_EQ(ReadRaw(), c.after) << c.what;
    }
}

TEST_F(ProfileFileTest, BatchWriteEqualsKeyByKeyWrites)
{
    const std::vector<ui::ProfileEntry> entries = {
        {"Status", "Left", "-5"},       {"Status", "Top", "7"},         {"Display", "Lat", "1"},
        {"Clocks", "City0", "Paris, France"}, {"clocks", "CITY0", "Sydney, Australia"}, // the same key twice: the last wins
        {"New", "Key", "1"},            {"New", "Other", "2"},          {"Status", "Maximized", "0"},
    };
    // The s suffix on the last start keeps its embedded zero byte; built from a plain literal, the
    // string would stop right after "[Status]".
    const std::string starts[] = {
        "",
        "; comment\n[Status]\nLeft=1\n\n[Display]\nLat=0\ngarbage line\n",
        "[Status]\nTop=1\n[Status]\nLeft=9\n[Clocks]\nCity0=None\nCity0=Rome, Italy", // duplicates, no last line end
        "\xEF\xBB\xBF[status]\r\nLEFT = 3\r\n\r\n",
        "[Status]\0\n\xff\xfe=\x80\nLeft=1\r"s,
    };
    for (const std::string& start : starts) {
        WriteRaw(start);
        // The key-by-key result serves as the reference, so the batch is held to the same bytes
        // without spelling them out for each start.
        for (const ui::ProfileEntry& e : entries)
            ASSERT_TRUE(ui::WritePrivateProfileString(e.section, e.key, e.value, Name()));
        const std::string oneByOne = ReadRaw();
        // The batch must begin from the same bytes, not from what the single writes left behind.
        WriteRaw(start);
        ASSERT_TRUE(ui::WritePrivateProfileStrings(entries, Name()));
        EXPECT_EQ(ReadRaw(), oneByOne) << start;
        EXPECT_EQ(ui::GetPrivateProfileString("Clocks", "City0", "", 40, Name()), "Sydney, Australia") << start;
    }
}

TEST_F(ProfileFileTest, EveryValueWrittenReadsBackExactly)
{
    // Reads trim blanks and take away a pair of matching quotes, so a value
    // that would lose either is written in double quotes; others go as they are.
    struct Case {
        std::string value;
        std::string line; // as it stands in the file
    };
    // A read takes off one pair of quotes at most. Written bare, "Paris" in its own quotes would
    // come back without them; with a second pair around it, just the outer one goes. A single
    // quote mark forms no pair and needs no protection.
    const Case cases[] = {
        {"Paris, France", "City0=Paris, France"},
        {"a \"quoted\" word and 'another'", "City0=a \"quoted\" word and 'another'"},
        {"\"unbalanced", "City0=\"unbalanced"},
        {"\"", "City0=\""},
        {"", "City0="},
        {"'Paris'", "City0=\"'Paris'\""},
        {"\"Paris\"", "City0=\"\"Paris\"\""},
        {"\"\"", "City0=\"\"\"\""},
        {" leading", "City0=\" leading\""},
        {"trailing\t", "City0=\"trailing\t\""},
        {"  ", "City0=\"  \""},
    };
    for (const Case& c : cases) {
        WriteRaw("[Clocks]\nCity0=old\n");
        ASSERT_TRUE(ui::WritePrivateProfileString("Clocks", "City0", c.value, Name())) << c.value;
        EXPECT_EQ(ReadRaw(), "[Clocks]\n" + c.line + "\n") << c.value;
        EXPECT_EQ(ui::GetPrivateProfileString("Clocks", "City0", "None", 40, Name()), c.value) << c.value;
    }
}

TEST_F(ProfileFileTest, AValueCutToItsBufferReadsTheSameOnceWrittenBack)
{
    // The cut keeps 39 characters and so ends in a blank; written back bare,
    // the next read would trim it and the value would shrink at every exit.
    WriteRaw("[Clocks]\nCity0=" + std::string(38, 'a') + " b\n");
    // The stored value has 40 characters: 38 times a, a blank, and b. A buffer of 40 takes 39 of
    // them, which drops the b. Trimming happens before the cut, so the blank now at the end stays.
    const std::string read = ui::GetPrivateProfileString("Clocks", "City0", "None", 40, Name());
    EXPECT_EQ(read, std::string(38, 'a') + " ");
    ASSERT_TRUE(ui::WritePrivateProfileString("Clocks", "City0", read, Name()));
    EXPECT_EQ(ReadRaw(), "[Clocks]\nCity0=\"" + read + "\"\n");
    // The quoted form is 41 characters long, yet nothing is lost in a buffer of 40, so the quotes
    // have to come off before the value is cut.
    EXPECT_EQ(ui::GetPrivateProfileString("Clocks", "City0", "None", 40, Name()), read);
}

TEST_F(ProfileFileTest, AnEntryWithALineBreakIsRefusedAndTheOthersWritten)
{
    // Written as it stands, the break would make the rest of the value a line
    // of its own, here a second [Status] Left.
    WriteRaw("[Status]\nLeft=1\n");
    // One value breaks its line with LF and the other with CR; both end a line when the file is
    // read, so both must be refused.
    const std::vector<ui::ProfileEntry> entries = {
        {"Status", "Top", "2"},
        {"Clocks", "City0", "Paris\n[Status]\nLeft=9"},
        {"Clocks", "City1", "Rome\rWidth=9"},
        {"Status", "Left", "3"},
    };
    const ui::ProfileWriteResult result = ui::WritePrivateProfileStrings(entries, Name());
    // A result that is not ok does not mean an untouched file: the two good entries are written
    // all the same, as the content check below shows.
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("City0"), std::string::npos) << result.reason;
    // Left is replaced in place and Top added behind it. No [Clocks] header appears, since neither
    // of its entries was accepted.
    EXPECT_EQ(ReadRaw(), "[Status]\nLeft=3\nTop=2\n");
    EXPECT_FALSE(ui::WritePrivateProfileString("Clocks", "City0", "a\r\nb", Name()));
    EXPECT_EQ(ReadRaw(), "[Status]\nLeft=3\nTop=2\n");
}

TEST_F(ProfileFileTest, ReadsOfAnUnchangedFileShareOneParse)
{
    // The many garbage lines make a parse per read costly, but the test counts parses instead of
    // measuring time, so a slow machine cannot fail it.
    std::string big = "[Status]\nLeft=3\n";
    for (int i = 0; i < 20000; ++i)
        big += "line " + std::to_string(i) + " of garbage\n";
    WriteRaw(big);
    const long before = ui::ProfileDocument::ParseCount();
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 0, Name()), 3);
    EXPECT_EQ(ui::ProfileDocument::ParseCount() - before, 1);

    // A write parses once, and the reads after it use what it wrote.
    const std::vector<ui::ProfileEntry> entries(36, ui::ProfileEntry{"Status", "Left", "4"});
    ASSERT_TRUE(ui::WritePrivateProfileStrings(entries, Name()));
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 0, Name()), 4);
    // The total since the start is two: one parse for the 40 reads and one for the batch of 36
    // entries. The read after the write adds none.
    EXPECT_EQ(ui::ProfileDocument::ParseCount() - before, 2);

    // A change by anyone else is seen at once, even one of the same size.
    WriteRaw("[Status]\nLeft=8\n");
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 0, Name()), 8);
    // Both texts are 16 bytes long, and WriteRaw rewrites the same file in place, so neither the
    // size nor the inode number tells them apart.
    WriteRaw("[Status]\nLeft=9\n");
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 0, Name()), 9);
}

TEST_F(ProfileFileTest, SymlinkKeepsItsLinkAndTheTargetIsReplaced)
{
    const QString target = QString::fromStdString(ui::SettingsDirectory()) + "/dotfiles/target.ini";
    QDir().mkpath(QFileInfo(target).absolutePath());
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Status]\nLeft=1\n");
    }
    // Owner-only permissions differ from what a newly created file usually gets, so the mode check
    // at the end would notice if they were not carried over.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A relative link resolves from the directory that holds the link, not from the working
    // directory, so the write has to resolve it the same way to reach the target.
    ASSERT_EQ(::symlink("dotfiles/target.ini", Path().toUtf8().constData()), 0);
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 7, Name()), 1); // a link to a regular file reads
    ASSERT_TRUE(ui::WritePrivateProfileString("Status", "Left", "2", Name()));
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    // Opened anew by its path after the write, so it shows the content now under that name even if
    // the write put a new file there.
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "[Status]\nLeft=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(target.toUtf8().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u); // the file's own permissions are kept
    QFile::remove(Path());
}

TEST_F(ProfileFileTest, StaleTemporariesAreRemovedAndOthersLeftAlone)
{
    WriteRaw("[Status]\nLeft=1\n");
    const std::string prefix = ui::ProfileTemporaryPrefix(Name());
    const std::string stale = prefix + "Ab3dE9";
    const std::string notOurs = ui::ProfilePath(Name()) + ".backup";
    for (const std::string& path : {stale, notOurs}) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Half a line, as a write that was cut off midway would leave it. The check on the real
        // file below shows that none of this gets into it.
        file.write("[Status]\nLeft=");
    }
    ui::RemoveStaleProfileTemporaries(Name());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(stale)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(notOurs)));
    EXPECT_EQ(ReadRaw(), "[Status]\nLeft=1\n");
    // The lock file has to outlast the cleanup. Were it deleted, one process could hold a lock on
    // the unlinked file while another locks a new file of the same name, and both would write.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(ui::ProfileLockPath(Name()))));
    QFile::remove(QString::fromStdString(notOurs));
}

TEST_F(ProfileFileTest, FailedWriteSaysWhichFileAndWhy)
{
    QDir().mkpath(Path()); // a directory stands where the file should be
    const std::vector<ui::ProfileEntry> entries = {{"Status", "Left", "2"}};
    const ui::ProfileWriteResult result = ui::WritePrivateProfileStrings(entries, Name());
    EXPECT_FALSE(result.ok);
    // The result gives the full path even though the call was made with the bare file name, so a
    // message can tell the user where to look.
    EXPECT_EQ(result.path, Path().toStdString());
    EXPECT_EQ(result.reason, "Is a directory");
    QDir(Path()).removeRecursively();
}

TEST_F(ProfileFileTest, AWriteGivesUpOnALockHeldByAnotherWriterAndLeavesTheFile)
{
    WriteRaw("[Status]\nLeft=1\n");
    HeldLock other(Name());
    ASSERT_TRUE(other.held());
    const std::vector<ui::ProfileEntry> entries = {{"Status", "Left", "2"}};
    bool returned = false;
    // The write is expected to give up by itself within the bound. Releasing the lock is the way
    // out for a write that waits on, which then ends and fails the check on returned.
    const ui::ProfileWriteResult result = ReturnsWithin(
        [&] { return ui::WritePrivateProfileStrings(entries, Name()); }, returned, [&] { other.Release(); });
    EXPECT_TRUE(returned) << "the write waited on the lock without end";
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.path, Path().toStdString());
    EXPECT_EQ(result.reason, "locked by another process");
    EXPECT_EQ(ReadRaw(), "[Status]\nLeft=1\n");

    // Once the other writer is done, writes go through again.
    other.Release();
    ASSERT_TRUE(ui::WritePrivateProfileStrings(entries, Name()));
    EXPECT_EQ(ReadRaw(), "[Status]\nLeft=2\n");
}

TEST_F(ProfileFileTest, WhatIsNoRegularFileOrBeyondTheCapReadsDefaultsSaysSoOnceAndIsNeverReplaced)
{
    const std::string path = Path().toStdString();
    const std::string settings = "[Status]\nLeft=3\n";
    struct Case {
        const char* what;
        std::function<bool()> make;
        std::string reason;
        // It gets lstat's answer because stat would follow the link and describe /dev/zero, hiding
        // whether the link itself is still there.
        std::function<bool(const struct stat&)> unchanged; // of lstat's view of the path
    };
    // Each case defeats a plain open and read differently: a FIFO blocks the open until a writer
    // comes, /dev/zero never reaches an end, and the last is an ordinary file one byte too long.
    const Case cases[] = {
        {"a FIFO", [&] { return ::mkfifo(path.c_str(), 0600) == 0; }, "not a regular file",
         [](const struct stat& info) { return S_ISFIFO(info.st_mode); }},
        {"a link to /dev/zero", [&] { return ::symlink("/dev/zero", path.c_str()) == 0; }, "not a regular file",
         [](const struct stat& info) { return S_ISLNK(info.st_mode); }},
        {"a sparse file one byte beyond the cap",
         [&] {
             // The file starts with a valid Left=3, so the default of 7 shows that it was refused
             // as a whole and not read up to the cap. truncate extends it with zero bytes without
             // writing them out.
             WriteRaw(settings);
             return ::truncate(path.c_str(), static_cast<off_t>(ui::kProfileSizeCap) + 1) == 0;
         },
         "larger than 16 MiB",
         [](const struct stat& info) {
             return S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(ui::kProfileSizeCap) + 1;
         }},
    };
    for (const Case& c : cases) {
        QFile::remove(Path());
        ASSERT_TRUE(c.make()) << c.what;
        // A reader blocked in the open of the FIFO is let go by a writer's open.
        const auto unblock = [&] {
            // With O_NONBLOCK, opening a FIFO for writing fails at once if no reader is there, so
            // this cannot hang too. For the other cases the open changes nothing, as it neither
            // truncates nor writes.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        };
        ::testing::internal::CaptureStderr();
        bool returned = false;
        // Two reads by different functions under one capture, so that a message printed per read
        // would show up twice.
        const auto [left, city] = ReturnsWithin(
            [&] {
                return std::pair(ui::GetPrivateProfileInt("Status", "Left", 7, Name()),
                                 ui::GetPrivateProfileString("Clocks", "City0", "None", 40, Name()));
            },
            returned, unblock);
        EXPECT_TRUE(returned) << c.what << ": the read blocked";
        EXPECT_EQ(left, 7) << c.what;
        EXPECT_EQ(city, "None") << c.what;
        // Exactly one line for the two reads. The FIFO and the link share both path and reason,
        // yet each must be reported, so the message may not be held back just because the same
        // text was printed before.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "orlavex: settings not read from " + path + ": " + c.reason + "\n")
            << c.what;

        const std::vector<ui::ProfileEntry> entries = {{"Status", "Left", "2"}};
        const ui::ProfileWriteResult result = ReturnsWithin(
            [&] { return ui::WritePrivateProfileStrings(entries, Name()); }, returned, unblock);
        EXPECT_TRUE(returned) << c.what << ": the write blocked";
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        struct stat info {};
        // Looks at the path after the refused write: a write that renamed a new file over it would
        // leave a regular file of another size or kind.
        ASSERT_EQ(::lstat(path.c_str(), &info), 0) << c.what;
        EXPECT_TRUE(c.unchanged(info)) << c.what << ": the file was replaced";
        QFile::remove(Path());
    }
}

TEST_F(ProfileFileTest, AFileExactlyAtTheCapIsReadAndNoWriteTakesItBeyond)
{
    const std::string path = Path().toStdString();
    WriteRaw("[Status]\nLeft=3\n");
    // Extends the file with zero bytes to exactly the cap, so the limit is inclusive: this size is
    // read without a message, and one byte more is refused.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(ui::kProfileSizeCap)), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 7, Name()), 3);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    // A change that keeps the size is written; one that adds a line would
    // leave a file that the next read refuses, and is refused itself.
    EXPECT_TRUE(ui::WritePrivateProfileString("Status", "Left", "4", Name()));
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 7, Name()), 4);
    // Left=3 to Left=4 kept the length, but a Width=300 line needs nine bytes and a line end, and
    // the file has no room left for even one.
    const std::vector<ui::ProfileEntry> growing = {{"Status", "Width", "300"}};
    const ui::ProfileWriteResult result = ui::WritePrivateProfileStrings(growing, Name());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "would grow larger than 16 MiB");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The refusal must come before the file is touched: the size is still exactly the cap, and the
    // Left=4 written earlier is still read.
    EXPECT_EQ(info.st_size, static_cast<off_t>(ui::kProfileSizeCap));
    EXPECT_EQ(ui::GetPrivateProfileInt("Status", "Left", 7, Name()), 4);
    // Removed here so that a file of this size does not stay in the settings directory after the
    // last test.
    QFile::remove(Path());
}

} // namespace
