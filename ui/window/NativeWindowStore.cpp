// How a window is painted and shown: a top-level window in a plain frame
// on the screen draws straight into its part of the frame's backing store,
// the buffer Qt shows it from, and Qt sends only what it changed; any other
// window keeps an image of its own that its paint event shows. A window just
// shown paints once the store has its size, and its children after it.
#include "ui/window/NativeWindow.h"

#include "ui/draw/ImageFill.h"
#include "ui/window/AfterFirstPicture.h"
#include "ui/window/FreedMemory.h"
#include "ui/window/PaintRequest.h"
#include "ui/window/Window.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>
#include <utility>

namespace ui {

namespace {

QColor ToQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

} // namespace

bool NativeWindow::DrawsIntoStore() const
{
    const double ratio = devicePixelRatioF();
    return plainFrame_ && ratio == std::floor(ratio);
}

QBackingStore* NativeWindow::ScreenStore() const
{
    if (!DrawsIntoStore() || !frame_->isVisible() || !isVisible())
        return nullptr;
    QBackingStore* store = backingStore();
    if (!store || store->size().isEmpty() || store->size() != frame_->size())
        return nullptr;
    return store;
}

bool NativeWindow::StoreBufferKept() const
{
    if (!onScreen_ || !plainFrame_)
        return false;
    QBackingStore* store = backingStore();
    if (!store || store->size() != storeSize_)
        return false;
    const QPaintDevice* device = store->paintDevice();
    return device && device->devType() == QInternal::Image &&
           static_cast<const QImage*>(device)->constBits() == storeBits_;
}

bool NativeWindow::StoreImageKept() const
{
    const int scale = static_cast<int>(image_.DevicePixelRatio());
    return StoreBufferKept() && mapTo(frame_, QPoint(0, 0)) == storeOffset_ &&
           image_.Width() == std::max(1, width()) * scale && image_.Height() == std::max(1, height()) * scale;
}

bool NativeWindow::TakeStoreImage(QBackingStore& store)
{
    if (StoreImageKept())
        return true;
    QPaintDevice* device = store.paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto& buffer = *static_cast<QImage*>(device);
    const int scale = static_cast<int>(devicePixelRatioF());
    // An opaque window's store may be kept as premultiplied ARGB, whose
    // pixels are RGB32's words with the alpha full.
    const bool opaque = buffer.format() == QImage::Format_RGB32 ||
                        (buffer.format() == QImage::Format_ARGB32_Premultiplied &&
                         !frame_->testAttribute(Qt::WA_TranslucentBackground) &&
                         (!frame_->windowHandle() || frame_->windowHandle()->format().alphaBufferSize() <= 0));
    if (!opaque || buffer.devicePixelRatio() != scale)
        return false;
    const QPoint offset = mapTo(frame_, QPoint(0, 0));
    const QRect area(offset * scale, QSize(std::max(1, width()), std::max(1, height())) * scale);
    if (!buffer.rect().contains(area))
        return false;
    uchar* bits = buffer.bits() + static_cast<qsizetype>(area.top()) * buffer.bytesPerLine() +
                  static_cast<qsizetype>(area.left()) * 4;
    QImage view(bits, area.width(), area.height(), buffer.bytesPerLine(), QImage::Format_RGB32);
    view.setDevicePixelRatio(scale);
    Bitmap next = Bitmap::Over(std::move(view));
    if (next.IsNull())
        return false;
    // The window's own image, when it has one, holds what it showed; a view
    // of a store that Qt has since replaced holds nothing any more, and
    // starts as a new image does, unless the paint to come erases it anyway.
    const bool carried = !onScreen_ && !image_.IsNull();
    if (carried || !(paintPending_ && eraseRequested_))
        FillImage(next.Image(), ToQColor(class_.Background));
    if (carried) {
        QPainter painter(&next.Image());
        painter.drawImage(QPointF(0, 0), image_.Image());
    }
    image_ = next;
    onScreen_ = true;
    storeBits_ = buffer.constBits();
    storeSize_ = store.size();
    storeOffset_ = offset;
    return true;
}

void NativeWindow::ShowImageAgain()
{
    if (onScreen_)
        ShowDrawnArea(rect());
    else
        update();
}

void NativeWindow::ShowDrawnArea(const QRegion& area)
{
    if (area.isEmpty())
        return;
    drawnAhead_ += area;
    update(area);
}

void NativeWindow::PaintNow(bool waitForScreen)
{
    if (!paintPending_)
        return;
    // Such a window is drawn only by PaintBand.
    if (inBands_) {
        paintPending_ = false;
        eraseRequested_ = false;
        return;
    }
    if (QBackingStore* store = ScreenStore()) {
        const QRegion whole(QRect(mapTo(frame_, QPoint(0, 0)), size()));
        store->beginPaint(whole);
        if (TakeStoreImage(*store)) {
            const std::optional<QRegion> changed = RunPaint();
            store->endPaint();
            if (changed)
                ShowDrawnArea(*changed);
            return;
        }
        store->endPaint();
    } else if (waitForScreen && DrawsIntoStore() && frame_->isVisible() && !onScreen_) {
        // Qt paints a window that was just shown once its store has the
        // window's size; the paint runs then, into the store.
        waitsForScreen_ = true;
        update();
        return;
    }
    if (onScreen_)
        LeaveStore();
    if (const std::optional<QRegion> changed = RunPaint(); changed && !changed->isEmpty())
        update(*changed);
}

void NativeWindow::LeaveStore()
{
    // What the window showed stays in an image of its own, as long as the
    // store still holds it.
    Bitmap own;
    if (StoreBufferKept()) {
        const double ratio = image_.DevicePixelRatio();
        own = Bitmap::Create(static_cast<int>(image_.Width() / ratio), static_cast<int>(image_.Height() / ratio), ratio);
        if (!own.IsNull()) {
            QPainter painter(&own.Image());
            painter.drawImage(QPointF(0, 0), image_.Image());
        }
    }
    image_ = own;
    onScreen_ = false;
    storeBits_ = nullptr;
    drawnAhead_ = QRegion();
}

void NativeWindow::paintEvent(QPaintEvent* event)
{
    QBackingStore* store = ScreenStore();
    std::optional<QPainter> shower;
    if (store) {
        // A paint into something else than the store (a grab of the window)
        // is shown from the retained image as it is.
        shower.emplace(this);
        if (!shower->paintEngine() || shower->paintEngine()->paintDevice() != store->paintDevice())
            store = nullptr;
    }
    if (store) {
        shower.reset();
        const QRegion asked = event->region();
        const QRegion unknown = asked - drawnAhead_;
        drawnAhead_ -= asked;
        if (unknown.isEmpty())
            return;
        // Qt paints the window itself: a window just shown, or an area a
        // child window left. The store is being painted now, so the window's
        // paint may draw into it.
        const bool carried = !onScreen_ && !image_.IsNull();
        const bool kept = StoreImageKept();
        if (TakeStoreImage(*store)) {
            if (!carried && !paintPending_) {
                // Neither an image of the window's own nor the store holds
                // what belongs there (what lay there was a child window's,
                // or the store is new): it is drawn again whole.
                if (kept) {
                    QPainter painter(&image_.Image());
                    const int scale = static_cast<int>(image_.DevicePixelRatio());
                    for (const QRect& area : unknown)
                        painter.fillRect(QRect(area.topLeft() * scale, area.size() * scale),
                                         ToQColor(class_.Background));
                }
                paintPending_ = true;
            }
            if (paintPending_) {
                const std::optional<QRegion> changed = RunPaint();
                if (changed)
                    ShowDrawnArea(*changed - asked);
            } else {
                // The own image was carried over into the store; Qt shows
                // only what it asked for now, the rest is shown next.
                ShowDrawnArea(QRegion(rect()) - asked);
            }
            return;
        }
    }
    if (!shower)
        shower.emplace(this);
    QPainter& painter = *shower;
    const Bitmap& image = Image();
    if (image.IsNull()) {
        painter.fillRect(rect(), ToQColor(class_.Background));
        return;
    }
    const QImage& picture = image.Image();
    const QSizeF shown = picture.deviceIndependentSize();
    if (shown.width() < width() || shown.height() < height())
        painter.fillRect(rect(), ToQColor(class_.Background));
    const double ratio = picture.devicePixelRatio();
    if (ratio != std::floor(ratio)) {
        painter.drawImage(QPointF(0, 0), picture);
        return;
    }
    // Only what is to be shown again, in strips of a few dozen rows: Qt's
    // raster engine hands taller copies to a pool of threads, whose waking
    // and waiting take more processor time than the copy itself. (At a pixel
    // ratio that is not whole the strips would not meet on whole pixels.)
    constexpr int kStripRows = 64;
    const int scale = static_cast<int>(ratio);
    for (const QRect& area : event->region()) {
        const QRect source = QRect(area.topLeft() * scale, area.size() * scale).intersected(picture.rect());
        for (int top = source.top(); top <= source.bottom(); top += kStripRows) {
            const QRect strip(source.left(), top, source.width(), std::min(kStripRows, source.bottom() + 1 - top));
            painter.drawImage(QPointF(strip.left() / ratio, strip.top() / ratio), picture, strip);
        }
    }
}

bool NativeWindow::HoldsChildPaint()
{
    if (IsTopLevel() || !paintPending_)
        return false;
    NativeWindow* top = nullptr;
    for (QWidget* widget = parentWidget(); widget && !top; widget = widget->parentWidget())
        if (auto* native = qobject_cast<NativeWindow*>(widget); native && native->IsTopLevel())
            top = native;
    // The window waits for its first paint on the screen, or will as soon as
    // its own scheduled paint comes.
    if (!top || !top->frame_->isVisible() ||
        !(top->waitsForScreen_ || (top->paintPending_ && top->DrawsIntoStore() && !top->onScreen_ && !top->ScreenStore())))
        return false;
    top->heldChildren_.emplace_back(this);
    return true;
}

void NativeWindow::StopWaitingForScreen()
{
    if (waitsForScreen_ && onScreen_) {
        GiveBackFreedMemorySoon();
        FirstPictureDrawn();
    }
    waitsForScreen_ = false;
    // Each held child still has its paint pending, so no request of its own
    // is queued: one is queued for it now.
    for (const QPointer<NativeWindow>& child : std::exchange(heldChildren_, {}))
        if (child && child->paintPending_)
            PostPaintRequest(child);
}

} // namespace ui
