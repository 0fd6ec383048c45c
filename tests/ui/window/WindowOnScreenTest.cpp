// A top-level window on the screen draws into its part of the backing store:
// what the screen is sent must stay the window's picture when Qt itself asks
// for an area (a child window left it) and when the window is drawn through
// a surface outside a paint.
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

} // namespace
