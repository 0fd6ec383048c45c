/*
 * Probes the resources for each size in a fixed list and decodes the files found, keeping nothing
 * between calls.
 */
#include "ui/draw/IconImages.h"

#include <QFile>
#include <QImageReader>
#include <QString>

namespace ui {

namespace {

// Keep ascending: IconReadAhead takes the last size found as the largest image and gives it a
// thread of its own.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString IconPath(const std::string& name, int size)
{
    return QStringLiteral(":/ICON/%1_%2.png").arg(QString::fromStdString(name)).arg(size);
}

} // namespace

std::vector<int> IconImageSizes(const std::string& name)
{
    std::vector<int> sizes;
    // Without this, an empty name would probe paths such as ":/ICON/_16.png".
    if (name.empty())
        return sizes;
    for (int size : kIconSizes)
        if (QFile::exists(IconPath(name, size)))
            sizes.push_back(size);
    return sizes;
}

QImage ReadIconImage(const std::string& name, int size)
{
    QImageReader reader(IconPath(name, size), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::vector<QImage> ReadIconImages(const std::string& name)
{
    std::vector<QImage> images;
    // A file that exists but fails to decode is skipped, so the result can be shorter than the
    // list of sizes.
    for (int size : IconImageSizes(name))
        if (QImage image = ReadIconImage(name, size); !image.isNull())
            images.push_back(std::move(image));
    return images;
}

} // namespace ui
