// Drawing an off-screen window a band of rows at a time, for saving a
// picture larger than the memory a whole frame would take.
#include "ui/window/NativeWindow.h"

#include "ui/window/Messages.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

bool g_inBands = false;

} // namespace

void NativeWindow::SetDrawnInBands(bool inBands) { g_inBands = inBands; }

bool NativeWindow::DrawsNewWindowsInBands() { return g_inBands; }

void NativeWindow::PaintBand(int top, int bottom)
{
    const Bitmap& image = Image();
    if (image.IsNull() || !inBands_)
        return;
    top = std::clamp(top, 0, image.Height());
    bottom = std::clamp(bottom, top, image.Height());
    if (top == bottom)
        return;
    const double ratio = image.DevicePixelRatio();
    const int first = static_cast<int>(std::floor(top / ratio));
    const int end = static_cast<int>(std::ceil(bottom / ratio));
    paintPending_ = false;
    paintErases_ = true;
    paintBand_ = Rect{0, first, width(), end};
    QPointer<NativeWindow> self(this);
    Send(WM_PAINT, 0, 0);
    if (!self)
        return;
    paintBand_.reset();
    paintErases_ = false;
}

Rect NativeWindow::PaintArea() const { return paintBand_.value_or(Rect{0, 0, width(), height()}); }

void NativeWindow::EraseBand()
{
    // A band's paint erases the device rows that its logical rows cover.
    QImage& pixels = image_.Image();
    const DeviceRows rows = DeviceRowsCovering(paintBand_->top, paintBand_->bottom, image_.DevicePixelRatio());
    const Colour back = class_.Background;
    const QRgb background = qRgb(back.red, back.green, back.blue);
    for (int y = std::max(0, rows.top); y < std::min(pixels.height(), rows.bottom); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        std::fill(row, row + pixels.width(), background);
    }
}

} // namespace ui
