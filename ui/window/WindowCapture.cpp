#include "ui/window/WindowCapture.h"

#include "ui/draw/PngFile.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ui {

namespace {

// One child window's part of the picture: where it lies in the top window's
// device pixels (clipped to its parents), its image and its background for
// what the image does not cover.
struct Layer {
    NativeWindow* window;
    QRect area;
    QPoint origin; // where the image's top-left pixel lands
    const QImage* image;
    std::uint32_t background;
};

int ToDevice(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// Collects the visible child windows in the order they are drawn (the order
// of Qt's child list is the stacking order, lowest first), each after its
// parent. Returns false when a child is not one of the framework's windows,
// whose picture only Qt can draw.
bool CollectLayers(NativeWindow& parent, QPoint parentOrigin, const QRect& clip, double ratio,
                   std::vector<Layer>& layers)
{
    for (QObject* object : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        auto* child = qobject_cast<NativeWindow*>(widget);
        if (!child)
            return false;
        const QPoint origin = parentOrigin + QPoint(ToDevice(child->x(), ratio), ToDevice(child->y(), ratio));
        const QRect area = QRect(origin, QSize(ToDevice(child->width(), ratio), ToDevice(child->height(), ratio)))
                               .intersected(clip);
        if (area.isEmpty())
            continue;
        const Bitmap& image = child->Image();
        if (image.IsNull() || image.DevicePixelRatio() != ratio)
            return false;
        const Colour back = child->Class().Background;
        layers.push_back(Layer{child, area, origin, &image.Image(), qRgb(back.red, back.green, back.blue)});
        if (!CollectLayers(*child, origin, area, ratio, layers))
            return false;
    }
    return true;
}

bool IsPngName(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).suffix().compare("png", Qt::CaseInsensitive) == 0;
}

// A PNG goes through libpng row by row; any other format the name's suffix
// asks for goes through Qt's writer, which needs the whole picture at once.
std::string WritePicture(int width, int height, const PngRowSource& rows, const std::string& path)
{
    if (IsPngName(path))
        return WritePng(width, height, rows, path);
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return "not enough memory for the picture";
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), rows(y), static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    QImageWriter writer(QString::fromStdString(path));
    if (!writer.write(picture))
        return writer.errorString().toStdString();
    return {};
}

// What Qt draws for the window, the children included, when the retained
// images cannot simply be laid over each other.
std::string SaveByQt(NativeWindow& window, const std::string& path)
{
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return WritePicture(
        image.width(), image.height(),
        [&image](int y) { return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)); }, path);
}

// A window drawn in bands is drawn about this many bytes of rows at a time.
// Measured with the render tool from 1920x1080 to 7680x4320: bands of 4 MiB
// take the time of a picture painted whole, bands of 1 or 2 MiB up to a
// seventh longer for 1 to 3 MiB less at the peak.
constexpr std::size_t kBandBytes = std::size_t{4} << 20;

} // namespace

std::string SaveClientArea(const TWindow& window, const std::string& path)
{
    if (!IsWindow(window.HWindow))
        return "the window does not exist";
    NativeWindow& native = *window.HWindow;
    const Bitmap& bitmap = native.Image();
    const double ratio = bitmap.DevicePixelRatio();
    const QImage& image = bitmap.Image();
    const QSize size(ToDevice(native.width(), ratio), ToDevice(native.height(), ratio));
    std::vector<Layer> layers;
    if (bitmap.IsNull() || image.format() != QImage::Format_RGB32 || image.size() != size ||
        !CollectLayers(native, QPoint(0, 0), QRect(QPoint(0, 0), size), ratio, layers)) {
        if (native.DrawnInBands())
            native.PaintBand(0, bitmap.Height());
        return SaveByQt(native, path);
    }

    // A window drawn in bands draws each band as its first row is asked for,
    // and gives the memory of the band before back: the rows of one band are
    // all that the picture holds at once.
    const int bandRows = static_cast<int>(std::max<std::size_t>(
        1, kBandBytes / (static_cast<std::size_t>(std::max(1, size.width())) * sizeof(std::uint32_t))));
    int bandTop = 0;
    int bandEnd = 0;
    const auto drawBandFrom = [&](int y) {
        if (bandEnd > bandTop)
            bitmap.GiveBackRows(bandTop, bandEnd);
        bandTop = y;
        bandEnd = std::min(size.height(), y + bandRows);
        native.PaintBand(bandTop, bandEnd);
        // What the paint set going, such as the child windows' paints, runs
        // before the band is read, as it would after a paint of the whole.
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents();
        // A child's paint may have given it another image.
        std::vector<Layer> now;
        if (CollectLayers(native, QPoint(0, 0), QRect(QPoint(0, 0), size), ratio, now))
            layers = std::move(now);
    };

    // A row with no child window on it is the retained image's own row;
    // others are put together in one row of their own.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(size.width()));
    const auto rowAt = [&](int y) -> const std::uint32_t* {
        if (native.DrawnInBands() && y >= bandEnd)
            drawBandFrom(y);
        const auto* own = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        bool copied = false;
        for (const Layer& layer : layers) {
            if (y < layer.area.top() || y > layer.area.bottom())
                continue;
            if (!copied) {
                std::memcpy(row.data(), own, row.size() * sizeof(std::uint32_t));
                copied = true;
            }
            std::uint32_t* out = row.data() + layer.area.left();
            const int width = layer.area.width();
            std::fill(out, out + width, layer.background);
            const int imageY = y - layer.origin.y();
            if (imageY >= layer.image->height())
                continue;
            const int skip = layer.area.left() - layer.origin.x();
            const int count = std::min(width, layer.image->width() - skip);
            if (count > 0)
                std::memcpy(out, reinterpret_cast<const std::uint32_t*>(layer.image->constScanLine(imageY)) + skip,
                            static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        }
        return copied ? row.data() : own;
    };
    return WritePicture(size.width(), size.height(), rowAt, path);
}

void DrawWindowsOffScreen() { NativeWindow::SetOffScreen(true); }

void DrawWindowsOffScreenInBands()
{
    NativeWindow::SetOffScreen(true);
    NativeWindow::SetDrawnInBands(true);
}

} // namespace ui
