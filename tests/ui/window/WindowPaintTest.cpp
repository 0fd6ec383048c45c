// The retained image of a window: scheduled and immediate paints, erasing,
// drawing outside a paint, and what a resize keeps.
#include "ui/draw/DrawingSurface.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// Differs from the ink, so a single pixel tells whether an area was erased or kept its drawing.
constexpr ui::Colour kBackground = ui::RGB(0, 0, 255);
constexpr ui::Colour kInk = ui::RGB(200, 30, 40);

// Counts its paints and remembers whether the last one was erased; it draws
// nothing itself, so the test sees exactly what the framework kept.
class CountingWindow : public ui::TWindow {
public:
    // The class style is a parameter because it decides what a resize does: with the redraw styles
    // the window repaints, with 0 it keeps its pixels.
    CountingWindow(std::string className, unsigned classStyle)
        : TWindow(nullptr, "painted"), className_(std::move(className)), classStyle_(classStyle)
    {
        Attr.Style = ui::WS_OVERLAPPEDWINDOW | ui::WS_VISIBLE;
        Attr.X = 10;
        Attr.Y = 10;
        Attr.W = 120;
        Attr.H = 80;
    }
    std::string GetClassName() override { return className_; }
    void GetWindowClass(ui::WindowClass& windowClass) override
    {
        windowClass.Style = classStyle_;
        windowClass.Background = kBackground;
    }
    // Copies the rectangle, so that it can still be compared after the paint has ended.
    void Paint(ui::DrawingSurface&, bool erase, ui::Rect& paintRect) override
    {
        ++paints;
        lastErase = erase;
        lastRect = paintRect;
    }

    int paints = 0;
    bool lastErase = false;
    ui::Rect lastRect;

private:
    std::string className_;
    unsigned classStyle_;
};

// Draws directly through a surface and not from Paint, so the paint count stays as it was.
void DrawInk(ui::TWindow& window, const ui::Rect& where)
{
    auto dc = window.GetDC();
    dc->FillRect(where, ui::Brush{kInk, false});
}

// The pixel at a logical position of the client area; the image itself is at
// device pixels, so this also holds on a high-density screen.
ui::Colour PixelOf(ui::TWindow& window, int x, int y)
{
    // At a ratio of 2 the position (5, 5) is read at pixel (10, 10). Fractions are cut off: at
    // 1.5, position 3 becomes 4.5 and is read at 4.
    const ui::Bitmap& image = window.HWindow->Image();
    const double ratio = image.DevicePixelRatio();
    return image.PixelAt(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

class WindowPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<CountingWindow>("PaintTestRedraw", ui::CS_HREDRAW | ui::CS_VREDRAW);
        ASSERT_TRUE(window->Create());
        // Runs the first paint of the new window and then resets the count, so the tests count
        // only the paints they cause.
        QCoreApplication::processEvents();
        window->paints = 0;
    }
    std::unique_ptr<CountingWindow> window;
};

TEST_F(WindowPaint, NewWindowPaintsOnceErasedWithTheClassBackground)
{
    CountingWindow fresh("PaintTestRedraw", 0);
    ASSERT_TRUE(fresh.Create());
    QCoreApplication::processEvents();
    EXPECT_EQ(fresh.paints, 1);
    EXPECT_TRUE(fresh.lastErase);
    // The first paint covers the whole client area, not just a part of it.
    EXPECT_EQ(fresh.lastRect, fresh.GetClientRect());
    EXPECT_EQ(PixelOf(fresh, 5, 5), kBackground);
    const ui::Bitmap& image = fresh.HWindow->Image();
    EXPECT_EQ(image.Width(), static_cast<int>(120 * image.DevicePixelRatio())) << "the image is at device pixels";
}

TEST_F(WindowPaint, InvalidationsCoalesceIntoOnePaintThatKeepsThePixels)
{
    // The ink must be drawn before the invalidations: it is what shows whether the later paint
    // erased.
    DrawInk(*window, {0, 0, 10, 10});
    window->InvalidateRect(false);
    window->InvalidateRect(false);
    window->InvalidateRect(false);
    EXPECT_EQ(window->paints, 0) << "the paint is scheduled, not run";
    QCoreApplication::processEvents();
    EXPECT_EQ(window->paints, 1);
    EXPECT_FALSE(window->lastErase);
    EXPECT_EQ(PixelOf(*window, 3, 3), kInk) << "a paint without erasing keeps what was drawn";
    // A second round of events would run any paint left over from the three requests.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->paints, 1) << "nothing is left pending";
}

TEST_F(WindowPaint, AnyErasingInvalidationErasesTheCoalescedPaint)
{
    DrawInk(*window, {0, 0, 10, 10});
    window->InvalidateRect(false);
    // The erasing request stands between two that do not erase, so neither the first nor the last
    // request alone can decide the result.
    window->InvalidateRect(true);
    window->InvalidateRect(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->paints, 1);
    EXPECT_TRUE(window->lastErase);
    EXPECT_EQ(PixelOf(*window, 3, 3), kBackground);
}

TEST_F(WindowPaint, UpdateWindowRunsThePendingPaintNowAndOnlyThen)
{
    // With no invalidation before it, UpdateWindow must not paint, although the window exists and
    // is visible.
    window->UpdateWindow();
    EXPECT_EQ(window->paints, 0) << "nothing was pending";
    window->InvalidateRect(false);
    window->UpdateWindow();
    EXPECT_EQ(window->paints, 1);
    // UpdateWindow has used up the request, so the event loop must not paint a second time for it.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->paints, 1) << "the scheduled paint already ran";
}

TEST_F(WindowPaint, ResizeWithRedrawStylesRepaintsErased)
{
    // Only the width changes, from 120 to 160, yet the paint covers the whole client area and not
    // just the 40 new columns.
    window->MoveWindow(10, 10, 160, 80, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->paints, 1);
    EXPECT_TRUE(window->lastErase);
    EXPECT_EQ(window->lastRect, (ui::Rect{0, 0, 160, 80}));
}

TEST(WindowPaintResize, WithoutRedrawStylesKeepsOldPixelsAndFillsTheNewArea)
{
    CountingWindow window("PaintTestNoRedraw", 0);
    ASSERT_TRUE(window.Create());
    QCoreApplication::processEvents();
    // Inks the whole old area, so every old pixel differs from the background that new areas
    // receive.
    DrawInk(window, {0, 0, 120, 80});
    window.paints = 0;

    window.MoveWindow(10, 10, 150, 100, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.paints, 0);
    // (119, 79) is the last pixel of the old 120 by 80 area. The next two checks look into the
    // added columns, 120 to 149, and the added rows, 80 to 99.
    EXPECT_EQ(PixelOf(window, 119, 79), kInk) << "old content stays at the top left";
    EXPECT_EQ(PixelOf(window, 130, 10), kBackground) << "new columns get the class background";
    EXPECT_EQ(PixelOf(window, 10, 90), kBackground) << "new rows get the class background";
}

} // namespace
