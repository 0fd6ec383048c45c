// Saving a window's client area: the picture put together from the retained
// images of the window and its children must be what Qt draws for it.
#include "ui/draw/DrawingSurface.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"
#include "ui/window/WindowCapture.h"
#include "ui/window/WindowClass.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A window of its own class and background that paints one colour.
class PlainWindow : public ui::TWindow {
public:
    // A window with a parent becomes a child window, one without a top-level window. Position and
    // size are left to the caller, who must set them before Create.
    PlainWindow(ui::TWindow* parent, std::string className, ui::Colour background, ui::Colour ink)
        : TWindow(parent, "plain"), className_(std::move(className)), background_(background), ink_(ink)
    {
        Attr.Style = (parent ? ui::WS_CHILD : ui::WS_OVERLAPPEDWINDOW) | ui::WS_VISIBLE;
    }
    std::string GetClassName() override { return className_; }
    void GetWindowClass(ui::WindowClass& windowClass) override { windowClass.Background = background_; }
    // Leaves a margin and the lower half unfilled, so background, fill and text all show in the
    // picture. For an 80 by 40 area the fill is {2, 2, 78, 20} and the text starts at (3, 20).
    void Paint(ui::DrawingSurface& dc, bool, ui::Rect& paintRect) override
    {
        dc.FillRect(ui::Rect{2, 2, paintRect.right - 2, paintRect.bottom / 2}, ui::Brush{ink_, false});
        dc.TextOut(3, paintRect.bottom / 2, "12:30");
    }

private:
    std::string className_;
    ui::Colour background_;
    ui::Colour ink_;
};

PlainWindow* Child(ui::TWindow& parent, const char* className, ui::Colour ink, int x, int y, int width, int height)
{
    auto* child = new PlainWindow(&parent, className, ui::RGB(90, 90, 90), ink);
    child->Attr.X = x;
    child->Attr.Y = y;
    child->Attr.W = width;
    child->Attr.H = height;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns a pointer.
    EXPECT_TRUE(child->Create());
    return child;
}

// Handling events can queue further ones, hence several rounds. UpdateWindow then runs a paint of
// this window that is still pending.
void PaintAll(ui::TWindow& window)
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    window.UpdateWindow();
}

TEST(WindowCapture, TheSavedPictureIsWhatQtDrawsChildrenIncluded)
{
    PlainWindow main(nullptr, "CaptureMain", ui::RGB(0, 0, 255), ui::RGB(0, 192, 0));
    main.Attr.X = main.Attr.Y = 0;
    main.Attr.W = 300;
    main.Attr.H = 200;
    ASSERT_TRUE(main.Create());
    main.MoveWindow(0, 0, 300, 200, true);
    // Side by side, overlapping (the later one on top), one sticking out of
    // the parent, one with a child of its own, one hidden.
    Child(main, "CaptureChild", ui::RGB(200, 0, 0), 10, 150, 80, 40);
    // Covers x 60 to 90 and y 150 to 180 of the child before it, so a wrong stacking order would
    // show in the picture.
    Child(main, "CaptureChild", ui::RGB(0, 200, 0), 60, 140, 80, 40);
    // Reaches to x 340 and y 230 in a parent of 300 by 200, so it must be cut off at the right and
    // at the bottom.
    Child(main, "CaptureChild", ui::RGB(0, 0, 200), 260, 170, 80, 60);
    PlainWindow* holder = Child(main, "CaptureChild", ui::RGB(200, 200, 0), 150, 20, 100, 80);
    // Ends at x 130 in a holder 100 wide, so a nested child must be cut off at its own parent's
    // edge.
    Child(*holder, "CaptureChild", ui::RGB(0, 200, 200), 50, 40, 80, 30);
    PlainWindow* hidden = Child(main, "CaptureChild", ui::RGB(255, 255, 255), 20, 20, 60, 60);
    hidden->ShowWindow(ui::SW_HIDE);
    PaintAll(main);
    // The saved picture comes from the retained images, so a child's pending paint has to run
    // before saving.
    for (ui::TWindow* child : main.Children())
        child->UpdateWindow();

    const QTemporaryDir folder;
    const std::string path = folder.filePath("window.png").toStdString();
    // An empty result means success; otherwise the returned text is not empty.
    ASSERT_EQ(ui::SaveClientArea(main, path), "");
    const QImage saved(QString::fromStdString(path));
    const QImage drawnByQt = main.HWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A file that could not be read loads as an image of size 0 by 0, so it is caught here, before
    // the pixels are compared.
    ASSERT_EQ(saved.size(), QSize(main.GetClientRect().Width(), main.GetClientRect().Height()));
    // Both pictures are brought to the same format without alpha, so only the colours decide.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), drawnByQt);
}

TEST(WindowCapture, AWindowThatIsGoneCannotBeSaved)
{
    // Create is never called, so there is no native window to save from.
    PlainWindow window(nullptr, "CaptureGone", ui::RGB(0, 0, 255), ui::RGB(0, 192, 0));
    const QTemporaryDir folder;
    EXPECT_NE(ui::SaveClientArea(window, folder.filePath("none.png").toStdString()), "");
}

} // namespace
