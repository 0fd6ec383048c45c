#include "time/ShortDateFormat.h"

#include <gtest/gtest.h>

namespace worldtime {
namespace {

IntlSettings Pattern(std::string sShortDate, std::string sDate)
{
    IntlSettings intl;
    intl.sShortDate = std::move(sShortDate);
    intl.sDate = std::move(sDate);
    return intl;
}

TEST(FormatShortDate, Patterns)
{
    struct Case {
        IntlSettings intl;
        int day, month, year;
        const char* expected;
    };
    const Case cases[] = {
        // The default, and the common national patterns.
        {Pattern("m/d/yyyy", "/"), 7, 3, 1993, "3/7/1993"},
        {Pattern("dd.MM.yy", "."), 7, 3, 1993, "07.03.93"},
        {Pattern("yyyy-MM-dd", "-"), 7, 3, 1993, "1993-03-07"},
        // Two-digit years, below and above ten.
        {Pattern("m/d/yy", "/"), 7, 3, 2005, "3/7/05"},
        {Pattern("m/d/yy", "/"), 7, 3, 1993, "3/7/93"},
        {Pattern("m/d/yy", "/"), 1, 1, 2000, "1/1/00"},
        // Doubled letters pad only below ten; letter case does not matter.
        {Pattern("MM/DD/YYYY", "/"), 25, 12, 1993, "12/25/1993"},
        {Pattern("MM/DD/YYYY", "/"), 9, 10, 1993, "10/09/1993"},
        // The third letter decides the full year: yyy is full, y is two digits.
        {Pattern("d/m/yyy", "/"), 7, 3, 1993, "7/3/1993"},
        {Pattern("d/m/y", "/"), 7, 3, 1993, "7/3/93"},
        // A field that starts with another character writes nothing.
        {Pattern("x/d/yy", "/"), 7, 3, 1993, "/7/93"},
        // Fewer than two separators: the fields without a start write no
        // digits, but both separators still follow fields 0 and 1.
        {Pattern("m/d", "/"), 7, 3, 1993, "3/7/"},
        {Pattern("yyyymmdd", "/"), 7, 3, 1993, "1993//"},
        {Pattern("m-d-yyyy", "/"), 7, 3, 1993, "3//"},
        // An empty separator finds none: only field 0.
        {Pattern("m/d/yyyy", ""), 7, 3, 1993, "3"},
        // A text longer than 13 characters is cut.
        {Pattern("yyyy/yyyy/yyyy", "/"), 7, 3, 1993, "1993/1993/199"},
        // An empty pattern writes only the separators.
        {Pattern("", "/"), 7, 3, 1993, "//"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatShortDate(c.day, c.month, c.year, c.intl), c.expected)
            << c.intl.sShortDate << " with '" << c.intl.sDate << "'";
}

TEST(FormatShortDate, TheScanStopsAfterThirteenCharacters)
{
    // The second separator sits at position 13, past the end of the scan.
    EXPECT_EQ(FormatShortDate(7, 3, 1993, Pattern("m/aaaaaaaaaaa/d", "/")), "3//");
    EXPECT_EQ(FormatShortDate(7, 3, 1993, Pattern("m/aaaaaaaaaa/d", "/")), "3//7");
}

} // namespace
} // namespace worldtime
