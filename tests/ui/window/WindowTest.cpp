// Windows on Qt: creation, size and move messages, geometry, style,
// timers, posted and sent messages, and mouse input through transparent
// children.
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"
#include "ui/window/WindowPlacement.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using ui::TMessage;

// Drives windows through creation, resizing, timers, messages and clicks, and checks what reached
// them. The tests mostly build a LoggingWindow, fill in its Attr, call Create and compare the log,
// the last size or the tick counts with what the call should have caused. Messages arrive through
// the response table, so a handler and its row there belong together. Queued work needs a turn of
// the Qt event loop between the action and the check. The placement and timer-failure switches are
// set outside the window objects, so the tests using them put them back.
constexpr unsigned kPing = ui::WM_USER + 1;

// Logs the messages it gets as short words, and keeps the last WM_SIZE and
// the WM_TIMER counts per id.
class LoggingWindow : public ui::TWindow {
public:
    LoggingWindow(ui::TWindow* parent, std::string title) : TWindow(parent, std::move(title)) {}
    DECLARE_RESPONSE_TABLE()

    std::string GetClassName() override { return "WindowTestClass"; }

    std::vector<std::string> log;
    // The 99 here and the -1 sizes below mean that no WM_SIZE has been logged yet, so a size check
    // cannot pass on the defaults.
    unsigned lastSizeType = 99;
    int lastWidth = -1;
    int lastHeight = -1;
    std::map<unsigned, int> ticks;
    // Decides the answer to WM_NCHITTEST, so it has to be set before the click it should affect.
    bool answerTransparent = false;

private:
    // Records the visibility at the moment of the message, which is how a test can tell whether
    // creation ended before the window was shown.
    void WMCreate(TMessage&) { log.push_back(IsWindowVisible() ? "create-visible" : "create-hidden"); }
    void WMSize(TMessage& msg)
    {
        TWindow::WMSize(msg);
        lastSizeType = static_cast<unsigned>(msg.WParam);
        // WM_SIZE packs the width into the low word and the height into the high one: 300 by 200
        // arrives as 200 * 65536 + 300 = 13107500.
        lastWidth = ui::LOWORD(static_cast<std::uintptr_t>(msg.LParam));
        lastHeight = ui::HIWORD(static_cast<std::uintptr_t>(msg.LParam));
        log.push_back("size");
    }
    void WMMove(TMessage& msg)
    {
        // The base handler still has to see the message, since this one takes its place in the
        // table; the word is logged afterwards.
        TWindow::WMMove(msg);
        log.push_back("move");
    }
    void WMTimer(TMessage& msg) { ++ticks[static_cast<unsigned>(msg.WParam)]; }
    void WMPing(TMessage& msg) { log.push_back("ping" + std::to_string(msg.WParam)); }
    void WMLButtonDown(TMessage& msg)
    {
        // The signed helpers keep a position left of or above the client area negative; read as an
        // unsigned word, -1 would come out as 65535.
        log.push_back("click@" + std::to_string(ui::LoWordSigned(static_cast<std::uintptr_t>(msg.LParam))) + "," +
                      std::to_string(ui::HiWordSigned(static_cast<std::uintptr_t>(msg.LParam))));
    }
    void WMNCHitTest(TMessage& msg)
    {
        // HTTRANSPARENT sends the mouse on to what lies beneath; otherwise the default procedure
        // works out the hit code.
        if (answerTransparent)
            msg.Result = ui::HTTRANSPARENT;
        else
            DefWndProc(msg);
    }
};

const ui::ResponseTable& LoggingWindow::ClassResponses()
{
    // Built on the first call and shared by the instances of the class, so it can hold handlers
    // but no state of a single window.
    static const ui::ResponseTable table = ui::MakeResponseTable<LoggingWindow, ui::TWindow>({
        {ui::Message(ui::WM_CREATE), &LoggingWindow::WMCreate},
        {ui::Message(ui::WM_SIZE), &LoggingWindow::WMSize},
        {ui::Message(ui::WM_MOVE), &LoggingWindow::WMMove},
        {ui::Message(ui::WM_TIMER), &LoggingWindow::WMTimer},
        {ui::Message(kPing), &LoggingWindow::WMPing},
        {ui::Message(ui::WM_LBUTTONDOWN), &LoggingWindow::WMLButtonDown},
        {ui::Message(ui::WM_NCHITTEST), &LoggingWindow::WMNCHitTest},
    });
    return table;
}

// Prepares the window without creating it, so that a test can still change Attr or try calls that
// need a native window. The caller owns the result.
std::unique_ptr<LoggingWindow> MakeTopLevel(int x = 40, int y = 50, int w = 300, int h = 200)
{
    auto window = std::make_unique<LoggingWindow>(nullptr, "top");
    window->Attr.Style = ui::WS_OVERLAPPEDWINDOW | ui::WS_VISIBLE;
    window->Attr.X = x;
    window->Attr.Y = y;
    window->Attr.W = w;
    window->Attr.H = h;
    return window;
}

// The returned pointer is not the caller's to delete: the parent owns the child. The position
// counts from the parent's client area, and Create is left to the test.
LoggingWindow* MakeChild(LoggingWindow& parent, int x, int y, int w, int h)
{
    auto* child = new LoggingWindow(&parent, "child");
    child->Attr.Style = ui::WS_CHILD | ui::WS_VISIBLE;
    child->Attr.X = x;
    child->Attr.Y = y;
    child->Attr.W = w;
    child->Attr.H = h;
    return child;
}

TEST(Window, GetsCreateBeforeItIsShownThenItsFirstSizeAndMove)
{
    auto window = MakeTopLevel();
    ASSERT_TRUE(window->Create());
    // Asserted rather than expected, because the next lines index the log. Further messages after
    // the first three are allowed.
    ASSERT_GE(window->log.size(), 3u);
    EXPECT_EQ(window->log[0], "create-hidden");
    EXPECT_EQ(window->log[1], "size");
    EXPECT_EQ(window->log[2], "move");
    EXPECT_TRUE(window->IsWindowVisible()) << "WS_VISIBLE shows the window once creation ends";
    EXPECT_EQ(window->lastSizeType, ui::SIZE_RESTORED);
    // The width given in Attr comes back unchanged, so nothing is taken off it for a frame.
    EXPECT_EQ(window->lastWidth, 300);
    EXPECT_EQ(window->lastHeight, 200);
}

TEST(Window, CreateFailsWhenTheParentHasNoWindowOrCreateRefuses)
{
    // Constructed but without a native window, which leaves the child nothing to be placed in; its
    // Create has to report failure and leave HWindow null.
    LoggingWindow parent(nullptr, "never created");
    auto* orphan = MakeChild(parent, 0, 0, 10, 10);
    EXPECT_FALSE(orphan->Create());
    EXPECT_EQ(orphan->HWindow, nullptr);

    struct Refusing : ui::TWindow {
        Refusing() : TWindow(nullptr, "refusing") {}
        void DefWndProc(TMessage& msg) override
        {
            // The default handling runs first, so that it cannot overwrite the -1 set below, the
            // WM_CREATE answer that calls off the creation.
            TWindow::DefWndProc(msg);
            if (msg.Message == ui::WM_CREATE)
                msg.Result = -1;
        }
    } refusing;
    EXPECT_FALSE(refusing.Create());
    EXPECT_EQ(refusing.HWindow, nullptr);
}

TEST(Window, SizeMessagesCarryTheKindOfChange)
{
    auto window = MakeTopLevel();
    ASSERT_TRUE(window->Create());

    window->MoveWindow(60, 70, 250, 180, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->lastSizeType, ui::SIZE_RESTORED);
    EXPECT_EQ(window->lastWidth, 250);
    EXPECT_EQ(window->lastHeight, 180);
    EXPECT_EQ(window->Attr.W, 250) << "a normal size is kept in the creation attributes";

    // The window system tells of the new state and the new size separately
    // and in its own time, so each step waits for the message it expects.
    window->ShowWindow(ui::SW_SHOWMAXIMIZED);
    // Both conditions are polled together, since a message with the new state may still carry the
    // old width of 250.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->lastSizeType == ui::SIZE_MAXIMIZED && window->lastWidth > 250; }, 2000));
    EXPECT_TRUE(window->IsZoomed());
    EXPECT_EQ(window->lastSizeType, ui::SIZE_MAXIMIZED);
    EXPECT_GT(window->lastWidth, 250);
    EXPECT_EQ(window->Attr.W, 250) << "a maximised size is not a normal size";

    // Minimising starts from the maximised state here, so the check that IsZoomed turns false has
    // something to prove.
    window->ShowWindow(ui::SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->lastSizeType == ui::SIZE_MINIMIZED; }, 2000));
    EXPECT_TRUE(window->IsIconic());
    EXPECT_FALSE(window->IsZoomed());
    EXPECT_EQ(window->lastSizeType, ui::SIZE_MINIMIZED);

    window->ShowWindow(ui::SW_SHOWNORMAL);
    // The rectangle holds edges, not sizes: 60 + 250 = 310 and 70 + 180 = 250. Restoring leads
    // back to the normal place, not to the maximised one.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->lastSizeType == ui::SIZE_RESTORED && window->GetWindowRect() == ui::Rect{60, 70, 310, 250}; },
        2000));
    EXPECT_EQ(window->lastSizeType, ui::SIZE_RESTORED);
    EXPECT_EQ(window->GetWindowRect(), (ui::Rect{60, 70, 310, 250}));
}

TEST(Window, WindowRectangleRoundTripsThroughMoveWindow)
{
    auto window = MakeTopLevel();
    ASSERT_TRUE(window->Create());
    QCoreApplication::processEvents();
    const ui::Rect before = window->GetWindowRect();
    // Feeds the rectangle straight back. If reading and moving disagreed about the frame, the
    // window would shift or grow by its thickness.
    window->MoveWindow(before.left, before.top, before.Width(), before.Height(), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->GetWindowRect(), before);
    EXPECT_EQ(window->Attr.X, before.left);
    EXPECT_EQ(window->Attr.Y, before.top);
}

// A desktop that places windows itself moves the frame where it likes and
// never says where; the program keeps the place it gave, so the placement it
// saves stays as it was. The size is the real one either way.
TEST(Window, WhereTheDesktopPlacesWindowsTheRectangleKeepsTheGivenPlace)
{
    for (const bool canPlace : {true, false}) {
        SCOPED_TRACE(canPlace ? "program places" : "desktop places");
        // Set before the window is made, so that creation and the later moves run under the same
        // rule.
        ui::SetTopLevelPlacementForTesting(canPlace);
        auto window = MakeTopLevel();
        ASSERT_TRUE(window->Create());
        window->MoveWindow(300, 200, 250, 180, true);
        QCoreApplication::processEvents();
        // Moves the Qt frame directly, going round MoveWindow, so the program has not asked for
        // this place.
        window->HWindow->Frame()->move(40, 50); // where the desktop put it
        QCoreApplication::processEvents();
        // The size is 250 by 180 in both cases and just the origin differs: 40 + 250 = 290 against
        // 300 + 250 = 550.
        const ui::Rect expected = canPlace ? ui::Rect{40, 50, 290, 230} : ui::Rect{300, 200, 550, 380};
        EXPECT_EQ(window->GetWindowRect(), expected);
        EXPECT_EQ(window->Attr.X, expected.left) << "kept from WM_MOVE";
        EXPECT_EQ(window->Attr.Y, expected.top);
    }
    // The last pass leaves the switch at false, which later tests would otherwise inherit.
    ui::ResetTopLevelPlacementForTesting();
}

TEST(Window, ChildRectanglesAreInScreenAndClientCoordinates)
{
    auto parent = MakeTopLevel(100, 120, 300, 200);
    ASSERT_TRUE(parent->Create());
    LoggingWindow* child = MakeChild(*parent, 10, 20, 50, 40);
    ASSERT_TRUE(child->Create());
    QCoreApplication::processEvents();

    // The client origin is asked of Qt because a frame may set it apart from the 100, 120 given.
    // The child's right edge then lies 10 + 50 = 60 beyond it.
    const QPoint parentClient = parent->HWindow->mapToGlobal(QPoint(0, 0));
    const ui::Rect childWindow = child->GetWindowRect();
    EXPECT_EQ(child->GetClientRect(), (ui::Rect{0, 0, 50, 40}));
    EXPECT_EQ(childWindow, (ui::Rect{parentClient.x() + 10, parentClient.y() + 20, parentClient.x() + 60,
                                     parentClient.y() + 60}));

    child->MoveWindow(30, 5, 20, 10, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(child->Attr.X, 30);
    EXPECT_EQ(child->Attr.Y, 5);
    EXPECT_EQ(child->lastWidth, 20);
}

TEST(Window, VisibleStyleShowsAndHidesAndClipChildrenIsKept)
{
    auto parent = MakeTopLevel();
    ASSERT_TRUE(parent->Create());
    LoggingWindow* child = MakeChild(*parent, 0, 0, 20, 20);
    child->Attr.Style &= ~ui::WS_VISIBLE;
    ASSERT_TRUE(child->Create());
    EXPECT_FALSE(child->IsWindowVisible());
    EXPECT_FALSE(child->GetStyle() & ui::WS_VISIBLE);

    child->SetStyle(child->GetStyle() | ui::WS_VISIBLE);
    EXPECT_TRUE(child->IsWindowVisible());
    // SetStyle takes the whole style, so the old bits are read and combined with the new one;
    // leaving out WS_VISIBLE would hide the parent.
    parent->SetStyle(parent->GetStyle() | ui::WS_CLIPCHILDREN);
    EXPECT_TRUE(parent->GetStyle() & ui::WS_CLIPCHILDREN);
    EXPECT_TRUE(parent->GetStyle() & ui::WS_VISIBLE);

    child->SetStyle(child->GetStyle() & ~ui::WS_VISIBLE);
    EXPECT_FALSE(child->IsWindowVisible());
}

TEST(Window, TimersTickPerIdUntilKilled)
{
    auto window = MakeTopLevel();
    ASSERT_TRUE(window->Create());
    // Zero is a valid id, and the result tells of success rather than giving the id back.
    ASSERT_TRUE(window->SetTimer(0, 5));
    ASSERT_TRUE(window->SetTimer(7, 5));
    // At 5 ms a tick there is room for about twenty, yet more than one is enough, which leaves
    // slack for a slow machine.
    QTest::qWait(100);
    EXPECT_GT(window->ticks[0], 1);
    EXPECT_GT(window->ticks[7], 1);
    EXPECT_EQ(window->ticks.size(), 2u) << "ticks carry only the ids that were set";

    EXPECT_TRUE(window->KillTimer(0));
    EXPECT_FALSE(window->KillTimer(0)) << "a timer is killed once";
    // Both counts are taken after the kill, so that the second wait shows one timer standing still
    // while the other runs on.
    const int stopped = window->ticks[0];
    const int running = window->ticks[7];
    QTest::qWait(60);
    EXPECT_EQ(window->ticks[0], stopped);
    EXPECT_GT(window->ticks[7], running);
}

TEST(Window, TimersCanBeMadeToFailAndStopWithTheWindow)
{
    auto window = MakeTopLevel();
    EXPECT_FALSE(window->SetTimer(0, 5)) << "no window yet";
    ASSERT_TRUE(window->Create());
    ui::SimulateTimerFailure(true);
    EXPECT_FALSE(window->SetTimer(0, 5));
    ui::SimulateTimerFailure(false);
    ASSERT_TRUE(window->SetTimer(0, 5));
    // Ends the native window but keeps the object, so its tick counts can still be read.
    window->Destroy();
    QTest::qWait(30);
    EXPECT_EQ(window->ticks[0], 0);
}

TEST(Window, PostedMessagesArriveLaterAndSentOnesAtOnce)
{
    auto window = MakeTopLevel();
    ASSERT_TRUE(window->Create());
    window->log.clear();
    EXPECT_TRUE(ui::PostMessage(window->HWindow, kPing, 1, 0));
    ui::SendMessage(window->HWindow, kPing, 2, 0);
    EXPECT_TRUE(ui::PostMessage(window->HWindow, kPing, 3, 0));
    // No events have been processed yet, so the sent message overtakes the one posted before it.
    EXPECT_EQ(window->log, (std::vector<std::string>{"ping2"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->log, (std::vector<std::string>{"ping2", "ping1", "ping3"}));
}

TEST(Window, MessagesToADestroyedWindowGoNowhere)
{
    auto window = MakeTopLevel();
    ASSERT_TRUE(window->Create());
    // Copied now, to have the old handle at hand once the window is destroyed.
    const ui::HWND handle = window->HWindow;
    EXPECT_TRUE(ui::PostMessage(handle, kPing, 1, 0));
    window->Destroy();
    window->log.clear();
    EXPECT_FALSE(ui::PostMessage(handle, kPing, 2, 0));
    QTest::qWait(10);
    EXPECT_TRUE(window->log.empty()) << "a message queued before the window died is dropped too";
}

TEST(Window, TransparentChildPassesClicksToItsParent)
{
    auto parent = MakeTopLevel();
    ASSERT_TRUE(parent->Create());
    LoggingWindow* band = MakeChild(*parent, 20, 30, 100, 40);
    band->answerTransparent = true;
    ASSERT_TRUE(band->Create());
    LoggingWindow* solid = MakeChild(*parent, 150, 30, 50, 40);
    ASSERT_TRUE(solid->Create());
    QCoreApplication::processEvents();
    parent->log.clear();
    band->log.clear();
    solid->log.clear();

    // The band sits at 20, 30, so its point 5, 6 is 25, 36 in the parent. The solid child is the
    // counterpart: it keeps the click in its own coordinates.
    QTest::mouseClick(band->HWindow, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseClick(solid->HWindow, Qt::LeftButton, {}, QPoint(7, 8));

    EXPECT_EQ(parent->log, (std::vector<std::string>{"click@25,36"}));
    EXPECT_TRUE(band->log.empty());
    EXPECT_EQ(solid->log, (std::vector<std::string>{"click@7,8"}));
}

TEST(Window, ParentOwnsItsChildrenAndCloseWindowDeletesTheObject)
{
    struct Counted : ui::TWindow {
        Counted(ui::TWindow* parent, int& deaths) : TWindow(parent, "counted"), deaths_(deaths) {}
        ~Counted() override { ++deaths_; }
        int& deaths_;
    };
    int deaths = 0;
    // Allocated with new, without a smart pointer, because CloseWindow deletes the object itself
    // and a second owner would delete it again.
    auto* parent = new Counted(nullptr, deaths);
    ASSERT_TRUE(parent->Create());
    auto* first = new Counted(parent, deaths);
    auto* second = new Counted(parent, deaths);
    ASSERT_TRUE(first->Create());
    ASSERT_TRUE(second->Create());
    const ui::HWND firstHandle = first->HWindow;

    first->CloseWindow();
    // Checked without running the event loop: the object is gone by the time CloseWindow returns,
    // and the parent has dropped it from its list.
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(ui::IsWindow(firstHandle));
    EXPECT_EQ(parent->Children().size(), 1u);

    delete parent;
    EXPECT_EQ(deaths, 3) << "deleting the parent deletes the remaining child";
}

} // namespace
