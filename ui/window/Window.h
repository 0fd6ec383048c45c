#pragma once

// Room ui/window: the application object and its message loop, messages and
// response tables, windows and native windows, timers, menus, accelerators
// and message boxes. It may include its own headers, ui/draw, ui/resource and Qt.

#include "ui/draw/Geometry.h"
#include "ui/window/Menu.h"
#include "ui/window/Message.h"
#include "ui/window/Messages.h"
#include "ui/window/ResponseTable.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ui {

class DrawingSurface;
struct WindowClass;

// A window object. It is constructed first (with its creation attributes,
// title and parent) and made into a native window by Create. Qt's events
// arrive as messages, which HandleMessage sends through the class's response
// table and then to default processing (DefWndProc).
//
// Ownership. Window objects live on the heap. A parent owns its children: a
// child adds itself to its parent when it is constructed, and deleting the
// parent deletes the children. The application owns its main window.
// Destroy() ends the native window only (the object stays, with a null
// HWindow); CloseWindow() destroys the window and deletes the object, as the
// program's "close" does. Default processing of WM_CLOSE destroys the window.
// Destroying the application's main window posts WM_QUIT with code 0.
//
// Painting. Every created window keeps a retained image of its client area
// (an RGB32 bitmap at the screen's device pixels). A paint draws into that
// image and the widget only shows it. For a top-level window on the screen
// the image is the window's part of Qt's backing store, so a paint draws
// straight into what is sent to the screen; what lay under a child window
// there is the child's, and is drawn again when the child leaves it. InvalidateRect schedules one paint
// (invalidations before it runs are coalesced); the paint erases the image
// with the class background only when some invalidation asked for erasing.
// Hidden windows paint too, so a window drawn off the screen needs no showing.
// GetDC gives a surface over the same image at any time. A resize keeps the
// old pixels at the top left, fills the new area with the class background
// and, for CS_HREDRAW / CS_VREDRAW, invalidates the window with erasing.
//
// Geometry. A window without a parent is a top-level window: a frame with the
// menu bar, when a menu is assigned, above the client area. Its window
// rectangle is in screen coordinates: the frame's position and its size
// inside the decorations the desktop draws, so that a rectangle read and
// given back to MoveWindow puts the window exactly where it was. Where the
// window system does not let a program place its windows (Wayland), the
// position is the one the program last gave; the size is always the real
// one. A window with a parent is a frameless child in its parent's client
// area; its window rectangle is its client area in screen coordinates and
// the positions given to MoveWindow are in its parent's client coordinates.
//
// Messages from Qt. WM_SIZE: wParam SIZE_RESTORED, SIZE_MAXIMIZED or
// SIZE_MINIMIZED (a minimised window reports its last client size), lParam
// client width | height << 16. WM_MOVE: lParam the client area's origin, on
// the screen for a top-level window, in the parent's client area for a
// child. WM_LBUTTONDOWN, WM_LBUTTONUP and (with CS_DBLCLKS, otherwise a
// second WM_LBUTTONDOWN) WM_LBUTTONDBLCLK: lParam the client position.
// WM_KEYDOWN (wParam the virtual key) and WM_CHAR (the character) for keys
// that no accelerator took; WM_SETFOCUS; WM_CLOSE when the desktop closes
// the window; WM_TIMER; WM_PAINT. The desktop draws the caption and frame
// itself, so non-client messages such as WM_NCLBUTTONDBLCLK never arrive.
class TWindow : public TEventHandler {
public:
    // Creation attributes: style bits (WS_*) and the place and size of the
    // window (for a top-level window, of its frame). A top-level window
    // starts as WS_OVERLAPPEDWINDOW at CW_USEDEFAULT; a child as WS_CHILD |
    // WS_VISIBLE at 0, 0, 0, 0.
    struct Attributes {
        std::uint32_t Style = 0;
        int X = 0;
        int Y = 0;
        int W = 0;
        int H = 0;
    };

    TWindow(TWindow* parent, std::string title);
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    Attributes Attr;
    TWindow* Parent = nullptr;
    std::string Title;
    HWND HWindow = nullptr; // null until Create, and again after Destroy

    DECLARE_RESPONSE_TABLE()

    // The window-class step: fills in the class record the first window of
    // a class name registers (see WindowClass.h). The defaults are the
    // record's own.
    virtual void GetWindowClass(WindowClass& windowClass);
    virtual std::string GetClassName();

    // Makes the native window: registers the class if needed, builds the
    // widget, assigns the class menu, sends WM_CREATE (a response that sets
    // Result to -1 makes creation fail), asks WM_NCHITTEST once whether a
    // child lets mouse input through (HTTRANSPARENT), sends the first
    // WM_SIZE and WM_MOVE, shows the window when its style has WS_VISIBLE
    // and schedules its first paint.
    // False when the parent has no window yet or WM_CREATE refused.
    bool Create();
    // Ends the native window: sends WM_DESTROY, destroys the children's
    // windows, stops the timers; the object stays.
    void Destroy();
    // Whether the window may close; CloseWindow asks it first.
    virtual bool CanClose();
    // Destroys the window and deletes the object (when CanClose agrees).
    // Nothing may touch the object after this returns.
    void CloseWindow();

    // Called for WM_PAINT with a surface over the retained image, whether
    // the image was just erased, and the client rectangle.
    virtual void Paint(DrawingSurface& dc, bool erase, Rect& paintRect);

    // Sends the message through the response table at once and returns its
    // result. Default processing when no response answers.
    std::intptr_t HandleMessage(TMessage& msg);
    // The window system's own handling: WM_CLOSE destroys the window,
    // WM_NCHITTEST answers HTCLIENT, WM_SYSCOMMAND minimises, maximises,
    // restores or closes; everything else answers 0.
    virtual void DefWndProc(TMessage& msg);

    // SW_* commands; returns whether the window was visible before.
    bool ShowWindow(int command);
    void InvalidateRect(bool erase);
    // Runs a pending paint now (nothing when none is pending).
    void UpdateWindow();
    Rect GetClientRect() const;
    Rect GetWindowRect() const;
    // Places and sizes the window; repaint also shows the retained image at once.
    void MoveWindow(int x, int y, int width, int height, bool repaint);
    // Places and sizes the window at the top of its siblings and, with show,
    // shows it.
    void PlaceOnTop(int x, int y, int width, int height, bool show);
    bool IsZoomed() const;
    bool IsIconic() const;
    // A child lives in its parent's client area; a window without a parent,
    // or a popup (a dialog) with an owner, is a top-level window.
    bool IsChild() const { return Parent && !popup_; }
    // Whether the window itself is shown (its WS_VISIBLE), whatever its parent is.
    bool IsWindowVisible() const;

    // The window's current style (GWL_STYLE). WS_VISIBLE, WS_MAXIMIZE and
    // WS_MINIMIZE follow the window's state. Setting the style shows or hides
    // the window by WS_VISIBLE (during WM_CREATE: once creation ends) and
    // keeps the other bits. WS_CLIPCHILDREN is kept and reported only:
    // children are widgets above their parent's image, so a parent never
    // draws over them whatever the bit says. Maximising and minimising go
    // through ShowWindow, not through the style.
    std::uint32_t GetStyle() const;
    void SetStyle(std::uint32_t style);

    // Timers are per (window, id): WM_TIMER with the id in wParam every
    // interval until KillTimer. Setting an id again restarts it with the new
    // interval. False when the window has no native window (or timers are
    // made to fail for a test).
    bool SetTimer(unsigned id, unsigned milliseconds);
    bool KillTimer(unsigned id);

    // A surface over the retained image; what is drawn shows once control
    // returns to the event loop.
    std::unique_ptr<DrawingSurface> GetDC();
    // A memory surface whose bitmaps suit the window's screen, made without
    // the window's retained image: for pictures drawn ahead of its first paint.
    std::unique_ptr<DrawingSurface> CreateCompatibleSurface() const;
    void SetFocus();

    // Gives a top-level window a freshly built menu bar from the template of
    // that name; the previous menu is destroyed. False for an unknown name or
    // a child window.
    bool AssignMenu(const std::string& menuName);
    HMENU GetMenu() const;

    const std::vector<TWindow*>& Children() const { return children_; }
    // The window object behind a handle, or null.
    static TWindow* FromHandle(HWND window);

protected:
    // A top-level popup window owned by another window (a dialog): Parent is
    // its owner, which neither holds nor deletes it.
    struct PopupWindow {};
    TWindow(TWindow* owner, std::string title, PopupWindow);

    // The framework's responses; derived responses may call them first.
    void WMPaint(TMessage& msg); // erases if asked, then Paint
    void WMSize(TMessage& msg);  // keeps Attr.W and Attr.H for a normal window
    void WMMove(TMessage& msg);  // keeps Attr.X and Attr.Y for a normal window

private:
    friend class TDialog;
    void ApplyStyleVisibility();

    std::vector<TWindow*> children_;
    std::uint32_t style_ = 0;
    bool creating_ = false;
    // Where the program last put a top-level window, for a window system
    // that does not let it place one (see CanPlaceTopLevelWindows).
    Point placedOrigin_{};
    bool popup_ = false;
};

// Queues the message for the window; it is handled after what is queued
// before it. False when the handle is no live window.
bool PostMessage(HWND window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
// Handles the message now and returns its result (0 for no live window).
std::intptr_t SendMessage(HWND window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
bool IsWindow(HWND window);

// Makes every later SetTimer fail (or work again), for the program's "no
// timers" path.
void SimulateTimerFailure(bool fail);

} // namespace ui
