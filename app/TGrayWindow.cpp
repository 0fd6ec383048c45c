/*
 * Draws a dark gray band with the program icon and keeps it out of the way of the mouse and screen
 * readers. The window is created with no size, so it has to be placed before anything shows.
 * Messages reach its handlers through the response table.
 */
#include "app/TGrayWindow.h"

#include "resources/CommandIds.h"
#include "ui/access/Accessibility.h"
#include "ui/draw/Brush.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/draw/Icon.h"

namespace app {

namespace {
constexpr int kIconSize = 32;
}

TGrayWindow::TGrayWindow(ui::TWindow* parent, bool visible) : ui::TWindow(parent, "OVGray")
{
    Attr.Style |= ui::WS_CHILD | ui::WS_CLIPSIBLINGS;
    // The flag is cleared explicitly, whatever the base constructor left in the style.
    if (!visible)
        Attr.Style &= ~ui::WS_VISIBLE;
    Attr.X = Attr.Y = Attr.W = Attr.H = 0;
}

const ui::ResponseTable& TGrayWindow::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TGrayWindow, ui::TWindow>({
        {ui::Message(ui::WM_CREATE), &TGrayWindow::WMCreate},
        {ui::Message(ui::WM_NCHITTEST), &TGrayWindow::WMNCHitTest},
    });
    return table;
}

void TGrayWindow::Paint(ui::DrawingSurface& dc, bool, ui::Rect&)
{
    BandRect = GetClientRect();
    dc.FillRect(BandRect, ui::kDarkGrayBrush);
    // The icon is centred vertically: a band from 0 to 48 puts its top at 24 - 16 = 8. If loading
    // fails, the plain band remains.
    const ui::Icon icon = ui::LoadIcon(resources::kIconName);
    if (!icon.IsNull())
        dc.DrawIcon(BandRect.right - kIconSize, (BandRect.bottom + BandRect.top) / 2 - kIconSize / 2, icon);
}

// The band only frames the clocks, so a screen reader passes over it.
void TGrayWindow::WMCreate(ui::TMessage&) { ui::HideFromAccessibility(*this); }

void TGrayWindow::WMNCHitTest(ui::TMessage& msg) { msg.Result = ui::HTTRANSPARENT; }

} // namespace app
