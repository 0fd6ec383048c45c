// Cutting a text to the buffer it is loaded into: the buffer counts
// characters, its terminator among them, and a cut never falls inside one.
#include "ui/resource/StringTable.h"
#include "ui/resource/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FitToBufferTest, CountsCharactersAndTheTerminatorAsOne)
{
    struct Case {
        const char* what;
        std::string text;
        int bufferSize;
        std::string expected;
    };
    const Case cases[] = {
        // Korean designators: two characters of three bytes each fit five.
        {"Korean morning", "오전", 6, "오전"},
        {"Korean afternoon", "오후", 6, "오후"},
        // Greek designators: four characters, two of them two bytes long.
        {"Greek morning", "π.μ.", 6, "π.μ."},
        {"Greek afternoon", "μ.μ.", 6, "μ.μ."},
        {"ASCII at exactly the capacity", "Morni", 6, "Morni"},
        {"ASCII one over", "Morning", 6, "Morni"},
        {"ASCII one over by one", "Mornin", 6, "Morni"},
        {"a cut between two multi-byte characters", "오전입니다", 3, "오전"},
        {"a cut after a two-byte character", "μμμ", 2, "μ"},
        {"four-byte characters count one each", "\xF0\x9F\x8C\x8D\xF0\x9F\x8C\x8E", 2, "\xF0\x9F\x8C\x8D"},
        {"mixed widths", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x8Dz", 5, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x8D"},
        // Bytes that start no character are kept, one character each.
        {"a stray continuation byte", "\x80" "abc", 3, "\x80" "a"},
        {"a lead byte without its continuation", "\xE2" "abc", 3, "\xE2" "a"},
        {"a text cut short inside its last character", "ab\xE2\x82", 9, "ab\xE2\x82"},
        {"room for the terminator alone", "오전", 1, ""},
        {"no buffer at all", "abc", 0, ""},
        {"a negative size", "abc", -4, ""},
        {"an empty text", "", 6, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::FitToBuffer(c.text, c.bufferSize), c.expected) << c.what;
}

TEST(FitToBufferTest, StringTableEntriesAreCutByCharacters)
{
    constexpr int kTestEntry = 9001;
    const ui::StringEntry entries[] = {{kTestEntry, "Zürich, Schweiz"}};
    ui::InstallStringTable(entries);
    EXPECT_EQ(ui::LoadString(kTestEntry, 3), "Zü");
    EXPECT_EQ(ui::LoadString(kTestEntry, 16), "Zürich, Schweiz");
}

} // namespace
