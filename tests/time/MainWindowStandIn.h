#pragma once

#include "ui/draw/DrawingSurface.h"
#include "ui/window/Messages.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

// Stands in for the main window in the clock tests: a top-level window of
// 640 × 480 that registers the program's window class with its blue
// background, as the main window does, and records its paints.
class MainStandIn : public ui::TWindow {
public:
    static constexpr int kClientWidth = 640;
    static constexpr int kClientHeight = 480;

    MainStandIn() : TWindow(nullptr, "main")
    {
        Attr.Style = ui::WS_OVERLAPPEDWINDOW | ui::WS_VISIBLE;
        Attr.X = 0;
        Attr.Y = 0;
        Attr.W = kClientWidth;
        Attr.H = kClientHeight;
    }
    void GetWindowClass(ui::WindowClass& windowClass) override
    {
        windowClass.Style |= ui::CS_DBLCLKS;
        windowClass.Background = ui::RGB(0, 0, 255);
    }
    void Paint(ui::DrawingSurface&, bool erase, ui::Rect&) override
    {
        ++paints;
        erased = erase;
    }
    int paints = 0;
    bool erased = false;
};
