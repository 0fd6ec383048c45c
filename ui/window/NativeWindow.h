#pragma once

#include "ui/draw/Bitmap.h"
#include "ui/draw/Geometry.h"
#include "ui/window/Message.h"
#include "ui/window/WindowClass.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <map>
#include <optional>
#include <span>
#include <vector>

class QBackingStore;
class QTimer;
class QVBoxLayout;

namespace ui {

class TWindow;

// The widget behind a window object, private to ui/. It is the window's
// client area: it holds the retained image and shows it, keeps the window's
// timers and pending paint, and turns Qt's events into messages to its owner.
//
// A top-level window in a plain frame that is on the screen keeps no image
// of its own: its retained image is its part of the frame's backing store,
// the buffer Qt shows the window from, which keeps its pixels between paints.
// A paint then draws straight into what the screen is sent, and only the area
// it changed is sent again. A hidden or off-screen window, a child, a dialog
// and a window at a pixel ratio that is not whole keep an image of their own.
// A top-level window's client sits in a plain frame widget below the menu bar;
// the frame's close, move and state changes are watched here too. A child
// window's client is the window itself.
//
// When its owner destroys the window, the widget is detached (it sends
// nothing more, its handle stops being valid) and deleted later, since the
// destruction may happen inside one of its own event handlers.
class NativeWindow final : public QWidget {
    Q_OBJECT

public:
    // A top-level window (no parent) gets a plain frame, or the frame given
    // (a dialog's), which it then owns.
    NativeWindow(TWindow& owner, const WindowClass& windowClass, NativeWindow* parent, QWidget* frame = nullptr);
    ~NativeWindow() override;

    // Top-level windows made from now on are laid out and painted as usual
    // but never shown on a screen, so the window system keeps no picture of
    // them of its own (for saving a window's picture).
    static void SetOffScreen(bool offScreen);
    // Top-level windows made from now on, off the screen, are drawn a band
    // of rows at a time for saving their picture, and never whole: their
    // image takes memory only where a band is drawn, a scheduled paint does
    // not run, and PaintBand draws a band.
    static void SetDrawnInBands(bool inBands);

    // Whether the handle names a native window that has not been destroyed.
    static bool IsLive(const NativeWindow* window);

    TWindow* Owner() const { return owner_; }
    const WindowClass& Class() const { return class_; }
    bool IsTopLevel() const { return frame_ != this; }
    // The top-level frame, or the window itself for a child.
    QWidget* Frame() const { return frame_; }

    // Lays out a top-level window's frame now, so that the client area has
    // its size even while the frame is hidden (Qt lays out hidden widgets
    // only when they are shown).
    void SettleLayout();

    // Called when the owner has received WM_CREATE; only then do Qt's
    // events turn into messages.
    void StartMessages();
    void Detach();

    // Retained image and painting. The image follows the window's size when
    // it is asked for, keeping what it held.
    const Bitmap& Image();
    void Invalidate(bool erase);
    bool PaintPending() const { return paintPending_; }
    // Runs the pending paint. When the paint would go to the backing store
    // but Qt has not yet made it for the window's size (a window just shown),
    // the scheduled paint waits for Qt's first paint of the window instead
    // (waitForScreen), so that no image of its own is made only to be
    // copied there.
    void PaintNow(bool waitForScreen = false);
    // Whether the retained image is the window's part of the backing store.
    bool DrawsOnScreen() const { return onScreen_; }
    // What was drawn into the retained image outside a paint is shown once
    // control returns to the event loop.
    void ShowImageAgain();
    // Whether the paint now running was asked to erase.
    bool PaintErases() const { return paintErases_; }
    void EraseImage();
    // For a window drawn in bands: erases device rows top to bottom of the
    // image and sends WM_PAINT for the client area's logical rows that hold
    // them, which the paint then draws whole there (PaintArea).
    bool DrawnInBands() const { return inBands_; }
    void PaintBand(int top, int bottom);
    // The part of the client area, in logical pixels, that the paint now
    // running must draw; the whole client area outside a band's paint.
    Rect PaintArea() const;

    // Mouse input that the window lets through to its parent.
    void SetMouseTransparent(bool transparent);

    bool SetTimer(unsigned id, unsigned milliseconds);
    bool KillTimer(unsigned id);

    // The menu bar shows the popups of the given menu (null removes the bar).
    void SetMenu(QMenu* menu);
    QMenu* Menu() const { return menu_; }

    unsigned SizeType() const;
    // Sends WM_SIZE / WM_MOVE when the size, its kind or the place changed
    // since the last one.
    void ReportSize();
    void ReportMove();

    // Posts a message to this window's queue.
    void Post(const TMessage& msg);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::intptr_t Send(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void ResizeImage();
    void ScheduleSizeReport();
    // Sends WM_PAINT to the owner; the area of the widget it changed, the
    // whole widget when it did not say. Null when the widget went meanwhile.
    std::optional<QRegion> RunPaint();
    // Whether a top-level window made now off the screen is drawn in bands,
    // and the erasing of the band now painted.
    static bool DrawsNewWindowsInBands();
    void EraseBand();
    // Whether the window draws into its frame's backing store once shown: a
    // top-level window in a plain frame at a whole pixel ratio. At any other
    // ratio the store's device pixels do not meet the window's logical ones
    // on whole pixels, and the window keeps an image of its own.
    bool DrawsIntoStore() const;
    // The backing store the window may draw into: such a window, shown, with
    // a store of the frame's size. Null otherwise.
    QBackingStore* ScreenStore() const;
    // Between the store's beginPaint and endPaint: makes the retained image
    // the window's part of the store's image, carrying over what the
    // window's own image held. False when the store's image is not one the
    // window can draw into.
    bool TakeStoreImage(QBackingStore& store);
    // Whether the store's image is still the one the retained image was
    // taken from, and the window still at the place it was taken at.
    bool StoreBufferKept() const;
    bool StoreImageKept() const;
    // The area was drawn into the backing store: Qt sends it to the screen.
    void ShowDrawnArea(const QRegion& area);
    // Gives the retained image back to an image of the window's own, with
    // what the store held of it while the store still holds it.
    void LeaveStore();
    // The scheduled paint of a child window whose top-level window waits for
    // its first paint on the screen waits for that paint too: it is run
    // right after it, so that the window's own picture is shown first.
    bool HoldsChildPaint();
    void StopWaitingForScreen();

    TWindow* owner_;
    WindowClass class_;
    QWidget* frame_;
    QVBoxLayout* frameLayout_ = nullptr;
    QPointer<QMenuBar> menuBar_;
    QPointer<QMenu> menu_;
    Bitmap image_;
    bool plainFrame_ = false; // a top-level window in a frame of its own making
    // The retained image is the window's part of the backing store's image,
    // whose pixels, size and place in the frame were these when it was taken.
    bool onScreen_ = false;
    const uchar* storeBits_ = nullptr;
    QSize storeSize_;
    QPoint storeOffset_;
    // What was drawn into the backing store that Qt has yet to paint: its
    // paint of that area leaves the pixels as they are.
    QRegion drawnAhead_;
    // The scheduled paint waits for Qt's first paint of the window, and the
    // child windows whose scheduled paints wait for it.
    bool waitsForScreen_ = false;
    std::vector<QPointer<NativeWindow>> heldChildren_;
    QSize imageSize_; // the window's size at its last resize, which the image follows when next asked for
    std::map<unsigned, QTimer*> timers_;
    bool messagesStarted_ = false;
    bool paintPending_ = false;
    bool inBands_ = false;
    std::optional<Rect> paintBand_; // while PaintBand runs: its logical rows
    bool eraseRequested_ = false;
    bool paintErases_ = false;
    bool mouseTransparent_ = false;
    bool sizeReported_ = false;
    bool sizeReportPosted_ = false;
    unsigned lastSizeType_ = 0;
    std::intptr_t lastSize_ = 0;
    bool moveReported_ = false;
    std::intptr_t lastMove_ = 0;
};

} // namespace ui
