#include "time/DaylightSaving.h"

#include "CityFixture.h"
#include "time/CityTable.h"
#include "ui/system/SystemClock.h"

#include <gtest/gtest.h>

#include <string>

namespace worldtime {
namespace {

using testing::Rule;

Date MakeDate(int year, int month, int day)
{
    return Date{day, month, year, ui::WeekdayOf(year, month, day)};
}

// The day a boundary names, found by walking the month day by day.
int ExpectedBoundaryDay(const DstBoundary& boundary, int year, int month)
{
    const int length = MonthDays(year, month);
    if (boundary.Weekday == kFixedDayWeekday)
        return boundary.Ordinal == kLastOrdinal ? length : boundary.Ordinal;
    int firstMatch = 1;
    while (ui::WeekdayOf(year, month, firstMatch) != boundary.Weekday)
        ++firstMatch;
    if (boundary.Ordinal >= kLastOrdinal) {
        int last = firstMatch;
        while (last + 7 <= length)
            last += 7;
        return last;
    }
    return firstMatch + 7 * (boundary.Ordinal - 1);
}

TEST(BoundaryDay, IsTheSameWhicheverDayOfTheMonthItIsAskedOn)
{
    // The boundary is found from today's day and weekday, so every day of
    // the month must lead to the same answer, for every weekday and ordinal.
    for (const int year : {1993, 2026, 2100}) {
        for (int month = 1; month <= 12; ++month) {
            for (const int ordinal : {1, 2, 3, 4, 5, kLastOrdinal}) {
                for (int weekday = 0; weekday <= kFixedDayWeekday; ++weekday) {
                    const DstBoundary boundary{static_cast<std::uint8_t>(ordinal),
                                               static_cast<std::uint8_t>(weekday),
                                               static_cast<std::uint8_t>(month)};
                    const int expected = ExpectedBoundaryDay(boundary, year, month);
                    for (int day = 1; day <= MonthDays(year, month); ++day) {
                        ASSERT_EQ(BoundaryDay(boundary, MakeDate(year, month, day)), expected)
                            << year << "-" << month << "-" << day << " ordinal " << ordinal << " weekday "
                            << weekday;
                    }
                }
            }
        }
    }
}

TEST(BoundaryDay, TellingCases)
{
    struct Case {
        DstBoundary boundary;
        Date today;
        int expected;
    };
    const Case cases[] = {
        // August 2026 has 31 days and its 30th is a Sunday: the last Saturday
        // is the 29th, whether asked on the 1st, the 29th or the 31st.
        {{32, 6, 8}, MakeDate(2026, 8, 1), 29},
        {{32, 6, 8}, MakeDate(2026, 8, 29), 29},
        {{32, 6, 8}, MakeDate(2026, 8, 31), 29},
        // The last Sunday of that month is the 30th, the last Monday the 31st.
        {{32, 0, 8}, MakeDate(2026, 8, 31), 30},
        {{32, 1, 8}, MakeDate(2026, 8, 2), 31},
        // A fifth Saturday that April 1993 does not have lies past its end.
        {{5, 6, 4}, MakeDate(1993, 4, 10), 31},
        // Fixed days: the 15th, and the last day of a leap and a common February.
        {{15, 7, 2}, MakeDate(1993, 2, 3), 15},
        {{32, 7, 2}, MakeDate(2000, 2, 3), 29},
        {{32, 7, 2}, MakeDate(2100, 2, 3), 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoundaryDay(c.boundary, c.today), c.expected)
            << c.today.year << "-" << c.today.month << "-" << c.today.day;
}

// Clock slots set up from the city table with its 1993 rules.
class InDaylightSavingTest : public ::testing::Test {
protected:
    ClockSlot SlotFor(const std::string& city, int dstChoice = kDstChoiceDefault) const
    {
        const CityTable table(bytes_);
        ClockSlot slot;
        slot.City = city;
        slot.DSTChoice = dstChoice;
        const std::optional<CityRecord> record = table.FindCity(city);
        EXPECT_TRUE(record.has_value()) << city;
        if (record) {
            slot.ZoneIndex = record->ZoneIndex;
            slot.DstRule = record->DstRule;
        }
        return slot;
    }

private:
    std::vector<std::uint8_t> bytes_ = testing::CityTable1993Bytes();
};

TEST_F(InDaylightSavingTest, RulesOf1993EitherSideOfEachBoundary)
{
    struct Case {
        const char* city;
        int year, month, day;
        bool expected;
    };
    const Case cases[] = {
        // Northern form, n-th weekday: the first Sunday of April 1993 is the 4th.
        {"Chicago, Illinois", 1993, 4, 3, false},
        {"Chicago, Illinois", 1993, 4, 4, true},
        // The last Sunday of October 1993 is the 31st.
        {"Chicago, Illinois", 1993, 10, 30, true},
        {"Chicago, Illinois", 1993, 10, 31, false},
        // Months wholly inside and outside the period.
        {"Chicago, Illinois", 1993, 7, 1, true},
        {"Chicago, Illinois", 1993, 3, 31, false},
        {"Chicago, Illinois", 1993, 11, 1, false},
        // Last-weekday boundaries: the last Sundays of March and September 1993.
        {"Paris, France", 1993, 3, 27, false},
        {"Paris, France", 1993, 3, 28, true},
        {"Paris, France", 1993, 9, 25, true},
        {"Paris, France", 1993, 9, 26, false},
        // London ends a month later than the rest of Europe, on the last
        // Sunday of October (the 31st in 1993).
        {"London, England", 1993, 9, 26, true},
        {"London, England", 1993, 10, 30, true},
        {"London, England", 1993, 10, 31, false},
        // A Friday start and a Sunday end: the 2nd of April and the 5th of September 1993.
        {"Jerusalem, Israel", 1993, 4, 1, false},
        {"Jerusalem, Israel", 1993, 4, 2, true},
        {"Jerusalem, Israel", 1993, 9, 4, true},
        {"Jerusalem, Israel", 1993, 9, 5, false},
        // Southern form: on through December and January, in March until the
        // day before the first Sunday (the 6th in 1994), off from April to September.
        {"Sydney, Australia", 1993, 12, 1, true},
        {"Sydney, Australia", 1994, 1, 31, true},
        {"Sydney, Australia", 1994, 3, 5, true},
        {"Sydney, Australia", 1994, 3, 6, false},
        {"Sydney, Australia", 1994, 4, 1, false},
        {"Sydney, Australia", 1994, 9, 30, false},
        // The start is the last Sunday of October, the 31st in 1993.
        {"Sydney, Australia", 1993, 10, 30, false},
        {"Sydney, Australia", 1993, 10, 31, true},
        // Santiago: the second Sunday of October (the 10th in 1993) to the
        // second Saturday of March (the 12th in 1994).
        {"Santiago, Chile", 1993, 10, 9, false},
        {"Santiago, Chile", 1993, 10, 10, true},
        {"Santiago, Chile", 1994, 3, 11, true},
        {"Santiago, Chile", 1994, 3, 12, false},
        // A city without daylight saving, in northern summer and winter.
        {"Tokyo, Japan", 1993, 7, 1, false},
        {"Tokyo, Japan", 1993, 1, 1, false},
    };
    for (const Case& c : cases) {
        const ui::FixedClock clock(c.year, c.month, c.day, 12, 0, 0);
        EXPECT_EQ(InDaylightSaving(SlotFor(c.city), clock), c.expected)
            << c.city << " " << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(InDaylightSavingTest, TheBoundaryTakesEffectAtTheComputersMidnight)
{
    const ClockSlot chicago = SlotFor("Chicago, Illinois");
    EXPECT_FALSE(InDaylightSaving(chicago, ui::FixedClock(1993, 4, 3, 23, 59, 59)));
    EXPECT_TRUE(InDaylightSaving(chicago, ui::FixedClock(1993, 4, 4, 0, 0, 0)));
}

TEST_F(InDaylightSavingTest, TheSlotsChoiceOverridesTheRule)
{
    const ui::FixedClock summer(1993, 7, 1, 12, 0, 0);
    const ui::FixedClock winter(1993, 1, 15, 12, 0, 0);
    // Yes: on even for a city without daylight saving, and in winter.
    EXPECT_TRUE(InDaylightSaving(SlotFor("Tokyo, Japan", kDstChoiceYes), summer));
    EXPECT_TRUE(InDaylightSaving(SlotFor("London, England", kDstChoiceYes), winter));
    // No: off even in the middle of the city's summer.
    EXPECT_FALSE(InDaylightSaving(SlotFor("London, England", kDstChoiceNo), summer));
    EXPECT_FALSE(InDaylightSaving(SlotFor("Sydney, Australia", kDstChoiceNo), winter));
    // A choice outside 0..2 means the city's own rule.
    EXPECT_TRUE(InDaylightSaving(SlotFor("London, England", 3), summer));
    EXPECT_FALSE(InDaylightSaving(SlotFor("London, England", 3), winter));
}

TEST(InDaylightSaving, RuleKinds)
{
    struct Case {
        DstRule rule;
        bool expected;
    };
    const DstRule summer = Rule(32, 0, 3, 32, 0, 10);
    const Case cases[] = {
        {DstRule{kRuleAlways, summer.Start, summer.End}, true},         // kind 'd': all year
        {DstRule{kRuleNever, summer.Start, summer.End}, false},         // kind 'c': never
        {DstRule{kRuleByBoundaries, {1, kRuleAlways, 1}, summer.End}, true}, // start weekday 'd'
        {testing::NoRule(), false},                                     // boundaries all 'c'
    };
    const Date winter{15, 1, 1993, ui::WeekdayOf(1993, 1, 15)};
    for (const Case& c : cases) {
        ClockSlot slot;
        slot.DstRule = c.rule;
        EXPECT_EQ(InDaylightSaving(slot, winter), c.expected) << int(c.rule.Kind);
    }
}

TEST(InDaylightSaving, FebruaryEndsAfterItsRealLastDay)
{
    // A period that starts on the last day of February: in 2000 that is the
    // 29th, in 2100 the 28th, since 2100 is no leap year.
    ClockSlot slot;
    slot.DstRule = Rule(32, 7, 2, 1, 7, 4);
    const auto on = [&](int year, int day) { return InDaylightSaving(slot, Date{day, 2, year, 0}); };
    EXPECT_FALSE(on(2000, 28));
    EXPECT_TRUE(on(2000, 29));
    EXPECT_FALSE(on(2100, 27));
    EXPECT_TRUE(on(2100, 28));
}

TEST(InDaylightSaving, EqualMonthsCountAllYearButThatMonthsMiddle)
{
    // With both boundaries in June, days before the end or from the start
    // on are daylight saving, and so is every other month.
    ClockSlot slot;
    slot.DstRule = Rule(20, 7, 6, 10, 7, 6);
    const auto on = [&](int month, int day) { return InDaylightSaving(slot, Date{day, month, 1993, 0}); };
    EXPECT_TRUE(on(6, 9));
    EXPECT_FALSE(on(6, 10));
    EXPECT_FALSE(on(6, 19));
    EXPECT_TRUE(on(6, 20));
    EXPECT_TRUE(on(1, 1));
    EXPECT_TRUE(on(12, 31));
}

} // namespace
} // namespace worldtime
