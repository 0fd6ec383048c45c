// The main window as the program builds it: settings read at construction,
// what its creation sets up, and its answers to the window system.
#include "MainWindowFixture.h"

#include "app/ProgramGlobals.h"
#include "app/SettingsFile.h"
#include "app/TGrayWindow.h"
#include "app/TMapApp.h"
#include "app/TMapWindow.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/help/HelpEngine.h"
#include "ui/profile/ProfileDocument.h"
#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemClock.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/Menu.h"
#include "ui/window/MessageBox.h"
#include "ui/window/MessageFilter.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Records whether each paint was asked to erase, then paints as usual.
class ProbeWindow : public app::TMapWindow {
public:
    ProbeWindow() : TMapWindow("Orla Vex") {}
    void Paint(ui::DrawingSurface& dc, bool erase, ui::Rect& rect) override
    {
        // Recorded before the base class paints, one entry for each call. A test that counts
        // paints clears the list once the first paint is done.
        erases.push_back(erase);
        TMapWindow::Paint(dc, erase, rect);
    }
    std::vector<bool> erases;
};

class MapWindowTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // The window is destroyed while the fixture's clock is still set. The simulated timer
        // failure is then switched off, so that the next test's window gets its timer.
        window_.reset();
        ui::SimulateTimerFailure(false);
        MainWindowFixture::TearDown();
    }
    ProbeWindow& Make()
    {
        // Only constructs the window: the settings are read and the placement worked out, but
        // there is no native window yet. The new object is built before the assignment destroys
        // the old one, so a test that must not have both alive resets window_ first.
        window_ = std::make_unique<ProbeWindow>();
        return *window_;
    }
    ProbeWindow& MakeCreated()
    {
        ProbeWindow& window = Make();
        EXPECT_TRUE(window.Create());
        window.ShowWindow(ui::SW_SHOWNORMAL);
        // Lets the events of creation and showing arrive. A test that needs a finished paint calls
        // UpdateWindow itself afterwards.
        QCoreApplication::processEvents();
        return window;
    }

    std::unique_ptr<ProbeWindow> window_;
};

TEST_F(MapWindowTest, FirstStartWithoutSettingsFile)
{
    // SetUp has set app::FirstStart to false, so in spite of the missing file this window takes
    // the fixed defaults, 200 by 200 at the origin, not the half-screen placement tested next.
    ProbeWindow& window = MakeCreated();
    EXPECT_EQ(window.Title, "Orla Vex");
    EXPECT_EQ(window.PlacementRect, (ui::Rect{0, 0, 200, 200}));
    EXPECT_EQ(window.GetWindowRect().left, 0);
    EXPECT_EQ(window.GetWindowRect().Width(), 200);
    EXPECT_EQ(window.GetWindowRect().Height(), 200);
    EXPECT_EQ(window.ClockCount, 0);
    for (const auto& slot : app::ClockSlots)
        EXPECT_EQ(slot.City, "None");
    EXPECT_FALSE(window.Look.ShowGrid);
    EXPECT_FALSE(window.Look.ShowBorders);
    EXPECT_FALSE(window.Look.ShowDateline);
    EXPECT_TRUE(window.Look.ShowClocks);
    EXPECT_TRUE(window.Look.DatelineDate);
    // The gray band is created even with no clocks and just stays hidden, so code may use
    // GrayWindow without a clock being set.
    ASSERT_NE(window.GrayWindow, nullptr);
    EXPECT_FALSE(window.GrayWindow->IsWindowVisible());
    EXPECT_EQ(app::MainWindowHandle, window.HWindow);
    // The framed style; children are clipped only while the clock strip shows.
    EXPECT_EQ(window.GetStyle() & 0x10CF0000u, 0x10CF0000u);
    EXPECT_EQ(window.GetStyle() & ui::WS_CLIPCHILDREN, 0u);
    EXPECT_GT(window.NumColors, 2);
    EXPECT_TRUE(window.ZoneTransfer.ZoneList);
    EXPECT_EQ(window.ZoneTransfer.ZoneList->Strings.size(), 34u);
    EXPECT_EQ(window.ColorTransfer.Day.High, 255);
    EXPECT_EQ(window.ClockTransfer.DstChoice[0]->Selection, "Default");
}

// The program's own first start, with no settings file at all: half the
// primary screen's width, the map's proportions above the clock strip,
// centred on the primary screen, and one clock for the system's zone.
TEST_F(MapWindowTest, FirstStartOpensHalfThePrimaryScreenCentredWithTheSystemsCity)
{
    struct Case {
        const char* tz;
        const char* city;
    };
    const Case cases[] = {
        {"Europe/Paris", "Paris, France"},
        {"America/Los_Angeles", "Los Angeles, California"},
        {"Asia/Kathmandu", "Kathmandu, Nepal"}, // a city of the world table
    };
    const char* saved = std::getenv("TZ");
    // The text is copied because the setenv calls below may overwrite the storage getenv points
    // to. From then on the pointer serves only to tell whether TZ was set at all.
    const std::string savedZone = saved ? saved : "";
    // A second screen to the left: the primary one decides.
    ui::SetScreensForTesting(std::vector<ui::Rect>{{0, 0, 1600, 1000}, {-1280, 0, 0, 1024}});
    for (const Case& c : cases) {
        setenv("TZ", c.tz, 1);
        tzset();
        // The fixture clears this flag and the loop does not call DetectFirstStart, so it is set
        // by hand before the window is constructed.
        app::FirstStart = true;
        ProbeWindow& window = MakeCreated();
        EXPECT_EQ(window.ClockCount, 1) << c.tz;
        EXPECT_EQ(app::ClockSlots[0].City, c.city) << c.tz;
        ASSERT_NE(window.GrayWindow, nullptr);
        EXPECT_TRUE(window.GrayWindow->IsWindowVisible()) << c.tz;

        const ui::Rect frame = window.GetWindowRect();
        const ui::Rect client = window.GetClientRect();
        // Half of the primary screen's 1600 is 800, and centring leaves (1600 - 800) / 2 = 400 on
        // the left. The next check compares the margins above and below, with one pixel allowed
        // for an odd remainder.
        EXPECT_EQ(frame.Width(), 800) << c.tz;
        EXPECT_EQ(frame.left, 400) << c.tz;
        EXPECT_LE(std::abs(frame.top - (1000 - frame.bottom)), 1) << c.tz;
        // The world view spans 360 by 167 degrees.
        const int mapHeight = client.Height() - window.ClockStripHeight();
        EXPECT_GT(window.ClockStripHeight(), 0) << c.tz;
        // A client area 720 wide, for example, needs a map 720 * 167 / 360 = 334 high above the
        // strip. The tolerance takes up the rounding to whole pixels.
        EXPECT_LE(std::abs(mapHeight - client.Width() * 167.0 / 360.0), 1.5) << c.tz;
        EXPECT_EQ(window.PlacementRect, frame) << c.tz;
    }
    ui::SetScreensForTesting(std::nullopt);
    // A TZ that was set but empty is put back as empty, and one that was not set is removed, since
    // the C library treats the two differently.
    if (saved)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A settings file without some keys is no first start: those keys keep their defaults.
TEST_F(MapWindowTest, AFileWithoutPlacementOrClocksKeepsTheDefaults)
{
    WriteSettings("[Colors]\nDayTimeColor=192\n");
    // Detection goes by the file, so it has to run after the write and before the window is made.
    // One unrelated key is enough to make this no first start; the emptied directory below turns
    // the flag on again.
    app::DetectFirstStart();
    EXPECT_FALSE(app::FirstStart);
    ProbeWindow& window = MakeCreated();
    EXPECT_EQ(window.PlacementRect, (ui::Rect{0, 0, 200, 200}));
    EXPECT_EQ(window.ClockCount, 0);

    ClearSettings();
    app::DetectFirstStart();
    EXPECT_TRUE(app::FirstStart);
}

TEST_F(MapWindowTest, MenuBarHasTheFourPopupsAndTheirItems)
{
    ProbeWindow& window = MakeCreated();
    ASSERT_NE(window.MenuBar, nullptr);
    ASSERT_EQ(ui::GetMenuItemCount(window.MenuBar), 4);
    const char* titles[] = {"&File", "&Display", "&Time", "&Help"};
    // The titles are compared with their ampersands, and the item below also with its tab and
    // shortcut text, so a changed mnemonic or shortcut label fails here.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ui::GetMenuString(window.MenuBar, i), titles[i]);
    // The window's own menu members must be the very popups in the bar, because other code and
    // tests reach the menus through them.
    EXPECT_EQ(window.FileMenu, ui::GetSubMenu(window.MenuBar, 0));
    EXPECT_EQ(ui::GetMenuString(window.FileMenu, 0), "E&xit");
    EXPECT_EQ(ui::GetMenuItemID(window.FileMenu, 0), 24340u);
    EXPECT_EQ(ui::GetMenuString(window.DisplayMenu, 0), "&Map Features...\tCTRL+M");
    EXPECT_EQ(ui::GetMenuItemID(window.DisplayMenu, 2), 205u);
    EXPECT_EQ(ui::GetMenuString(window.TimeMenu, 2), "Current Time &Zone...");
    EXPECT_EQ(ui::GetMenuItemID(window.TimeMenu, 3), 306u);
    EXPECT_EQ(ui::GetMenuString(window.HelpMenu, 3), "&About Orla Vex...");
    EXPECT_EQ(ui::GetMenuItemID(window.HelpMenu, 0), 501u);
}

TEST_F(MapWindowTest, SavedWindowOffTheDesktopIsPulledBack)
{
    WriteSettings("[Status]\nLeft=5000\nTop=100\nWidth=400\nHeight=300\n");
    ProbeWindow& window = Make();
    // Left is pulled from 5000 to 964, which keeps 60 pixels of the window on the 1024-wide
    // desktop. The size is kept, so the right edge is 964 + 400 = 1364.
    EXPECT_EQ(window.PlacementRect, (ui::Rect{964, 100, 1364, 400}));
    EXPECT_EQ(window.Attr.X, 964);
    EXPECT_EQ(window.Attr.W, 400);
}

TEST_F(MapWindowTest, StoredPlacementIsBoundedByTheDesktopOfAllScreens)
{
    struct Case {
        const char* what;
        std::vector<ui::Rect> screens;
        const char* status;
        ui::Rect expected;
    };
    // The size is limited before the position. In the second row the width drops from 2147483647
    // to 1024 and left to 964, so right is 1988; adding the stored numbers as they stand would
    // overflow an int. In the third row the desktop reaches to 2944 across both screens, so a left
    // edge of 1500 needs no change.
    const Case cases[] = {
        {"huge size: no larger than the desktop", {{0, 0, 1024, 768}}, "Width=100000\nHeight=100000\n", {0, 0, 1024, 768}},
        {"largest int with maximised: on the desktop, no wrap", {{0, 0, 1024, 768}},
         "Maximized=1\nLeft=2147483647\nWidth=2147483647\n", {964, 30, 1988, 230}},
        {"saved on the second monitor to the right stays there", {{0, 0, 1024, 768}, {1024, 0, 2944, 1080}},
         "Left=1500\nTop=100\nWidth=400\nHeight=300\n", {1500, 100, 1900, 400}},
        {"spanning both monitors, then one is gone", {{0, 0, 1024, 768}}, "Left=0\nTop=0\nWidth=2944\nHeight=1080\n",
         {0, 0, 1024, 768}},
    };
    for (const Case& c : cases) {
        ui::SetScreensForTesting(c.screens);
        WriteSettings(std::string("[Status]\n") + c.status);
        EXPECT_EQ(Make().PlacementRect, c.expected) << c.what;
        EXPECT_EQ(window_->Attr.W, c.expected.Width()) << c.what;
        EXPECT_EQ(window_->Attr.H, c.expected.Height()) << c.what;
        // The old window goes before the next round changes the screens and the file, so the next
        // one is constructed with no other window alive.
        window_.reset();
    }
}

TEST_F(MapWindowTest, StartUpParsesTheSettingsFileOnce)
{
    WriteSettings("[Status]\nMaximized=0\nWidth=300\n[TimeZone]\nTimeZone=19\n[Clocks]\nCity0=Rome, Italy\n");
    // The counter runs on through the whole process, so only the difference means anything.
    // Reading the maximised flag, loading the zone and constructing the window must share a single
    // parse between them.
    const long before = ui::ProfileDocument::ParseCount();
    app::ReadMaximized(app::SettingsFileName);
    app::LoadComputerZone();
    EXPECT_EQ(Make().PlacementRect.Width(), 300);
    EXPECT_EQ(ui::ProfileDocument::ParseCount() - before, 1);
}

TEST_F(MapWindowTest, SettingsReadIntoTheWindow)
{
    WriteSettings("[Colors]\nDayTimeColor=300\nCityBackground=1\n"
                  "[Display]\nLat=1\nNone=1\nDatelineDate=0\n"
                  "[Clocks]\nCity3=Sydney, Australia\nCity4=Hong Kong\nCity5=None\nDSTChoice3=2\n");
    ProbeWindow& window = Make();
    // The stored 300 wraps to a byte, 300 - 256 = 44.
    EXPECT_EQ(window.Look.DayColor, 44);
    EXPECT_TRUE(window.Look.CityBackground);
    EXPECT_TRUE(window.Look.ShowGrid);
    EXPECT_TRUE(window.Look.NoFeatures);
    EXPECT_FALSE(window.Look.DatelineDate);
    // The count is of slots that name a city, not of the highest slot in use: slots 0 to 2 are
    // empty, 3 and 4 are filled, and "None" in slot 5 does not count.
    EXPECT_EQ(window.ClockCount, 2);
    // The label is the part of the city before the comma. A name without a comma, such as the next
    // one, is its own label.
    EXPECT_EQ(app::ClockSlots[3].Label, "Sydney");
    EXPECT_EQ(app::ClockSlots[4].Label, "Hong Kong");
    EXPECT_EQ(app::ClockSlots[3].DSTChoice, 2);
}

TEST_F(MapWindowTest, ACityIsCutToThirtyNineCharactersNeverInsideOne)
{
    // 37 letters, then "Zürich": the 39th character is the "ü", two bytes long.
    const std::string start(37, 'a');
    WriteSettings("[Clocks]\nCity0=" + start + "Zürich\n");
    Make();
    // 37 letters, the "Z" and the "ü" make 39 characters in 40 bytes. A cut at 39 bytes would
    // leave half of the "ü" behind.
    EXPECT_EQ(app::ClockSlots[0].City, start + "Zü");
    EXPECT_EQ(app::ClockSlots[0].Label, start + "Zü");
}

TEST_F(MapWindowTest, MenuHighlightPicksTheHelpTopic)
{
    ProbeWindow& window = MakeCreated();
    // Returns the topic after the message, and the topic carries over from one call to the next.
    // The calls below therefore depend on their order: the command item expects the 300 that the
    // Help popup set just before it.
    const auto select = [&](std::uintptr_t wParam, unsigned flags, ui::HMENU menu) {
        // For a popup wParam carries the menu's handle, for a command its number; the flags tell
        // the two apart.
        ui::SendMessage(window.HWindow, ui::WM_MENUSELECT, wParam, ui::MakeMenuSelectLParam(flags, menu));
        return app::CurrentHelpContext;
    };
    EXPECT_EQ(select(reinterpret_cast<std::uintptr_t>(window.FileMenu), ui::MF_POPUP, window.MenuBar), 302u);
    EXPECT_EQ(select(reinterpret_cast<std::uintptr_t>(window.DisplayMenu), ui::MF_POPUP, window.MenuBar), 303u);
    EXPECT_EQ(select(reinterpret_cast<std::uintptr_t>(window.TimeMenu), ui::MF_POPUP, window.MenuBar), 301u);
    EXPECT_EQ(select(reinterpret_cast<std::uintptr_t>(window.HelpMenu), ui::MF_POPUP, window.MenuBar), 300u);
    EXPECT_EQ(select(301, 0, window.TimeMenu), 300u); // a command item leaves the topic alone
    // The closed menu arrives with no item and no menu handle, and moves the topic to 400 instead
    // of leaving the last popup's.
    EXPECT_EQ(select(0, ui::kMenuClosedFlags, nullptr), 400u);
}

TEST_F(MapWindowTest, F1InTheOpenFileMenuOpensItsTopic)
{
    ProbeWindow& window = MakeCreated();
    // This test runs no TApplication, so it installs the filter itself. It has to be removed again
    // at the end, or it would go on seeing the keys of later tests.
    const ui::HHOOK hook = ui::SetWindowsHook(&app::HelpKeyFilter);
    window.FileMenu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.FileMenu->isVisible(); }, 2000));
    QTest::keyClick(window.FileMenu, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::CurrentHelpWindow().visible; }, 2000));
    // SetUp put the help topic at 0, so 302 can only have come from opening the File menu. It is
    // the topic the highlight test expects for that popup.
    EXPECT_EQ(ui::CurrentHelpWindow().topic, 302u);
    window.FileMenu->close();
    ui::UnhookWindowsHook(hook);
}

TEST_F(MapWindowTest, TimerAndTimeChangeRepaintWithoutErasing)
{
    ProbeWindow& window = MakeCreated();
    // The first paint is finished and its record dropped, so the list holds just the repaints
    // caused by the two messages.
    window.UpdateWindow();
    window.erases.clear();
    for (unsigned message : {ui::WM_TIMER, ui::WM_TIMECHANGE}) {
        ui::SendMessage(window.HWindow, message, 0, 0);
        // Painting inside the loop keeps the two messages apart. Left pending together, their
        // repaints could merge into one and the list would have a single entry.
        window.UpdateWindow();
    }
    EXPECT_EQ(window.erases, (std::vector<bool>{false, false}));
    // The repaints reused the base map built by the first paint.
    EXPECT_TRUE(window.MapCache.BaseMapValid);
}

TEST_F(MapWindowTest, SizeChangeRebuildsTheBaseMap)
{
    ProbeWindow& window = MakeCreated();
    window.UpdateWindow();
    ASSERT_TRUE(window.MapCache.BaseMapValid);
    // The base bitmap is as wide as the client area, so its width shows whether it was rebuilt.
    // The new frame is 300 wide against the default 200.
    const int before = window.MapCache.BaseBitmap.Width();
    window.MoveWindow(0, 0, 300, 260, true);
    QCoreApplication::processEvents();
    window.UpdateWindow();
    EXPECT_EQ(window.PlacementRect.Width(), 300);
    EXPECT_EQ(window.MapCache.BaseBitmap.Width(), window.GetClientRect().Width());
    EXPECT_GT(window.MapCache.BaseBitmap.Width(), before);
}

TEST_F(MapWindowTest, LowMemoryShrinksThenCloses)
{
    WriteSettings("[Status]\nLeft=10\nTop=10\nWidth=400\nHeight=300\n");
    ProbeWindow& window = MakeCreated();
    const int beeps = ui::MessageBeepCount();
    // One message beeps once and halves both sides, from 400 by 300 to 200 by 150.
    ui::SendMessage(window.HWindow, ui::WM_LOWMEMORY, 0, 0);
    EXPECT_EQ(ui::MessageBeepCount(), beeps + 1);
    EXPECT_EQ(window.GetWindowRect().Width(), 200);
    EXPECT_EQ(window.GetWindowRect().Height(), 150);

    // Halving again and again reaches a size the window cannot go below; then it closes.
    for (int round = 0; round < 20 && ui::IsWindow(window.HWindow); ++round)
        ui::SendMessage(window.HWindow, ui::WM_LOWMEMORY, 0, 0);
    // Twenty rounds are more than enough, since halving 200 seven times already gives about 1. The
    // bound keeps the test from looping for ever if the window never closes.
    EXPECT_FALSE(ui::IsWindow(window.HWindow));
    EXPECT_NE(ReadSettings().find("[Status]"), std::string::npos); // closing saved the settings
}

TEST_F(MapWindowTest, NoTimerShowsTheMessageAndCloses)
{
    // Set before the window is created, so that its request for a timer is the one that fails.
    ui::SimulateTimerFailure(true);
    // Queued in advance because the message box may hold up this thread in its own event loop,
    // where a timer still fires and can close it.
    QTimer::singleShot(200, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    ProbeWindow& window = Make();
    // Creation itself succeeds without a timer. The message and the closing follow later from the
    // event loop, which is why the next line waits for the window to disappear.
    ASSERT_TRUE(window.Create());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ui::IsWindow(window.HWindow); }, 3000));
    // There was no file before, so a [Display] section shows that this way out saves the settings
    // too.
    EXPECT_NE(ReadSettings().find("[Display]"), std::string::npos);
}

TEST_F(MapWindowTest, ExitWritesEveryKeyOnce)
{
    WriteSettings("[Clocks]\nCity0=Sydney, Australia\n");
    ProbeWindow& window = MakeCreated();
    window.MoveWindow(30, 40, 320, 240, true);
    QCoreApplication::processEvents();
    window.PrepareExit();
    const std::string saved = ReadSettings();
    // Empty slots are written as well: City11=None stands for a clock that was never chosen.
    for (const char* key : {"Left=30", "Top=40", "Width=320", "Height=240", "Maximized=0", "Lat=0", "Borders=0",
                            "Dateline=0", "None=0", "Clocks=1", "DatelineDate=1", "DatelineDay=0",
                            "City0=Sydney, Australia", "DSTChoice0=0", "City11=None", "DSTChoice11=0"})
        EXPECT_NE(saved.find(std::string(key) + "\n"), std::string::npos) << key << " in " << saved;
    // A second way out after the first writes nothing more.
    WriteSettings("untouched");
    // PrepareExit has already saved. The marker text put in the file just before makes any further
    // write by closing the window visible.
    ui::SendMessage(window.HWindow, ui::WM_CLOSE, 0, 0);
    EXPECT_EQ(ReadSettings(), "untouched");
}

} // namespace

namespace {

TEST_F(MapWindowTest, PlacementKeepsTheLastNormalRectangle)
{
    WriteSettings("[Status]\nLeft=20\nTop=30\nWidth=300\nHeight=200\n");
    ProbeWindow& window = MakeCreated();
    const ui::Rect normal = window.PlacementRect;
    // Placement is kept as edges: 20 + 300 = 320 on the right and 30 + 200 = 230 at the bottom.
    ASSERT_EQ(normal, (ui::Rect{20, 30, 320, 230}));

    window.ShowWindow(ui::SW_SHOWMAXIMIZED);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.IsZoomed(); }, 2000));
    // Move and size events can still arrive after the window reports itself maximised. The pause
    // lets them through, so one that wrongly replaced the rectangle would be caught.
    QTest::qWait(50);
    EXPECT_EQ(window.PlacementRect, normal);

    // Exit while maximised saves the rectangle before maximising.
    window.PrepareExit();
    const std::string saved = ReadSettings();
    // The five lines are matched as one block, so their order counts too. The rectangle is the
    // normal one although Maximized is 1, which gives the next start something to restore to.
    EXPECT_NE(saved.find("Left=20\nTop=30\nWidth=300\nHeight=200\nMaximized=1\n"), std::string::npos) << saved;

    window.ShowWindow(ui::SW_RESTORE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.IsZoomed(); }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(window.PlacementRect, window.GetWindowRect());
    EXPECT_EQ(window.PlacementRect.Width(), 300);

    // The rectangle must also come through being minimised: after the restore it equals the real
    // frame again, with the width still 300.
    window.ShowWindow(ui::SW_SHOWMINIMIZED);
    QTest::qWait(50);
    window.ShowWindow(ui::SW_RESTORE);
    QTest::qWait(50);
    EXPECT_EQ(window.PlacementRect, window.GetWindowRect());
    EXPECT_EQ(window.PlacementRect.Width(), 300);
}

TEST_F(MapWindowTest, ClockStripShowsTheCitiesAlongTheBottom)
{
    WriteSettings("[Status]\nWidth=640\nHeight=480\n"
                  "[Clocks]\nCity0=London, England\nCity1=Paris, France\nCity2=Tokyo, Japan\n");
    ProbeWindow& window = MakeCreated();
    window.UpdateWindow();
    ASSERT_NE(window.Clocks[0], nullptr);
    ASSERT_NE(window.Clocks[2], nullptr);
    // A slot without a city has no clock window, so code going through the slots must expect null.
    EXPECT_EQ(window.Clocks[3], nullptr);
    EXPECT_TRUE(window.GrayWindow->IsWindowVisible());
    const ui::Rect client = window.GetClientRect();
    const ui::Rect first = window.Clocks[0]->GetWindowRect();
    const ui::Rect last = window.Clocks[2]->GetWindowRect();
    // Works out the client area in screen coordinates from the gray band, which spans its full
    // width and ends at its bottom edge; the top is that edge less the client height. The clocks'
    // rectangles are in screen coordinates too, so they can be compared with it directly.
    const ui::Rect clientOnScreen = [&] {
        const ui::Rect band = window.GrayWindow->GetWindowRect();
        return ui::Rect{band.left, band.bottom - client.Height(), band.right, band.bottom};
    }();
    EXPECT_EQ(first.bottom, clientOnScreen.bottom); // the strip touches the bottom edge
    // Neighbouring clocks touch, with no gap between them.
    EXPECT_EQ(first.right, window.Clocks[1]->GetWindowRect().left);
    // Centred: the same margin on both sides, give or take the odd pixel.
    EXPECT_LE(std::abs((first.left - clientOnScreen.left) - (clientOnScreen.right - last.right)), 1);
    // The map stops above the strip.
    EXPECT_EQ(window.ClockStripHeight(), first.Height());
    // The base bitmap covers the whole client area, including the part behind the strip; it is not
    // cut to the visible map.
    EXPECT_EQ(window.MapCache.BaseBitmap.Height(), client.Height());
}

} // namespace

namespace {

// Sets the process's time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* id)
    {
        // Copied before Use replaces the variable. An empty optional means TZ was not set, which
        // the destructor restores by removing it.
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        Use(id);
    }
    ~ScopedTimeZone()
    {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Static, so that a test can change zone halfway while its one guard still puts the original
    // back.
    static void Use(const char* id)
    {
        setenv("TZ", id, 1);
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

// With no zone in the settings file the computer's zone and daylight flag
// follow the system on every tick and time change, and the next frame uses them.
TEST_F(MapWindowTest, AnUnstoredZoneFollowsTheSystemAcrossDaylightSavingChanges)
{
    ScopedTimeZone london("Europe/London");
    // One minute before the clocks go forward on 29 March 2026.
    clock_.Set(ui::LocalDateTime{2026, 3, 29, 0, 0, 59, 0, 0});
    // Takes the zone and daylight flag from TZ and the clock just set, so both must be in place
    // first. At 00:59 on that day London is still on standard time.
    app::LoadComputerZone();
    EXPECT_EQ(app::TimeZone, 19);
    EXPECT_EQ(app::DayLight, 0);
    ProbeWindow& window = MakeCreated();
    window.UpdateWindow();
    // The sun's longitude is the one the last paint used, so it has to be read between that paint
    // and the next.
    const double before = window.MapCache.SunLongitude;

    // 01:00 GMT is 02:00 BST: the tick takes daylight saving up, and the sun
    // of the next frame has moved by one minute (a quarter degree), not by
    // an hour and a minute.
    clock_.Set(ui::LocalDateTime{2026, 3, 29, 0, 2, 0, 0, 0});
    ui::SendMessage(window.HWindow, ui::WM_TIMER, 0, 0);
    window.UpdateWindow();
    EXPECT_EQ(app::TimeZone, 19);
    EXPECT_EQ(app::DayLight, 1);
    EXPECT_EQ(window.ClockView.DayLight, 1);
    // The sun moves west, so its longitude falls: 360 degrees over 1440 minutes is 0.25 a minute.
    // Had the flag stayed at 0, the clock's 02:00 would count as 61 minutes later and the
    // difference would be 15.25.
    EXPECT_NEAR(before - window.MapCache.SunLongitude, 0.25, 0.01);

    // Back to standard time on 25 October.
    clock_.Set(ui::LocalDateTime{2026, 10, 25, 0, 2, 0, 0, 0});
    // British clocks go back at 02:00 summer time and pass through 01:00 to 02:00 twice. 02:00 is
    // the first reading that can only be standard time.
    ui::SendMessage(window.HWindow, ui::WM_TIMER, 0, 0);
    EXPECT_EQ(app::DayLight, 0);

    // A new system zone arrives as a time change; New York keeps summer
    // time for another week.
    ScopedTimeZone::Use("America/New_York");
    ui::SendMessage(window.HWindow, ui::WM_TIMECHANGE, 0, 0);
    EXPECT_EQ(app::TimeZone, 25);
    // The clock still stands at 25 October, when London has already changed and New York has not,
    // so the flag goes from 0 back to 1 with the zone.
    EXPECT_EQ(app::DayLight, 1);
    clock_.Set(ui::LocalDateTime{2026, 11, 1, 0, 2, 0, 0, 0});
    ui::SendMessage(window.HWindow, ui::WM_TIMECHANGE, 0, 0);
    EXPECT_EQ(app::DayLight, 0);
}

TEST_F(MapWindowTest, AStoredZoneKeepsWinningOverTheSystem)
{
    ScopedTimeZone london("Europe/London");
    // The fourth number is the day of the week counted from Sunday as 0; 1 July 2026 is a
    // Wednesday, 3. In London that date has daylight saving, so a flag of 0 below can't come from
    // the system.
    clock_.Set(ui::LocalDateTime{2026, 7, 1, 3, 12, 0, 0, 0});
    ProbeWindow& window = MakeCreated();

    // A stored daylight flag wins on its own; the zone still follows.
    WriteSettings("[TimeZone]\nDayLight=0\n");
    // The window was created before this file was written, so the stored flag has to be noticed
    // while the tick is handled, not at construction.
    ui::SendMessage(window.HWindow, ui::WM_TIMER, 0, 0);
    EXPECT_EQ(app::TimeZone, 19);
    EXPECT_EQ(app::DayLight, 0);

    // A stored zone stops the following altogether.
    WriteSettings("[TimeZone]\nTimeZone=25\n");
    // Set by hand to what the file stores, as nothing here loads the zone again. Following London
    // would give 19 and 1, so either message overriding the stored zone would show in both values.
    app::TimeZone = 25;
    app::DayLight = 0;
    for (unsigned message : {ui::WM_TIMER, ui::WM_TIMECHANGE}) {
        ui::SendMessage(window.HWindow, message, 0, 0);
        EXPECT_EQ(app::TimeZone, 25);
        EXPECT_EQ(app::DayLight, 0);
    }
}

// The clocks repaint with the timer whatever is left of the map: none at
// all when the client area is no taller than the strip, or while the window
// is minimised.
class ClockStripRefreshTest : public MapWindowTest {
protected:
    // What the clock shows now, and what it would show if painted afresh.
    static QImage Shown(worldtime::TClockWindow& clock)
    {
        // Reads what has already been drawn without causing a paint, so a clock that missed its
        // refresh is seen as it is. The deep copy keeps the picture from changing with the next
        // paint.
        return clock.GetDC()->SelectedBitmap().Image().copy();
    }
    static QImage Fresh(worldtime::TClockWindow& clock)
    {
        // Forces a paint and so brings the clock itself up to date. Take the picture to be
        // compared with Shown before calling this.
        clock.InvalidateRect(false);
        clock.UpdateWindow();
        return Shown(clock);
    }
    // Sets the clock to a minute past noon and lets one refresh through: a
    // tick, a time change or a change of the regional settings.
    void Tick(ProbeWindow& window, int minute, unsigned message = ui::WM_TIMER)
    {
        clock_.Set(ui::LocalDateTime{2026, 6, 21, 0, 12, minute, 0, 0});
        ui::SendMessage(window.HWindow, message, 0, 0);
        // Painting the window can invalidate the clocks in turn, so one pass may leave them
        // pending; the extra rounds let those paints through.
        for (int round = 0; round < 3; ++round) {
            window.UpdateWindow();
            QCoreApplication::processEvents();
        }
    }
};

TEST_F(ClockStripRefreshTest, ClocksFollowEveryRefreshWhenOnlyTheStripIsLeft)
{
    WriteSettings("[Status]\nWidth=640\nHeight=480\n[TimeZone]\nTimeZone=19\n"
                  "[Clocks]\nCity0=London, England\nCity1=Tokyo, Japan\n");
    ProbeWindow& window = MakeCreated();
    window.UpdateWindow();
    const int strip = window.ClockStripHeight();
    ASSERT_GT(strip, 0);
    // The first height leaves the map no rows at all; the second is five pixels less than the
    // strip itself, so the height left for the map would be negative.
    for (const int clientHeight : {strip, strip - 5}) {
        const ui::Rect frame = window.GetWindowRect();
        const ui::Rect client = window.GetClientRect();
        // Frame height less client height is what the borders, caption and menu take up. Adding
        // the wanted client height to it gives the frame to ask for.
        window.MoveWindow(frame.left, frame.top, frame.Width(), frame.Height() - client.Height() + clientHeight, true);
        QCoreApplication::processEvents();
        window.UpdateWindow();
        ASSERT_LE(window.GetClientRect().Height(), strip);
        ASSERT_NE(window.Clocks[0], nullptr);

        // The minutes run 2, 4, 6, 8 at the first height and 32 to 38 at the second. No reading is
        // repeated, so a refresh that works always changes the picture.
        int minute = clientHeight == strip ? 0 : 30;
        for (const unsigned message : {ui::WM_TIMER, ui::WM_TIMER, ui::WM_TIMECHANGE, ui::WM_WININICHANGE}) {
            minute += 2;
            const QImage before = Shown(*window.Clocks[0]);
            Tick(window, minute, message);
            // Taken before Fresh repaints the clock; the other way round, a clock that had missed
            // its refresh would still compare equal.
            const QImage after = Shown(*window.Clocks[0]);
            EXPECT_FALSE(after == before) << "client height " << clientHeight << ", message " << message;
            EXPECT_TRUE(after == Fresh(*window.Clocks[0])) << "client height " << clientHeight;
        }
    }
}

TEST_F(ClockStripRefreshTest, ClocksShowTheTimeAfterARestoreFromMinimised)
{
    WriteSettings("[Status]\nWidth=640\nHeight=480\n[TimeZone]\nTimeZone=19\n"
                  "[Clocks]\nCity0=London, England\n");
    ProbeWindow& window = MakeCreated();
    window.UpdateWindow();
    ASSERT_NE(window.Clocks[0], nullptr);
    const QImage before = Shown(*window.Clocks[0]);

    window.ShowWindow(ui::SW_SHOWMINIMIZED);
    QTest::qWait(50);
    // The clock moves to 12:02 while the window is minimised. No further tick is sent after the
    // restore, so the clock has to show the new time without waiting for the next one.
    Tick(window, 2);
    window.ShowWindow(ui::SW_RESTORE);
    QTest::qWait(50);
    for (int round = 0; round < 3; ++round) {
        window.UpdateWindow();
        QCoreApplication::processEvents();
    }
    const QImage after = Shown(*window.Clocks[0]);
    // Two checks are needed: the picture has changed since noon, and it is the one a new paint
    // would give. A half-drawn clock would pass the first and fail the second.
    EXPECT_FALSE(after == before);
    EXPECT_TRUE(after == Fresh(*window.Clocks[0]));
}

} // namespace
