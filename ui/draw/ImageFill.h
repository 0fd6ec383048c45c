#pragma once

#include <QColor>
#include <QImage>

namespace ui {

// Fills a whole image with one colour, as QImage::fill does, pixel for
// pixel. A large image is filled on a few threads at once: the first writes
// to a fresh buffer (a window's new backing store, shared with the window
// system) are page faults that cost far more than the writing itself, and
// the kernel takes them on several processors side by side.
void FillImage(QImage& image, const QColor& colour);

// From this size on an image is filled on several threads.
inline constexpr qsizetype kThreadedFillBytes = qsizetype{1} << 20;

} // namespace ui
