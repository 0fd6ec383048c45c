// The date line, the dates either side of it, and where its labels stand.
#include "map/Dateline.h"
#include "map/MapTransform.h"
#include "map/MapView.h"
#include "map/TextColours.h"
#include "tests/map/GeoBytes.h"
#include "time/IntlSettings.h"
#include "time/TimeZoneTable.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/system/SystemClock.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using map::DatelineLabel;
using map::DatelineSide;
using worldtime::Date;

constexpr int kZoneGreenwich = 19;
constexpr int kZonePlus5 = 25;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// Weekdays: 0 = Sunday … 6 = Saturday.
constexpr int kSunday = 0, kMonday = 1, kWednesday = 3, kThursday = 4, kFriday = 5, kSaturday = 6;

std::string DateText(const Date& date)
{
    return map::DatelineLabelText(date, true, worldtime::IntlSettings{});
}
std::string WeekdayText(const Date& date)
{
    return map::DatelineLabelText(date, false, worldtime::IntlSettings{});
}

TEST(DatelineLabelsTest, WhichSideIsADayAheadFollowsTheTimeJustWestOfTheLine)
{
    struct Label {
        DatelineSide side;
        int dayShift;
        const char* date;
        const char* weekday;
    };
    struct Case {
        const char* what;
        int zone, dayLight;
        ui::LocalDateTime now;
        int westSeconds;
        Label first, second;
    };
    const Case cases[] = {
        // Zone +5 at 20:00 on Sunday 7 March 1993: t = 72000, w = 133200, so
        // the west side has already reached Monday.
        {"zone +5 Sunday evening", kZonePlus5, 0, {1993, 3, 7, kSunday, 20, 0, 0, 0}, 133200,
         {DatelineSide::East, 0, "3/7/1993", "Sunday"}, {DatelineSide::West, +1, "3/8/1993", "Monday"}},
        // Greenwich at 11:00 on Friday 31 December 1993: w = 82800; the
        // west side holds the computer's date and the east is a day behind.
        {"Greenwich 11:00 New Year's Eve", kZoneGreenwich, 0, {1993, 12, 31, kFriday, 11, 0, 0, 0}, 82800,
         {DatelineSide::West, 0, "12/31/1993", "Friday"}, {DatelineSide::East, -1, "12/30/1993", "Thursday"}},
        // At 13:00 the same day: w = 90000; the west side is in 1994.
        {"Greenwich 13:00 New Year's Eve", kZoneGreenwich, 0, {1993, 12, 31, kFriday, 13, 0, 0, 0}, 90000,
         {DatelineSide::East, 0, "12/31/1993", "Friday"}, {DatelineSide::West, +1, "1/1/1994", "Saturday"}},
        // Either side of w = 86400: a full day is not yet past it.
        {"Greenwich noon", kZoneGreenwich, 0, {1993, 3, 7, kSunday, 12, 0, 0, 0}, 86400,
         {DatelineSide::West, 0, "3/7/1993", "Sunday"}, {DatelineSide::East, -1, "3/6/1993", "Saturday"}},
        {"Greenwich one second past noon", kZoneGreenwich, 0, {1993, 3, 7, kSunday, 12, 0, 1, 0}, 86401,
         {DatelineSide::East, 0, "3/7/1993", "Sunday"}, {DatelineSide::West, +1, "3/8/1993", "Monday"}},
        // Daylight saving at 00:30 is 23:30 standard time of the day before:
        // the date steps back with the time, so the west side holds the
        // clock's date and the east side the day before.
        {"Greenwich daylight saving 00:30 on 21 June", kZoneGreenwich, 1, {2026, 6, 21, kSunday, 0, 30, 0, 0},
         127800, {DatelineSide::East, 0, "6/20/2026", "Saturday"}, {DatelineSide::West, +1, "6/21/2026", "Sunday"}},
        {"Greenwich daylight saving 00:30 on 1 January", kZoneGreenwich, 1, {2027, 1, 1, kFriday, 0, 30, 0, 0},
         127800, {DatelineSide::East, 0, "12/31/2026", "Thursday"}, {DatelineSide::West, +1, "1/1/2027", "Friday"}},
        {"Greenwich daylight saving 00:30 on 1 March of a leap year", kZoneGreenwich, 1,
         {2024, 3, 1, kFriday, 0, 30, 0, 0}, 127800, {DatelineSide::East, 0, "2/29/2024", "Thursday"},
         {DatelineSide::West, +1, "3/1/2024", "Friday"}},
        {"Greenwich daylight saving 00:30 on 1 March of a common year", kZoneGreenwich, 1,
         {2023, 3, 1, kWednesday, 0, 30, 0, 0}, 127800, {DatelineSide::East, 0, "2/28/2023", "Tuesday"},
         {DatelineSide::West, +1, "3/1/2023", "Wednesday"}},
        // Either side of the step back: 01:00 daylight time is standard midnight.
        {"Greenwich daylight saving 01:00 on 21 June", kZoneGreenwich, 1, {2026, 6, 21, kSunday, 1, 0, 0, 0}, 43200,
         {DatelineSide::West, 0, "6/21/2026", "Sunday"}, {DatelineSide::East, -1, "6/20/2026", "Saturday"}},
        {"Greenwich daylight saving 00:59:59 on 21 June", kZoneGreenwich, 1, {2026, 6, 21, kSunday, 0, 59, 59, 0},
         129599, {DatelineSide::East, 0, "6/20/2026", "Saturday"}, {DatelineSide::West, +1, "6/21/2026", "Sunday"}},
        // A leap second at the end of the year reaches 86400: the next day's midnight.
        {"Greenwich leap second on New Year's Eve", kZoneGreenwich, 0, {1998, 12, 31, kThursday, 23, 59, 60, 0},
         43200, {DatelineSide::West, 0, "1/1/1999", "Friday"}, {DatelineSide::East, -1, "12/31/1998", "Thursday"}},
    };
    for (const Case& c : cases) {
        const map::DatelineMoment moment =
            map::DatelineStandardMoment(c.now, worldtime::ZoneOffsetHours(c.zone), c.dayLight);
        EXPECT_EQ(moment.westSeconds, c.westSeconds) << c.what;
        const auto labels = map::DatelineLabels(moment.westSeconds);
        const Label expected[] = {c.first, c.second};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(labels[i], (DatelineLabel{expected[i].side, expected[i].dayShift})) << c.what << " " << i;
            const Date shifted = map::ShiftDate(moment.date, labels[i].dayShift);
            EXPECT_EQ(DateText(shifted), expected[i].date) << c.what << " " << i;
            EXPECT_EQ(WeekdayText(shifted), expected[i].weekday) << c.what << " " << i;
        }
    }
}

TEST(DatelineLabelsTest, DayStepsCrossMonthAndYearEnds)
{
    struct Case {
        const char* what;
        Date from;
        int dayShift;
        Date expected;
    };
    const Case cases[] = {
        {"before 1 March of a leap year", {1, 3, 1992, kSunday}, -1, {29, 2, 1992, kSaturday}},
        {"before 1 March of a common year", {1, 3, 1993, kMonday}, -1, {28, 2, 1993, kSunday}},
        {"after 28 February of a common year", {28, 2, 1993, kSunday}, +1, {1, 3, 1993, kMonday}},
        {"after 28 February of a leap year", {28, 2, 1992, kFriday}, +1, {29, 2, 1992, kSaturday}},
        {"before 1 May", {1, 5, 1993, kSaturday}, -1, {30, 4, 1993, kFriday}},
        {"before 1 January", {1, 1, 1994, kSaturday}, -1, {31, 12, 1993, kFriday}},
        {"after 31 December", {31, 12, 1993, kFriday}, +1, {1, 1, 1994, kSaturday}},
        {"no shift", {31, 12, 1993, kFriday}, 0, {31, 12, 1993, kFriday}},
        {"Sunday steps back to Saturday", {7, 3, 1993, kSunday}, -1, {6, 3, 1993, kSaturday}},
        {"Saturday steps on to Sunday", {6, 3, 1993, kSaturday}, +1, {7, 3, 1993, kSunday}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map::ShiftDate(c.from, c.dayShift), c.expected) << c.what;
}

TEST(DatelineLabelsTest, AWeekdayOutOfRangeStillNamesADay)
{
    EXPECT_EQ(WeekdayText(Date{7, 3, 1993, 9}), "Tuesday");
    EXPECT_EQ(WeekdayText(Date{7, 3, 1993, -1}), "Saturday");
    EXPECT_EQ(WeekdayText(Date{7, 3, 1993, kThursday}), "Thursday");
}

TEST(DatelineLabelsTest, TheSeamCutsALabelWhileItLiesWithinIt)
{
    // "X" 300 map units wide, a label 2000 wide: the east label runs from
    // −15700 to −13700, the west label from 13700 to 15700.
    const int eastX = map::DatelineLabelX(DatelineSide::East, 300);
    const int westX = map::DatelineLabelX(DatelineSide::West, 300);
    EXPECT_EQ(eastX, -15700);
    EXPECT_EQ(westX, 15700);
    struct Case {
        DatelineSide side;
        int x;
        int seamX;
        bool cut;
    };
    const Case cases[] = {
        {DatelineSide::East, eastX, -15701, false},
        {DatelineSide::East, eastX, -15700, true},
        {DatelineSide::East, eastX, -13700, true},
        {DatelineSide::East, eastX, -13699, false},
        {DatelineSide::West, westX, 13699, false},
        {DatelineSide::West, westX, 13700, true},
        {DatelineSide::West, westX, 15700, true},
        {DatelineSide::West, westX, 15701, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map::SeamCutsLabel(c.side, c.x, 2000, c.seamX), c.cut)
            << (c.side == DatelineSide::East ? "east" : "west") << " seam " << c.seamX;
}

// A frame of 1280 × 800 pixels in a known colour, with the map transform, on
// which the date line is drawn at 11:00 on 31 December 1993 in Greenwich:
// the west label reads 12/31/1993, the east label 12/30/1993.
class DatelineDrawingTest : public ::testing::Test {
protected:
    static constexpr ui::Colour kMapColour = ui::RGB(0, 0, 192);

    DatelineDrawingTest()
        : surface_(ui::Bitmap::Create(kWidth, kHeight)), clock_(1993, 12, 31, 11, 0, 0)
    {
        map::SetMapTransform(surface_, view_, kWidth, kHeight);
        surface_.FillRect(ui::Rect{-16000, 15111, 16001, -14578}, ui::Brush{kMapColour, false});
        inputs_.Clock = &clock_;
        inputs_.TimeZone = kZoneGreenwich;
        inputs_.View = view_;
    }

    int MarginWidth() const { return surface_.GetTextExtent("X").cx; }

    // How many pixels in the rectangle of map units differ from the map's colour.
    int InkIn(int left, int right, int top, int bottom) const
    {
        const ui::Point a = surface_.LogicalToDevice(ui::Point{left, top});
        const ui::Point b = surface_.LogicalToDevice(ui::Point{right, bottom});
        int ink = 0;
        for (int y = a.y; y < b.y; ++y)
            for (int x = a.x; x < b.x; ++x)
                ink += surface_.SelectedBitmap().PixelAt(x, y) != kMapColour;
        return ink;
    }

    // Ink in the box of a label: anchored at x, running east (east label) or
    // west (west label) by the text's width, hanging down from the view's top.
    int LabelInk(DatelineSide side, const std::string& text) const
    {
        const ui::Size extent = surface_.GetTextExtent(text);
        const int x = map::DatelineLabelX(side, MarginWidth());
        const int left = side == DatelineSide::East ? x : x - extent.cx;
        return InkIn(left, left + extent.cx, view_.top, view_.top - extent.cy);
    }

    map::MapView view_;
    ui::DrawingSurface surface_;
    ui::FixedClock clock_;
    map::DatelineInputs inputs_;
};

TEST_F(DatelineDrawingTest, BothLabelsHangFromTheTopAtTheMapEdges)
{
    map::DrawDateline(surface_, 0, inputs_);
    EXPECT_GT(LabelInk(DatelineSide::West, "12/31/1993"), 0);
    EXPECT_GT(LabelInk(DatelineSide::East, "12/30/1993"), 0);
    // Nothing is written in the middle of the top edge.
    EXPECT_EQ(InkIn(-4000, 4000, view_.top, view_.top - 600), 0);
}

TEST_F(DatelineDrawingTest, InTheFirstDaylightHourTheLabelsTakeTheStandardDate)
{
    // 00:30 daylight time on 21 June is 23:30 standard time on 20 June, and
    // the frame shows exactly what that standard time shows.
    clock_.Set(ui::LocalDateTime{2026, 6, 21, kSunday, 0, 30, 0, 0});
    inputs_.DayLight = 1;
    map::DrawDateline(surface_, 0, inputs_);
    const QImage daylight = surface_.SelectedBitmap().Image().copy();

    surface_.FillRect(ui::Rect{-16000, 15111, 16001, -14578}, ui::Brush{kMapColour, false});
    clock_.Set(ui::LocalDateTime{2026, 6, 20, kSaturday, 23, 30, 0, 0});
    inputs_.DayLight = 0;
    map::DrawDateline(surface_, 0, inputs_);
    EXPECT_TRUE(surface_.SelectedBitmap().Image() == daylight);
    EXPECT_GT(LabelInk(DatelineSide::West, "6/21/2026"), 0);
    EXPECT_GT(LabelInk(DatelineSide::East, "6/20/2026"), 0);
}

TEST_F(DatelineDrawingTest, ALabelTheSeamWouldCutIsLeftOut)
{
    const int eastX = map::DatelineLabelX(DatelineSide::East, MarginWidth());
    const int eastWidth = surface_.GetTextExtent("12/30/1993").cx;
    // The seam at the east label's far end cuts it; the west label stays.
    map::DrawDateline(surface_, eastX + eastWidth, inputs_);
    EXPECT_EQ(LabelInk(DatelineSide::East, "12/30/1993"), 0);
    EXPECT_GT(LabelInk(DatelineSide::West, "12/31/1993"), 0);
}

TEST_F(DatelineDrawingTest, ALabelJustClearOfTheSeamIsDrawn)
{
    const int westX = map::DatelineLabelX(DatelineSide::West, MarginWidth());
    const int westWidth = surface_.GetTextExtent("12/31/1993").cx;
    map::DrawDateline(surface_, westX - westWidth - 1, inputs_);
    EXPECT_GT(LabelInk(DatelineSide::West, "12/31/1993"), 0);
    EXPECT_GT(LabelInk(DatelineSide::East, "12/30/1993"), 0);
}

TEST_F(DatelineDrawingTest, WeekdayLabelsWhenDatesAreSwitchedOff)
{
    inputs_.Look.DatelineDate = false;
    map::DrawDateline(surface_, 0, inputs_);
    EXPECT_GT(LabelInk(DatelineSide::West, "Friday"), 0);
    EXPECT_GT(LabelInk(DatelineSide::East, "Thursday"), 0);
}

TEST_F(DatelineDrawingTest, TheLineIsDarkRedAndOnePixelWide)
{
    inputs_.DatelineRes = maptest::GeoBytes().Record({{0, 8000}, {0, -8000}}).Terminator().Resource();
    map::DrawDateline(surface_, -16000, inputs_);
    const ui::Point middle = surface_.LogicalToDevice(ui::Point{0, 0});
    int red = 0;
    for (int x = middle.x - 3; x <= middle.x + 3; ++x)
        red += surface_.SelectedBitmap().PixelAt(x, middle.y) == map::kDatelineColour;
    EXPECT_EQ(red, 1);
}

TEST_F(DatelineDrawingTest, NoClockDrawsTheLineButNoLabels)
{
    inputs_.Clock = nullptr;
    map::DrawDateline(surface_, 0, inputs_);
    EXPECT_EQ(InkIn(-16000, 16000, view_.top, view_.top - 600), 0);
}

// The labels' boxes: the text's background as SetTextColours chooses it.
TEST_F(DatelineDrawingTest, TextBackgroundFollowsTheDisplayAndCityBackground)
{
    struct Case {
        const char* what;
        std::int16_t numColors;
        bool cityBackground;
        ui::Colour box;
    };
    const Case cases[] = {
        {"colour display", 256, false, kMapColour},
        {"colour display with city background", 256, true, ui::RGB(0, 0, 65)},
        {"two colours", 2, false, ui::kBlack},
        {"two colours with city background", 2, true, ui::kBlack},
    };
    for (const Case& c : cases) {
        surface_.FillRect(ui::Rect{-16000, 15111, 16001, -14578}, ui::Brush{kMapColour, false});
        inputs_.Colours = map::TextColourSettings{c.numColors, c.cityBackground, 65};
        map::DrawDateline(surface_, 0, inputs_);
        // The label's box is mostly background, the rest is white text.
        const ui::Size extent = surface_.GetTextExtent("12/31/1993");
        const int right = map::DatelineLabelX(DatelineSide::West, MarginWidth());
        const ui::Point a = surface_.LogicalToDevice(ui::Point{right - extent.cx, view_.top});
        const ui::Point b = surface_.LogicalToDevice(ui::Point{right, view_.top - extent.cy});
        int box = 0, white = 0, total = 0;
        for (int y = a.y; y < b.y; ++y)
            for (int x = a.x; x < b.x; ++x) {
                const ui::Colour pixel = surface_.SelectedBitmap().PixelAt(x, y);
                box += pixel == c.box;
                white += pixel == ui::kWhite;
                ++total;
            }
        EXPECT_GT(box, total / 2) << c.what;
        EXPECT_GT(white, 0) << c.what;
    }
}

} // namespace
