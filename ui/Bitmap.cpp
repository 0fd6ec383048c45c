#include "ui/Bitmap.h"

#include <QImage>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace ui {

namespace {

bool g_simulateFailure = false;

// The largest side, in device pixels, that a bitmap may have. QImage refuses
// larger images anyway; checking first keeps the conversion to int defined.
constexpr double kMaxSide = 1 << 20;

// Large allocations all start at the same offset within a memory page, and a
// row copy from one such bitmap to another, whose rows then lie a whole
// number of pages apart, runs many times slower on common processors (the
// loads are mistaken for dependents of the stores). Each bitmap's pixels
// therefore start at one of several offsets a quarter page apart.
constexpr std::size_t kPage = 4096;
constexpr std::size_t kStagger = kPage / 4;
constexpr std::size_t kStaggerSteps = 4;

void FreePixels(void* block) { std::free(block); }

QImage StaggeredImage(int width, int height)
{
    static std::size_t next = 0;
    const std::size_t offset = (next++ % kStaggerSteps) * kStagger;
    const std::size_t bytesPerLine = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(height);
    void* block = std::malloc(bytes + kPage + offset);
    if (!block)
        return {};
    const auto aligned = (reinterpret_cast<std::uintptr_t>(block) + kPage - 1) & ~(std::uintptr_t{kPage} - 1);
    auto* pixels = reinterpret_cast<uchar*>(aligned + offset);
    QImage image(pixels, width, height, static_cast<qsizetype>(bytesPerLine), QImage::Format_RGB32, FreePixels,
                 block);
    if (image.isNull())
        std::free(block);
    return image;
}

} // namespace

void SimulateBitmapFailure(bool fail) { g_simulateFailure = fail; }

Bitmap Bitmap::Create(int width, int height, double devicePixelRatio)
{
    if (g_simulateFailure || width < 0 || height < 0)
        return {};
    if (!(devicePixelRatio > 0) || !std::isfinite(devicePixelRatio))
        devicePixelRatio = 1.0;
    // A zero-sized request (a minimised window) still gets a pixel, so that a
    // paint at that size is not mistaken for a shortage of memory.
    const double deviceWidth = std::ceil((width > 0 ? width : 1) * devicePixelRatio - 1e-9);
    const double deviceHeight = std::ceil((height > 0 ? height : 1) * devicePixelRatio - 1e-9);
    if (deviceWidth > kMaxSide || deviceHeight > kMaxSide)
        return {};

    auto image = std::make_shared<QImage>(StaggeredImage(static_cast<int>(deviceWidth), static_cast<int>(deviceHeight)));
    if (image->isNull())
        return {};
    image->setDevicePixelRatio(devicePixelRatio);
    image->fill(Qt::black);

    Bitmap bitmap;
    bitmap.image_ = std::move(image);
    return bitmap;
}

Bitmap Bitmap::TopRows(int rows) const
{
    if (!image_ || rows <= 0)
        return {};
    if (rows >= image_->height())
        return *this;
    QImage view(image_->bits(), image_->width(), rows, image_->bytesPerLine(), image_->format());
    view.setDevicePixelRatio(image_->devicePixelRatio());
    Bitmap bitmap;
    std::shared_ptr<QImage> owner = image_;
    bitmap.image_ = std::shared_ptr<QImage>(new QImage(std::move(view)), [owner](QImage* image) { delete image; });
    return bitmap;
}

int Bitmap::Width() const { return image_ ? image_->width() : 0; }

int Bitmap::Height() const { return image_ ? image_->height() : 0; }

double Bitmap::DevicePixelRatio() const { return image_ ? image_->devicePixelRatio() : 1.0; }

Colour Bitmap::PixelAt(int x, int y) const
{
    if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return kBlack;
    const QRgb pixel = image_->pixel(x, y);
    return RGB(static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
               static_cast<std::uint8_t>(qBlue(pixel)));
}

QImage& Bitmap::Image() const
{
    if (image_)
        return *image_;
    // Shared by all null bitmaps; it stays empty because nothing can paint
    // into or resize an image through a painter that refuses to begin.
    static QImage empty;
    return empty;
}

} // namespace ui
