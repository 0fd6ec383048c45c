// A top-level window on the screen draws into its part of the backing store:
// what the screen is sent must stay the window's picture when Qt itself asks
// for an area (a child window left it) and when the window is drawn through
// a surface outside a paint. A window just shown paints before its children.
#include "ui/draw/DrawingSurface.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr ui::Colour kBackground = ui::RGB(0, 0, 255);
constexpr ui::Colour kInk = ui::RGB(200, 30, 40);
constexpr ui::Colour kChildInk = ui::RGB(20, 200, 40);

// A window that paints itself whole in one colour, and counts its paints.
class InkWindow : public ui::TWindow {
public:
    InkWindow(ui::TWindow* parent, std::string className, ui::Colour ink)
        : TWindow(parent, "ink"), className_(std::move(className)), ink_(ink)
    {
        Attr.Style = (parent ? ui::WS_CHILD : ui::WS_OVERLAPPEDWINDOW) | ui::WS_VISIBLE;
    }
    std::string GetClassName() override { return className_; }
    void GetWindowClass(ui::WindowClass& windowClass) override { windowClass.Background = kBackground; }
    void Paint(ui::DrawingSurface& dc, bool, ui::Rect& paintRect) override
    {
        ++paints;
        dc.FillRect(paintRect, ui::Brush{ink_, false});
    }
    int paints = 0;

private:
    std::string className_;
    ui::Colour ink_;
};

// An ink window that writes its name into a shared log at each paint.
class LoggingWindow : public InkWindow {
public:
    LoggingWindow(ui::TWindow* parent, std::string className, ui::Colour ink, std::string& log)
        : InkWindow(parent, className, ink), name_(std::move(className)), log_(log)
    {
    }
    void Paint(ui::DrawingSurface& dc, bool erase, ui::Rect& paintRect) override
    {
        log_ += name_ + " ";
        InkWindow::Paint(dc, erase, paintRect);
    }

private:
    std::string name_;
    std::string& log_;
};

void Settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The colour the screen is sent at a point of the window's client area.
ui::Colour ShownAt(const ui::TWindow& window, int x, int y)
{
    ui::NativeWindow& native = *window.HWindow;
    const QPoint at = native.mapTo(native.Frame(), QPoint(x, y));
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(native.Frame()->winId(), at.x(), at.y(), 1, 1).toImage();
    const QRgb pixel = shown.pixel(0, 0);
    return ui::RGB(static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                   static_cast<std::uint8_t>(qBlue(pixel)));
}

TEST(WindowOnScreen, TheAreaAChildLeftShowsTheWindowsPictureAgain)
{
    InkWindow main(nullptr, "OnScreenMain", kInk);
    main.Attr.X = main.Attr.Y = 0;
    main.Attr.W = 240;
    main.Attr.H = 160;
    ASSERT_TRUE(main.Create());
    Settle();
    ASSERT_TRUE(main.HWindow->DrawsOnScreen());
    auto* child = new InkWindow(&main, "OnScreenChild", kChildInk);
    child->Attr.X = child->Attr.Y = 10;
    child->Attr.W = child->Attr.H = 40;
    ASSERT_TRUE(child->Create());
    Settle();
    ASSERT_EQ(ShownAt(main, 20, 20), kChildInk);

    child->MoveWindow(150, 100, 40, 40, true);
    Settle();
    EXPECT_EQ(ShownAt(main, 20, 20), kInk) << "the child's old place shows the window again";
    EXPECT_EQ(ShownAt(main, 160, 110), kChildInk);
    EXPECT_EQ(ShownAt(main, 100, 60), kInk);
}

TEST(WindowOnScreen, WhatASurfaceDrawsOutsideAPaintReachesTheScreenAndStays)
{
    InkWindow main(nullptr, "OnScreenSurface", kInk);
    main.Attr.X = main.Attr.Y = 0;
    main.Attr.W = 200;
    main.Attr.H = 120;
    ASSERT_TRUE(main.Create());
    Settle();
    ASSERT_TRUE(main.HWindow->DrawsOnScreen());
    const int paints = main.paints;
    main.GetDC()->FillRect(ui::Rect{0, 0, 30, 30}, ui::Brush{kChildInk, false});
    Settle();
    EXPECT_EQ(ShownAt(main, 10, 10), kChildInk);
    EXPECT_EQ(ShownAt(main, 50, 50), kInk);
    EXPECT_EQ(main.paints, paints) << "Qt's showing of the drawing is no paint of the window";
}

// The children made with a window paint once, after the window's first
// paint on the screen, which their paints would otherwise only delay; what
// the screen shows is the same.
TEST(WindowOnScreen, AWindowJustShownPaintsBeforeItsChildren)
{
    std::string log;
    LoggingWindow main(nullptr, "FirstMain", kInk, log);
    main.Attr.X = main.Attr.Y = 0;
    main.Attr.W = 240;
    main.Attr.H = 160;
    ASSERT_TRUE(main.Create());
    auto* left = new LoggingWindow(&main, "FirstLeft", kChildInk, log);
    left->Attr.X = left->Attr.Y = 10;
    left->Attr.W = left->Attr.H = 40;
    auto* right = new LoggingWindow(&main, "FirstRight", kChildInk, log);
    right->Attr.X = 150;
    right->Attr.Y = 100;
    right->Attr.W = right->Attr.H = 40;
    ASSERT_TRUE(left->Create());
    ASSERT_TRUE(right->Create());
    Settle();
    Settle();
    ASSERT_TRUE(main.HWindow->DrawsOnScreen());
    EXPECT_EQ(log, "FirstMain FirstLeft FirstRight ");
    EXPECT_EQ(ShownAt(main, 20, 20), kChildInk);
    EXPECT_EQ(ShownAt(main, 160, 110), kChildInk);
    EXPECT_EQ(ShownAt(main, 100, 60), kInk);

    // Later paints of a child wait for nothing.
    left->InvalidateRect(false);
    Settle();
    EXPECT_EQ(log, "FirstMain FirstLeft FirstRight FirstLeft ");
}

// A window that is not on the screen holds no child's paint back.
TEST(WindowOnScreen, TheChildrenOfAHiddenWindowPaintAlone)
{
    std::string log;
    LoggingWindow main(nullptr, "HiddenMain", kInk, log);
    main.Attr.Style &= ~ui::WS_VISIBLE;
    main.Attr.W = 200;
    main.Attr.H = 120;
    ASSERT_TRUE(main.Create());
    auto* child = new LoggingWindow(&main, "HiddenChild", kChildInk, log);
    child->Attr.W = child->Attr.H = 30;
    ASSERT_TRUE(child->Create());
    child->InvalidateRect(false);
    Settle();
    EXPECT_NE(log.find("HiddenChild"), std::string::npos);

    // Shown and hidden again before Qt could paint it, the window lets its
    // children go on painting.
    log.clear();
    main.ShowWindow(ui::SW_SHOWNORMAL);
    main.InvalidateRect(true);
    child->InvalidateRect(false);
    main.ShowWindow(ui::SW_HIDE);
    Settle();
    EXPECT_NE(log.find("HiddenChild"), std::string::npos);
}

} // namespace
