#include "time/ClockTimeFormat.h"

#include <gtest/gtest.h>

namespace worldtime {
namespace {

constexpr int At(int hours, int minutes) { return hours * 3600 + minutes * 60; }

IntlSettings Intl(int iTime, int iTLZero, std::string sTime = ":", std::string s1159 = "AM", std::string s2359 = "PM")
{
    IntlSettings intl;
    intl.iTime = iTime;
    intl.iTLZero = iTLZero;
    intl.sTime = std::move(sTime);
    intl.s1159 = std::move(s1159);
    intl.s2359 = std::move(s2359);
    return intl;
}

TEST(FormatClockTime, TimeTexts)
{
    struct Case {
        int seconds;
        IntlSettings intl;
        const char* expected;
    };
    const IntlSettings twelve = Intl(0, 0);
    const IntlSettings twelveZero = Intl(0, 1);
    const IntlSettings twentyFour = Intl(1, 0);
    const IntlSettings twentyFourZero = Intl(1, 1);
    const Case cases[] = {
        // 12-hour clock: midnight and noon are 12, the designator turns at noon.
        {At(0, 0), twelve, "12:00 AM"},
        {At(0, 5), twelve, "12:05 AM"},
        {At(11, 59), twelve, "11:59 AM"},
        {At(12, 0), twelve, "12:00 PM"},
        {At(13, 7), twelve, "1:07 PM"},
        {At(23, 59), twelve, "11:59 PM"},
        // Minutes always have two digits, either side of ten.
        {At(9, 9), twelve, "9:09 AM"},
        {At(9, 10), twelve, "9:10 AM"},
        // The leading zero goes to hours up to 9 only, also after the 12-hour turn.
        {At(9, 5), twelveZero, "09:05 AM"},
        {At(10, 5), twelveZero, "10:05 AM"},
        {At(21, 5), twelveZero, "09:05 PM"},
        {At(0, 0), twelveZero, "12:00 AM"},
        // 24-hour clock with and without the leading zero.
        {At(0, 5), twentyFourZero, "00:05"},
        {At(9, 30), twentyFourZero, "09:30"},
        {At(10, 0), twentyFourZero, "10:00"},
        {At(23, 59), twentyFourZero, "23:59"},
        {At(0, 0), twentyFour, "0:00"},
        {At(9, 30), Intl(1, 0, "."), "9.30"},
        // Any non-zero iTime is a 24-hour clock.
        {At(13, 7), Intl(2, 0), "13:07"},
        // Designators are used as they stand: five letters, or none.
        {At(9, 5), Intl(0, 0, ":", "Morgn", "Abend"), "9:05 Morgn"},
        {At(21, 5), Intl(0, 0, ":", "Morgn", "Abend"), "9:05 Abend"},
        {At(9, 5), Intl(0, 0, ":", "", ""), "9:05 "},
        // Seconds are not shown; a value outside one day is brought into it.
        {At(13, 7) + 59, twelve, "1:07 PM"},
        {86400, twelve, "12:00 AM"},
        {-60, twentyFour, "23:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatClockTime(c.seconds, c.intl), c.expected) << c.seconds;
}

TEST(FormatClockTime, FiveLetterDesignatorMakesATenCharacterText)
{
    EXPECT_EQ(FormatClockTime(At(9, 5), Intl(0, 0, ":", "abcde", "PM")).size(), 10u);
}

} // namespace
} // namespace worldtime
