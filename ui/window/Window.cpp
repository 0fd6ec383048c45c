/*
 * Gives window objects a Qt widget and a message-driven life. Create builds the NativeWindow,
 * stores it in HWindow and sends the opening messages. Input, paints and sent messages go through
 * HandleMessage, which tries the response table before DefWndProc. Destroy takes the widget away
 * while the object lives on, so methods test HWindow before using it. Until Create, position, size
 * and style live in Attr; afterwards style_ and the Qt frame hold the current state, and the size
 * and move responses copy normal geometry back into Attr.
 */
#include "ui/window/Window.h"

#include "ui/draw/DrawingSurface.h"
#include "ui/draw/Icon.h"
#include "ui/window/AfterFirstPicture.h"
#include "ui/window/Application.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/WindowClass.h"
#include "ui/window/WindowPlacement.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <span>

namespace ui {

namespace {

// Shared by all windows and read only by TWindow::SetTimer; KillTimer ignores it.
bool timersFail = false;

constexpr int kDefaultWidth = 400;
constexpr int kDefaultHeight = 300;

} // namespace

void SimulateTimerFailure(bool fail) { timersFail = fail; }

// The native window cannot be made here: Create calls the virtual GetClassName and GetWindowClass,
// and a derived class's overrides are not reachable during base construction.
TWindow::TWindow(TWindow* parent, std::string title) : Parent(parent), Title(std::move(title))
{
    if (parent) {
        Attr = {WS_CHILD | WS_VISIBLE, 0, 0, 0, 0};
        parent->children_.push_back(this);
    } else {
        Attr = {WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    }
}

// With popup_ set, IsChild is false even though Parent is not null. The owner's children_ is left
// alone, so its destructor does not reach this window.
TWindow::TWindow(TWindow* owner, std::string title, PopupWindow)
    : Parent(owner), Title(std::move(title)), popup_(true)
{
    Attr = {WS_POPUP | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
}

TWindow::~TWindow()
{
    // The derived parts are gone, so only the framework's own handling of
    // WM_DESTROY can run here; CloseWindow destroys before deleting.
    Destroy();
    // Each child's destructor erases it from this vector, which is what ends the loop. Taking the
    // last one avoids shifting the others.
    while (!children_.empty())
        delete children_.back();
    if (IsChild())
        std::erase(Parent->children_, this);
    // Clears the application's pointer so that it does not outlive the object.
    if (TApplication* application = TApplication::Current(); application && application->MainWindow == this)
        application->MainWindow = nullptr;
}

const ResponseTable& TWindow::ClassResponses()
{
    static const ResponseTable table = MakeResponseTable<TWindow, TEventHandler>({
        {Message(WM_PAINT), &TWindow::WMPaint},
        {Message(WM_SIZE), &TWindow::WMSize},
        {Message(WM_MOVE), &TWindow::WMMove},
    });
    return table;
}

void TWindow::GetWindowClass(WindowClass&) {}

// Create calls GetWindowClass only while this name is unregistered, so a subclass that overrides
// GetWindowClass needs a name of its own; otherwise it gets the record that was registered first.
std::string TWindow::GetClassName() { return WindowClass{}.Name; }

bool TWindow::Create()
{
    if (HWindow)
        return true;
    // The child's widget is built on the parent's, so parents must be created first.
    if (IsChild() && !Parent->HWindow)
        return false;

    const std::string className = GetClassName();
    if (!GetClassInfo(className)) {
        WindowClass windowClass;
        windowClass.Name = className;
        GetWindowClass(windowClass);
        // GetWindowClass may have changed Name. It is set back so that the lookup below, whose
        // result is dereferenced untested, finds the record under className.
        windowClass.Name = className;
        RegisterClass(windowClass);
    }
    const WindowClass windowClass = *GetClassInfo(className);

    auto* native = new NativeWindow(*this, windowClass, IsChild() ? Parent->HWindow : nullptr);
    // Set before any message goes out, because responses and the methods they call work through
    // HWindow.
    HWindow = native;
    style_ = Attr.Style;
    QWidget* frame = native->Frame();
    if (IsChild()) {
        native->setGeometry(Attr.X, Attr.Y, std::max(0, Attr.W), std::max(0, Attr.H));
    } else {
        frame->setWindowTitle(QString::fromStdString(Title));
        // CW_USEDEFAULT gives 400 by 300; other sizes are raised to at least 1, so a width of 0
        // becomes 1.
        const int width = Attr.W == CW_USEDEFAULT ? kDefaultWidth : std::max(1, Attr.W);
        const int height = Attr.H == CW_USEDEFAULT ? kDefaultHeight : std::max(1, Attr.H);
        frame->resize(width, height);
        // Both coordinates must be given: X = 50 with Y = CW_USEDEFAULT leaves the placing to the
        // system.
        if (Attr.X != CW_USEDEFAULT && Attr.Y != CW_USEDEFAULT)
            frame->move(Attr.X, Attr.Y);
        placedOrigin_ = Point{frame->x(), frame->y()};
        if (!windowClass.IconName.empty()) {
            const Icon icon = LoadIcon(windowClass.IconName);
            // Every size of the icon is converted for the window system when
            // it is set: that waits until the window's picture is shown.
            if (!icon.IsNull())
                AfterFirstPicture([frame = QPointer<QWidget>(frame), icon] {
                    if (frame)
                        frame->setWindowIcon(icon.Native());
                });
        }
        if (!windowClass.MenuName.empty())
            AssignMenu(windowClass.MenuName);
        native->SettleLayout();
    }
    native->StartMessages();

    // Responses may destroy this window, or destroy it and create another. The QPointer turns null
    // when the widget is deleted, and comparing HWindow with native catches a window that was
    // detached or replaced.
    QPointer<NativeWindow> alive(native);
    // While this is set, ApplyStyleVisibility does nothing, so a SetStyle call in a WM_CREATE
    // response only records the bits. They take effect at the ApplyStyleVisibility call below.
    creating_ = true;
    TMessage create{WM_CREATE, 0, 0, 0};
    HandleMessage(create);
    if (!alive || HWindow != native)
        return false; // the response destroyed the window
    creating_ = false;
    if (create.Result == -1) {
        Destroy();
        return false;
    }

    // A child that answers HTTRANSPARENT lets the mouse through to its
    // parent; the window is asked once, here.
    if (IsChild()) {
        // The centre stands for the whole child. DefWndProc answers HTCLIENT, so a child takes the
        // mouse unless its class answers otherwise.
        const QPoint centre = native->mapToGlobal(native->rect().center());
        TMessage hitTest{WM_NCHITTEST, 0, MakeLParam(centre.x(), centre.y()), 0};
        HandleMessage(hitTest);
        if (!alive)
            return false;
        native->SetMouseTransparent(hitTest.Result == HTTRANSPARENT);
    }

    // Size and position are reported before the window is shown, so responses can arrange its
    // contents first.
    native->ReportSize();
    if (alive)
        native->ReportMove();
    if (!alive || HWindow != native)
        return false;
    ApplyStyleVisibility();
    InvalidateRect(true);
    return alive && HWindow == native;
}

// WM_DESTROY goes out while HWindow and the children's windows still exist, so a response can use
// them. The parent hears it before its children do. A second call after completion returns at
// once.
void TWindow::Destroy()
{
    if (!HWindow)
        return;
    NativeWindow* native = HWindow;
    TMessage destroy{WM_DESTROY, 0, 0, 0};
    HandleMessage(destroy);
    // The loop walks a copy, so a response that changes children_ does not upset the iteration; a
    // copied pointer must still be valid when its turn comes.
    for (TWindow* child : std::vector<TWindow*>(children_))
        child->Destroy();
    native->Detach();
    HWindow = nullptr;
    creating_ = false;
    if (TApplication* application = TApplication::Current(); application && application->MainWindow == this)
        PostQuitMessage(0);
}

bool TWindow::CanClose() { return true; }

// If CanClose refuses, nothing has changed yet. WM_CLOSE's default handling calls Destroy
// directly, without asking CanClose or deleting the object.
void TWindow::CloseWindow()
{
    if (!CanClose())
        return;
    Destroy();
    delete this;
}

void TWindow::Paint(DrawingSurface&, bool, Rect&) {}

std::intptr_t TWindow::HandleMessage(TMessage& msg)
{
    if (!DispatchResponse(msg))
        DefWndProc(msg);
    // The message belongs to the caller, so reading its result does not touch the window, which a
    // response may have deleted.
    return msg.Result;
}

void TWindow::DefWndProc(TMessage& msg)
{
    switch (msg.Message) {
    case WM_CLOSE:
        msg.Result = 0;
        Destroy();
        return;
    case WM_NCHITTEST:
        msg.Result = HTCLIENT;
        return;
    case WM_SYSCOMMAND:
        msg.Result = 0;
        // The low four bits of a WM_SYSCOMMAND wParam are reserved for the system, so they are
        // masked off before comparing: 0xF063 becomes 0xF060.
        switch (msg.WParam & 0xFFF0) {
        case SC_RESTORE: ShowWindow(SW_RESTORE); return;
        case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); return;
        case SC_MAXIMIZE: ShowWindow(SW_SHOWMAXIMIZED); return;
        // Goes out as a message rather than a Destroy call, so that a class's own WM_CLOSE
        // response is heard first.
        case SC_CLOSE: SendMessage(HWindow, WM_CLOSE, 0, 0); return;
        default: return;
        }
    default:
        msg.Result = 0;
        return;
    }
}

void TWindow::WMPaint(TMessage&)
{
    if (!HWindow)
        return;
    if (HWindow->PaintErases())
        HWindow->EraseImage();
    DrawingSurface dc(HWindow->Image());
    // A band's paint draws only its rows, as the window system clips a
    // paint to what it was asked to draw again.
    Rect paintRect = HWindow->PaintArea();
    // Declared outside the branch so that the clip lasts until Paint has returned.
    Selection clip;
    if (paintRect != GetClientRect()) {
        // The paint area is in logical units but the clip is in device pixels. At a ratio of 1.5,
        // logical row 3 starts at 4.5, so rows need converting to whole device rows.
        const DeviceRows rows =
            DeviceRowsCovering(paintRect.top, paintRect.bottom, dc.SelectedBitmap().DevicePixelRatio());
        const Rect device{0, rows.top, dc.SelectedBitmap().Width(), rows.bottom};
        clip = dc.ClipTo(std::span(&device, 1));
    }
    Paint(dc, HWindow->PaintErases(), paintRect);
}

void TWindow::WMSize(TMessage& msg)
{
    // A maximised or minimised size is skipped, so Attr keeps the last normal one.
    if (msg.WParam != SIZE_RESTORED || IsIconic() || IsZoomed())
        return;
    // The message carries the client size, but Attr holds the frame's for a top-level window, so
    // the window rectangle is read instead.
    const Rect window = GetWindowRect();
    Attr.W = window.Width();
    Attr.H = window.Height();
}

void TWindow::WMMove(TMessage&)
{
    if (!HWindow || IsIconic() || IsZoomed())
        return;
    // GetWindowRect answers in screen coordinates, while a child's Attr is relative to its parent.
    if (IsChild()) {
        Attr.X = HWindow->x();
        Attr.Y = HWindow->y();
    } else {
        const Rect window = GetWindowRect();
        Attr.X = window.left;
        Attr.Y = window.top;
    }
}

// Qt's isVisible would also be false when an ancestor is hidden; isHidden looks at this widget's
// own state.
bool TWindow::IsWindowVisible() const { return HWindow && !HWindow->Frame()->isHidden(); }

bool TWindow::ShowWindow(int command)
{
    if (!HWindow)
        return false;
    const bool wasVisible = IsWindowVisible();
    QWidget* frame = HWindow->Frame();
    if (command == SW_HIDE) {
        frame->hide();
        return wasVisible;
    }
    if (!IsChild()) {
        switch (command) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE: frame->showMinimized(); break;
        case SW_SHOWMAXIMIZED: frame->showMaximized(); break;
        case SW_SHOWNORMAL:
        case SW_RESTORE: frame->showNormal(); break;
        default: frame->show(); break;
        }
    } else {
        // Children have no minimised or maximised state, so every command but SW_HIDE simply shows
        // them.
        frame->show();
    }
    return wasVisible;
}

void TWindow::ApplyStyleVisibility()
{
    if (!HWindow || creating_)
        return;
    QWidget* frame = HWindow->Frame();
    if (!(style_ & WS_VISIBLE)) {
        frame->hide();
        return;
    }
    // A window already on show keeps its state, so the maximise and minimise bits count only when
    // it goes from hidden to shown.
    if (!frame->isHidden())
        return;
    if (!IsChild() && (style_ & WS_MAXIMIZE))
        frame->showMaximized();
    else if (!IsChild() && (style_ & WS_MINIMIZE))
        frame->showMinimized();
    else
        frame->show();
}

std::uint32_t TWindow::GetStyle() const
{
    if (!HWindow)
        return Attr.Style;
    // The stored state bits may be out of date, since ShowWindow does not update style_. With
    // WS_CHILD | WS_VISIBLE stored, a child hidden by ShowWindow reports WS_CHILD alone.
    std::uint32_t style = style_ & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    if (IsWindowVisible() || (creating_ && (style_ & WS_VISIBLE)))
        style |= WS_VISIBLE;
    if (IsZoomed())
        style |= WS_MAXIMIZE;
    if (IsIconic())
        style |= WS_MINIMIZE;
    return style;
}

void TWindow::SetStyle(std::uint32_t style)
{
    // Create later copies Attr.Style into style_.
    if (!HWindow) {
        Attr.Style = style;
        return;
    }
    style_ = style;
    ApplyStyleVisibility();
}

void TWindow::InvalidateRect(bool erase)
{
    if (HWindow)
        HWindow->Invalidate(erase);
}

void TWindow::UpdateWindow()
{
    if (HWindow)
        HWindow->PaintNow();
}

Rect TWindow::GetClientRect() const
{
    if (!HWindow)
        return {};
    return {0, 0, HWindow->width(), HWindow->height()};
}

Rect TWindow::GetWindowRect() const
{
    if (!HWindow)
        return {};
    if (IsChild()) {
        const QPoint origin = HWindow->mapToGlobal(QPoint(0, 0));
        // Right and bottom are exclusive: an origin of 100 and a width of 400 give a right edge of
        // 500.
        return {origin.x(), origin.y(), origin.x() + HWindow->width(), origin.y() + HWindow->height()};
    }
    const QWidget* frame = HWindow->Frame();
    const QPoint origin = CanPlaceTopLevelWindows() ? frame->pos() : QPoint(placedOrigin_.x, placedOrigin_.y);
    return {origin.x(), origin.y(), origin.x() + frame->width(), origin.y() + frame->height()};
}

void TWindow::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    if (!HWindow)
        return;
    QWidget* frame = HWindow->Frame();
    if (IsChild()) {
        frame->setGeometry(x, y, std::max(0, width), std::max(0, height));
    } else {
        frame->move(x, y);
        // Kept even where the move is ignored, because GetWindowRect then answers with this
        // origin.
        placedOrigin_ = Point{x, y};
        frame->resize(std::max(1, width), std::max(1, height));
        HWindow->SettleLayout();
    }
    if (repaint)
        HWindow->update();
}

void TWindow::PlaceOnTop(int x, int y, int width, int height, bool show)
{
    if (!HWindow)
        return;
    MoveWindow(x, y, width, height, false);
    HWindow->Frame()->raise();
    if (show)
        HWindow->Frame()->show();
}

bool TWindow::IsZoomed() const
{
    // Qt can hold both states for a maximised window that was then minimised. It counts as iconic
    // only, so GetStyle does not report both bits.
    return HWindow && !IsChild() && HWindow->Frame()->isMaximized() && !HWindow->Frame()->isMinimized();
}

bool TWindow::IsIconic() const { return HWindow && !IsChild() && HWindow->Frame()->isMinimized(); }

bool TWindow::SetTimer(unsigned id, unsigned milliseconds)
{
    if (!HWindow || timersFail)
        return false;
    return HWindow->SetTimer(id, milliseconds);
}

bool TWindow::KillTimer(unsigned id) { return HWindow && HWindow->KillTimer(id); }

std::unique_ptr<DrawingSurface> TWindow::GetDC()
{
    // Callers get a surface over an empty bitmap rather than a null pointer.
    if (!HWindow)
        return std::make_unique<DrawingSurface>(Bitmap{});
    // The widget repaints once control returns to the event loop, after the
    // caller has drawn.
    HWindow->ShowImageAgain();
    return std::make_unique<DrawingSurface>(HWindow->Image());
}

std::unique_ptr<DrawingSurface> TWindow::CreateCompatibleSurface() const
{
    return DrawingSurface::CreateMemorySurface(HWindow ? HWindow->devicePixelRatioF() : 1.0);
}

void TWindow::SetFocus()
{
    if (HWindow)
        HWindow->setFocus(Qt::OtherFocusReason);
}

// A dialog with an owner may have a menu, as IsChild is false for it. When the template cannot be
// built, the current menu stays.
bool TWindow::AssignMenu(const std::string& menuName)
{
    if (!HWindow || IsChild())
        return false;
    HMENU menu = BuildMenu(menuName);
    if (!menu)
        return false;
    ConnectMenu(menu, HWindow);
    HWindow->SetMenu(menu);
    return true;
}

HMENU TWindow::GetMenu() const { return HWindow ? HWindow->Menu() : nullptr; }

// The handle is checked for being live before it is dereferenced, so one kept after its window has
// gone gives null.
TWindow* TWindow::FromHandle(HWND window) { return NativeWindow::IsLive(window) ? window->Owner() : nullptr; }

bool IsWindow(HWND window) { return NativeWindow::IsLive(window); }

// The response runs later, so its result is not available to the caller; SendMessage returns it.
bool PostMessage(HWND window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (!IsWindow(window))
        return false;
    window->Post(TMessage{message, wParam, lParam, 0});
    return true;
}

std::intptr_t SendMessage(HWND window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    TWindow* owner = TWindow::FromHandle(window);
    if (!owner)
        return 0;
    TMessage msg{message, wParam, lParam, 0};
    owner->HandleMessage(msg);
    return msg.Result;
}

} // namespace ui
