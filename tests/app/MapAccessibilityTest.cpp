// The main window as a screen reader reads it: the map area first, then
// each clock, with neither the gray band nor the title as objects of their
// own; and the map's sentence kept to what each repaint shows.
#include "AccessibleEventLog.h"
#include "MainWindowFixture.h"
#include "app/ProgramGlobals.h"
#include "app/TGrayWindow.h"
#include "app/TMapWindow.h"
#include "ui/help/HelpEngine.h"
#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemClock.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/WindowClass.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kGreenwich = 19;
constexpr int kUsCentral = 26;

class MapAccessibility : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        WriteSettings("[Status]\nWidth=640\nHeight=480\n[Display]\nDateline=1\n"
                      "[Clocks]\nCity0=London, England\nCity1=Paris, France\nCity2=Tokyo, Japan\n");
        window = std::make_unique<app::TMapWindow>("Orla Vex");
        ASSERT_TRUE(window->Create());
        window->ShowWindow(ui::SW_SHOWNORMAL);
        Repaint();
    }
    void TearDown() override
    {
        window.reset();
        app::TimeZone = kGreenwich;
        MainWindowFixture::TearDown();
    }

    // The timer's repaint: the map, then the clocks it invalidates.
    void Repaint()
    {
        window->InvalidateRect(false);
        window->UpdateWindow();
        QCoreApplication::processEvents();
    }

    QAccessibleInterface* ClientArea() const { return QAccessible::queryAccessibleInterface(window->HWindow); }
    QAccessibleInterface* Map() const { return ClientArea()->child(0); }
    std::string MapDescription() const { return Map()->text(QAccessible::Description).toStdString(); }

    ui::FixedClock& clock = clock_;
    std::unique_ptr<app::TMapWindow> window;
};

TEST_F(MapAccessibility, TreeHoldsTheMapThenEachClockAndNothingElse)
{
    struct Child {
        QAccessible::Role role;
        const char* name;
        const char* description; // null: checked elsewhere
    };
    // Noon at Greenwich on 21 June 2026: London and Paris keep summer time.
    const Child expected[] = {
        {QAccessible::Graphic, "World map", nullptr},
        {QAccessible::StaticText, "London", "1:00 PM, daylight saving time"},
        {QAccessible::StaticText, "Paris", "2:00 PM, daylight saving time"},
        {QAccessible::StaticText, "Tokyo", "9:00 PM"},
    };
    QAccessibleInterface* client = ClientArea();
    ASSERT_EQ(client->childCount(), 4) << "no object for the gray band or the title";
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* child = client->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->role(), expected[i].role) << expected[i].name;
        EXPECT_EQ(child->text(QAccessible::Name).toStdString(), expected[i].name);
        if (expected[i].description) {
            EXPECT_EQ(child->text(QAccessible::Description).toStdString(), expected[i].description);
        }
    }
    EXPECT_EQ(client->indexOfChild(QAccessible::queryAccessibleInterface(window->GrayWindow->HWindow)), -1);

    // The map object covers the client area above the clock strip.
    const QPoint origin = window->HWindow->mapToGlobal(QPoint(0, 0));
    const ui::Rect area = window->GetClientRect();
    ASSERT_GT(window->ClockStripHeight(), 0);
    EXPECT_EQ(Map()->rect(), QRect(origin, QSize(area.Width(), area.Height() - window->ClockStripHeight())));
}

TEST_F(MapAccessibility, MapSentenceFollowsEachRepaintAndIsAnnouncedOncePerChange)
{
    AccessibleEventLog log;
    struct Instant {
        int zone;
        ui::LocalDateTime now;
        bool dateline;
        bool dates; // dates on the date line, or weekdays
        const char* sentence;
    };
    const Instant instants[] = {
        // 06:00 at Greenwich on 21 June 2026: the sun over the Bay of Bengal.
        {kGreenwich, {2026, 6, 21, 0, 6, 0, 0, 0}, true, true,
         "The sun is overhead at 23° N, 90° E, local midnight lies at 90° W along the left and right edges, "
         "and the date line has 6/21/2026 to its west and 6/20/2026 to its east."},
        // 20:00 US Central on Tuesday 22 December 2026 (02:00 on the 23rd at
        // Greenwich): west of the line it is already Wednesday afternoon.
        {kUsCentral, {2026, 12, 22, 2, 20, 0, 0, 0}, true, false,
         "The sun is overhead at 23° S, 150° E, local midnight lies at 30° W along the left and right edges, "
         "and the date line has Wednesday to its west and Tuesday to its east."},
        // The same moment with the date line switched off.
        {kUsCentral, {2026, 12, 22, 2, 20, 0, 0, 0}, false, false,
         "The sun is overhead at 23° S, 150° E, and local midnight lies at 30° W along the left and right edges."},
    };
    int announced = 0;
    for (const Instant& instant : instants) {
        app::TimeZone = instant.zone;
        clock.Set(instant.now);
        window->Look.ShowDateline = instant.dateline;
        window->Look.DatelineDate = instant.dates;
        Repaint();
        EXPECT_EQ(MapDescription(), instant.sentence);
        EXPECT_EQ(log.Count(Map(), QAccessible::DescriptionChanged), ++announced) << instant.sentence;
        Repaint();
        EXPECT_EQ(log.Count(Map(), QAccessible::DescriptionChanged), announced) << "a repaint of the same frame";
    }
}

} // namespace
