#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace ui {

// The images of the named icon resource, ":/ICON/<name>_<size>.png" for the
// sizes from 16 to 256 pixels that exist, smallest first, each read as PNG
// and nothing else (a reader left to detect the format loads every
// image-format plugin to ask each whether it reads PNG). Empty when there
// is none. It needs no application object and may run on any thread.
std::vector<QImage> ReadIconImages(const std::string& name);

// The sizes in pixels of the images that ReadIconImages reads, in its order.
std::vector<int> IconImageSizes(const std::string& name);

// The named icon's image of one size, read as ReadIconImages reads it; null
// when there is none.
QImage ReadIconImage(const std::string& name, int size);

} // namespace ui
