#include "ui/draw/IconImages.h"

#include <QFile>
#include <QImageReader>
#include <QString>

namespace ui {

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

std::vector<QImage> ReadIconImages(const std::string& name)
{
    std::vector<QImage> images;
    if (name.empty())
        return images;
    for (int size : kIconSizes) {
        const QString path = QStringLiteral(":/ICON/%1_%2.png").arg(QString::fromStdString(name)).arg(size);
        if (!QFile::exists(path))
            continue;
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull())
            images.push_back(std::move(image));
    }
    return images;
}

} // namespace ui
