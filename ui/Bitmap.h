#pragma once

#include "ui/Colour.h"

#include <memory>

class QImage;

namespace ui {

// An off-screen bitmap: an RGB32 image at device pixels. Copies share the
// same pixels (it is a handle). A null bitmap is what a failed creation gives.
class Bitmap {
public:
    Bitmap() = default;

    // Width and height in logical pixels; the image holds width × ratio by
    // height × ratio device pixels. Null when the memory cannot be had.
    static Bitmap Create(int width, int height, double devicePixelRatio = 1.0);

    bool IsNull() const { return !image_; }
    int Width() const;   // device pixels
    int Height() const;  // device pixels
    double DevicePixelRatio() const;
    Colour PixelAt(int x, int y) const; // device pixels; black outside

    // For the framework's own use (drawing, showing, saving).
    QImage& Image() const { return *image_; }
    bool SharesPixelsWith(const Bitmap& other) const { return image_ == other.image_; }

private:
    std::shared_ptr<QImage> image_;
};

// Makes every later Bitmap::Create fail (or work again), so tests can drive
// the paths that run when memory is short.
void SimulateBitmapFailure(bool fail);

} // namespace ui
