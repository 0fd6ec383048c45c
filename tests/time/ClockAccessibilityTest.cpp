// A clock as a screen reader reads it: its city as the name, the time it
// shows (and daylight-saving time) as the description, and one change event
// per change of the shown text.
#include "AccessibleEventLog.h"
#include "ClockWindowFixture.h"
#include "time/ClockDescription.h"
#include "time/TClockWindow.h"
#include "ui/system/SystemClock.h"
#include "ui/window/NativeWindow.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {

using worldtime::TClockWindow;

class ClockAccessibility : public ClockWindowFixture {
protected:
    void SetUp() override
    {
        ClockWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        display.NumColors = 256;
        clockWindow = MakeClock("Paris, France", worldtime::kDstChoiceDefault);
    }

    void SetTime(int month, int hour, int minute, int second)
    {
        clock.Set(ui::LocalDateTime{1993, month, 15, ui::WeekdayOf(1993, month, 15), hour, minute, second, 0});
    }

    // Paints the clock, as the main window's repaint makes it, and gives its accessible object.
    QAccessibleInterface* Painted()
    {
        clockWindow->InvalidateRect(false);
        clockWindow->UpdateWindow();
        return QAccessible::queryAccessibleInterface(clockWindow->HWindow);
    }

    TClockWindow* clockWindow = nullptr;
};

TEST_F(ClockAccessibility, NameIsTheCityAndDescriptionTheTimeWithDaylightSaving)
{
    struct Case {
        const char* city;
        int dstChoice;
        int month;
        const char* name;
        const char* description;
    };
    // Noon at Greenwich on the 15th of the month.
    const Case cases[] = {
        {"Paris, France", worldtime::kDstChoiceDefault, 1, "Paris", "1:00 PM"},
        {"Paris, France", worldtime::kDstChoiceDefault, 7, "Paris", "2:00 PM, daylight saving time"},
        {"Paris, France", worldtime::kDstChoiceYes, 1, "Paris", "2:00 PM, daylight saving time"},
        {"Paris, France", worldtime::kDstChoiceNo, 7, "Paris", "1:00 PM"},
        {"Tokyo, Japan", worldtime::kDstChoiceDefault, 7, "Tokyo", "9:00 PM"},
    };
    for (const Case& c : cases) {
        SetCity(c.city, c.dstChoice);
        SetTime(c.month, 12, 0, 0);
        QAccessibleInterface* object = Painted();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->role(), QAccessible::StaticText);
        EXPECT_EQ(object->text(QAccessible::Name).toStdString(), c.name) << c.city << " in month " << c.month;
        EXPECT_EQ(object->text(QAccessible::Description).toStdString(), c.description)
            << c.city << " in month " << c.month << ", choice " << c.dstChoice;
    }
    // The main window lists the clock under its city.
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(main->HWindow);
    ASSERT_EQ(parent->childCount(), 1);
    EXPECT_EQ(parent->child(0)->text(QAccessible::Name).toStdString(), "Tokyo");
}

TEST_F(ClockAccessibility, TellsListenersOncePerMinuteAndNeverBetween)
{
    AccessibleEventLog log;
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(clockWindow->HWindow);
    struct Step {
        int minute;
        int second;
        int descriptionEvents; // so far
        const char* why;
    };
    // The clock has shown 12:00 (1:00 PM in Paris) since it was made; it
    // now paints every 15 seconds or so, as the main window's timer makes it.
    const Step steps[] = {
        {0, 15, 0, "the minute already shown"},
        {0, 59, 0, "still the same minute"},
        {1, 0, 1, "the next minute, once"},
        {1, 14, 1, "no more within it"},
        {1, 29, 1, "nor here"},
        {2, 3, 2, "and once for the minute after"},
    };
    for (const Step& step : steps) {
        SetTime(1, 12, step.minute, step.second);
        Painted();
        EXPECT_EQ(log.Count(object, QAccessible::DescriptionChanged), step.descriptionEvents)
            << "12:0" << step.minute << " and " << step.second << " s" << ": " << step.why;
    }
    EXPECT_EQ(log.Count(object, QAccessible::NameChanged), 0) << "the city stayed";

    // Another city in the same window changes the name and the time, once each.
    SetCity("Tokyo, Japan", worldtime::kDstChoiceDefault);
    Painted();
    Painted();
    EXPECT_EQ(log.Count(object, QAccessible::NameChanged), 1);
    EXPECT_EQ(log.Count(object, QAccessible::DescriptionChanged), 3);
}

TEST(ClockDescription, IsTheTimeTextWithDaylightSavingWhenOn)
{
    EXPECT_EQ(worldtime::DescribeClockFace({"13:05", "Paris", false}), "13:05");
    EXPECT_EQ(worldtime::DescribeClockFace({"14:05", "Paris", true}), "14:05, daylight saving time");
    EXPECT_EQ(worldtime::DescribeClockFace({"", "", true}), "") << "a face without a time says nothing";
}

} // namespace
