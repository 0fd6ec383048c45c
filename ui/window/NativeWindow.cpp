#include "ui/window/NativeWindow.h"

#include "ui/draw/ImageFill.h"
#include "ui/window/Accelerators.h"
#include "ui/window/Messages.h"
#include "ui/window/PaintRequest.h"
#include "ui/window/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace ui {

namespace {

bool g_offScreen = false;

std::unordered_set<const NativeWindow*>& LiveWindows()
{
    static std::unordered_set<const NativeWindow*> windows;
    return windows;
}

QColor ToQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

constexpr std::uintptr_t kLeftButtonDown = 0x0001; // MK_LBUTTON

std::intptr_t PositionLParam(const QPointF& position)
{
    return MakeLParam(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

} // namespace

NativeWindow::NativeWindow(TWindow& owner, const WindowClass& windowClass, NativeWindow* parent, QWidget* frame)
    : QWidget(parent), owner_(&owner), class_(windowClass), frame_(this)
{
    LiveWindows().insert(this);
    // The program ends when its main window is destroyed (WM_QUIT), never
    // because Qt saw the last window close.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    if (!parent) {
        plainFrame_ = !frame && !g_offScreen;
        frame_ = frame ? frame : new QWidget(nullptr);
        // An off-screen window is never painted by Qt either: its picture is
        // its retained images, and Qt's own copy of them would only take memory.
        if (g_offScreen) {
            inBands_ = DrawsNewWindowsInBands();
            frame_->setAttribute(Qt::WA_DontShowOnScreen);
            frame_->setUpdatesEnabled(false);
        }
        frameLayout_ = new QVBoxLayout(frame_);
        frameLayout_->setContentsMargins(0, 0, 0, 0);
        frameLayout_->setSpacing(0);
        frameLayout_->addWidget(this);
        frame_->installEventFilter(this);
    }
    // The retained image is made when it is first drawn or shown, at the
    // size the window has then: a window that is sized more than once before
    // it paints makes one image, not one per size.
    imageSize_ = size();
}

NativeWindow::~NativeWindow()
{
    LiveWindows().erase(this);
    // Qt may delete the widget before its owner destroys the window (when the
    // application is torn down first); the owner must then see no handle.
    if (owner_ && owner_->HWindow == this)
        owner_->HWindow = nullptr;
}

void NativeWindow::SetOffScreen(bool offScreen) { g_offScreen = offScreen; }

bool NativeWindow::IsLive(const NativeWindow* window)
{
    return window && LiveWindows().contains(window);
}

void NativeWindow::StartMessages() { messagesStarted_ = true; }

void NativeWindow::SettleLayout()
{
    if (frameLayout_)
        frameLayout_->activate();
}

void NativeWindow::Detach()
{
    if (!owner_)
        return;
    owner_ = nullptr;
    messagesStarted_ = false;
    LiveWindows().erase(this);
    for (auto& [id, timer] : timers_)
        delete timer;
    timers_.clear();
    if (menu_)
        delete menu_.data();
    if (IsTopLevel())
        frame_->removeEventFilter(this);
    StopWaitingForScreen();
    // The store goes with the frame.
    if (onScreen_)
        LeaveStore();
    frame_->hide();
    frame_->deleteLater();
}

std::intptr_t NativeWindow::Send(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (!owner_ || !messagesStarted_)
        return 0;
    TMessage msg{message, wParam, lParam, 0};
    owner_->HandleMessage(msg);
    return msg.Result;
}

void NativeWindow::Post(const TMessage& msg)
{
    // A queued call is a posted event of this widget: it keeps its place
    // among other posted events and disappears if the widget is deleted.
    QMetaObject::invokeMethod(
        this,
        [this, msg] {
            if (!owner_)
                return;
            TMessage copy = msg;
            owner_->HandleMessage(copy);
        },
        Qt::QueuedConnection);
}

// Retained image.

void NativeWindow::ResizeImage()
{
    if (onScreen_)
        return;
    const int width = std::max(1, this->width());
    const int height = std::max(1, this->height());
    const double ratio = devicePixelRatioF();
    // The image holds the window's logical size at the ratio, rounded up,
    // as Bitmap::Create makes it; at a ratio that is not whole, its size in
    // logical pixels is then a little larger than the window's.
    if (!image_.IsNull() && image_.DevicePixelRatio() == ratio &&
        image_.Width() == static_cast<int>(std::ceil(width * ratio - 1e-9)) &&
        image_.Height() == static_cast<int>(std::ceil(height * ratio - 1e-9)))
        return;
    // A window drawn in bands erases each band as it is drawn, and keeps
    // nothing of an image of another size.
    if (inBands_) {
        if (Bitmap next = Bitmap::CreateForBands(width, height, ratio); !next.IsNull())
            image_ = next;
        return;
    }
    Bitmap next = Bitmap::Create(width, height, ratio);
    // Without memory for a new image the old one stays: drawing still works
    // and the widget shows what fits.
    if (next.IsNull())
        return;
    FillImage(next.Image(), ToQColor(class_.Background));
    if (!image_.IsNull()) {
        QPainter painter(&next.Image());
        painter.drawImage(QPointF(0, 0), image_.Image());
    }
    image_ = next;
}

const Bitmap& NativeWindow::Image()
{
    if (onScreen_ && !StoreImageKept())
        LeaveStore();
    ResizeImage();
    return image_;
}

void NativeWindow::EraseImage()
{
    if (image_.IsNull())
        return;
    if (paintBand_)
        EraseBand();
    else
        FillImage(image_.Image(), ToQColor(class_.Background));
}

void NativeWindow::Invalidate(bool erase)
{
    eraseRequested_ = eraseRequested_ || erase;
    if (paintPending_)
        return;
    paintPending_ = true;
    PostPaintRequest(this);
}

std::optional<QRegion> NativeWindow::RunPaint()
{
    paintPending_ = false;
    StopWaitingForScreen();
    paintErases_ = eraseRequested_;
    eraseRequested_ = false;
    // An unchanged content key means the paint left the picture as it was,
    // as a clock whose face did not change does: the screen already shows
    // it. A paint that says where it drew is shown again only there.
    const std::int64_t before = image_.ContentKey();
    image_.ForgetWrittenArea();
    QPointer<NativeWindow> self(this);
    Send(WM_PAINT, 0, 0);
    if (!self)
        return std::nullopt;
    paintErases_ = false;
    if (!image_.IsNull() && image_.ContentKey() == before)
        return QRegion();
    const std::optional<std::vector<Rect>> written = image_.WrittenArea();
    if (!written)
        return QRegion(rect());
    // The widget counts in logical pixels: each rectangle is widened to the
    // logical pixels that hold it.
    const double ratio = image_.DevicePixelRatio();
    QRegion region;
    for (const Rect& area : *written)
        region += QRectF(area.left / ratio, area.top / ratio, area.Width() / ratio, area.Height() / ratio)
                      .toAlignedRect();
    return region & rect();
}

// Size and place.

unsigned NativeWindow::SizeType() const
{
    if (!IsTopLevel())
        return SIZE_RESTORED;
    if (frame_->isMinimized())
        return SIZE_MINIMIZED;
    if (frame_->isMaximized())
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

void NativeWindow::ReportSize()
{
    const unsigned type = SizeType();
    const std::intptr_t size = MakeLParam(width(), height());
    if (sizeReported_ && type == lastSizeType_ && size == lastSize_)
        return;
    sizeReported_ = true;
    lastSizeType_ = type;
    lastSize_ = size;
    Send(WM_SIZE, type, size);
}

void NativeWindow::ReportMove()
{
    // A top-level window reports where its client area is on the screen, a
    // child where it is in its parent's client area. The client area's offset
    // in the frame is added to the window rectangle's origin, which is the
    // frame's own place unless the window system keeps that from the program.
    QPoint origin = pos();
    if (IsTopLevel()) {
        origin = mapToGlobal(QPoint(0, 0)) - frame_->pos();
        if (owner_) {
            const Rect window = owner_->GetWindowRect();
            origin += QPoint(window.left, window.top);
        } else {
            origin += frame_->pos();
        }
    }
    const std::intptr_t place = MakeLParam(origin.x(), origin.y());
    if (moveReported_ && place == lastMove_)
        return;
    moveReported_ = true;
    lastMove_ = place;
    Send(WM_MOVE, 0, place);
}

void NativeWindow::resizeEvent(QResizeEvent*)
{
    const QSize before = imageSize_;
    imageSize_ = size();
    const bool widthChanged = std::max(1, before.width()) != std::max(1, width());
    const bool heightChanged = std::max(1, before.height()) != std::max(1, height());
    // Qt makes the store anew for the frame's new size: the picture is kept
    // in an image of the window's own, unless the paint to come erases it.
    const bool redraws = (widthChanged && (class_.Style & CS_HREDRAW)) || (heightChanged && (class_.Style & CS_VREDRAW));
    if (onScreen_) {
        if (redraws && messagesStarted_) {
            image_ = Bitmap();
            onScreen_ = false;
            drawnAhead_ = QRegion();
        } else {
            LeaveStore();
        }
    }
    if (!messagesStarted_)
        return;
    if (redraws)
        Invalidate(true);
    if (IsTopLevel())
        ScheduleSizeReport();
    else
        ReportSize();
}

// A desktop may tell of a top-level window's new state and its new size in
// either order; reporting once both have arrived gives one WM_SIZE with the
// right kind, so that a maximised size is never taken for a normal one.
void NativeWindow::ScheduleSizeReport()
{
    if (sizeReportPosted_)
        return;
    sizeReportPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            sizeReportPosted_ = false;
            if (messagesStarted_)
                ReportSize();
        },
        Qt::QueuedConnection);
}

void NativeWindow::moveEvent(QMoveEvent*)
{
    if (onScreen_)
        LeaveStore();
    if (!IsTopLevel() && messagesStarted_)
        ReportMove();
}

bool NativeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != frame_ || !owner_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Close:
        // Closing from the desktop asks the window; its default processing
        // destroys it.
        event->ignore();
        if (messagesStarted_)
            Send(WM_CLOSE, 0, 0);
        return true;
    case QEvent::WindowStateChange:
        if (messagesStarted_)
            ScheduleSizeReport();
        break;
    case QEvent::Hide:
        // A hidden window is not painted on the screen: its children paint
        // without it.
        StopWaitingForScreen();
        break;
    case QEvent::Move:
        if (messagesStarted_)
            ReportMove();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool NativeWindow::event(QEvent* event)
{
    if (event->type() == PaintRequestType()) {
        if (!HoldsChildPaint())
            PaintNow(true);
        return true;
    }
    return QWidget::event(event);
}

// Input.

void NativeWindow::SetMouseTransparent(bool transparent)
{
    mouseTransparent_ = transparent;
    setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

// A window that lets mouse input through ignores the events that still reach
// it (Qt's test tools and grabs deliver to a widget directly), so that Qt
// hands them on to the parent at the parent's coordinates.
void NativeWindow::mousePressEvent(QMouseEvent* event)
{
    if (mouseTransparent_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    Send(WM_LBUTTONDOWN, kLeftButtonDown, PositionLParam(event->position()));
}

void NativeWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (mouseTransparent_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    Send(WM_LBUTTONUP, 0, PositionLParam(event->position()));
}

void NativeWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (mouseTransparent_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Without CS_DBLCLKS the second click is an ordinary click.
    const unsigned message = (class_.Style & CS_DBLCLKS) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    Send(message, kLeftButtonDown, PositionLParam(event->position()));
}

void NativeWindow::keyPressEvent(QKeyEvent* event)
{
    const KeyStroke stroke = KeyStrokeOf(*event);
    QPointer<NativeWindow> self(this);
    if (stroke.virtualKey)
        Send(WM_KEYDOWN, stroke.virtualKey, 0);
    if (self && stroke.character)
        Send(WM_CHAR, stroke.character, 0);
}

void NativeWindow::focusInEvent(QFocusEvent*) { Send(WM_SETFOCUS, 0, 0); }

// Timers.

bool NativeWindow::SetTimer(unsigned id, unsigned milliseconds)
{
    if (!owner_)
        return false;
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { Send(WM_TIMER, id, 0); });
    }
    timer->start(static_cast<int>(std::min<unsigned>(milliseconds, INT32_MAX)));
    return true;
}

bool NativeWindow::KillTimer(unsigned id)
{
    const auto found = timers_.find(id);
    if (found == timers_.end())
        return false;
    delete found->second;
    timers_.erase(found);
    return true;
}

// Menu bar.

void NativeWindow::SetMenu(QMenu* menu)
{
    if (!IsTopLevel())
        return;
    if (menuBar_) {
        frameLayout_->setMenuBar(nullptr);
        delete menuBar_.data();
    }
    if (menu_ && menu_ != menu)
        delete menu_.data();
    menu_ = menu;
    if (!menu) {
        SettleLayout();
        return;
    }
    auto* bar = new QMenuBar(frame_);
    for (QAction* action : menu->actions())
        bar->addAction(action);
    frameLayout_->setMenuBar(bar);
    menuBar_ = bar;
    SettleLayout();
}

} // namespace ui
