#include "ui/draw/Icon.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include <map>
#include <string>

namespace ui {

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

QIcon& Icon::Native() const
{
    if (icon_)
        return *icon_;
    static QIcon empty;
    return empty;
}

Icon LoadIcon(const std::string& name)
{
    Icon result;
    if (name.empty())
        return result;
    // Reading an icon decodes every one of its images; the program asks for
    // its own icon for the application, its window and the clock band, so an
    // icon once read is kept for the rest of the run (and never destroyed:
    // its pixmaps must not outlive the application object).
    static auto& loaded = *new std::map<std::string, std::shared_ptr<QIcon>>;
    if (const auto found = loaded.find(name); found != loaded.end()) {
        result.icon_ = found->second;
        return result;
    }
    auto icon = std::make_shared<QIcon>();
    for (int size : kIconSizes) {
        const QString path = QStringLiteral(":/ICON/%1_%2.png").arg(QString::fromStdString(name)).arg(size);
        if (!QFile::exists(path))
            continue;
        // Read as PNG and nothing else: a reader left to detect the format
        // loads every image format plugin to ask each whether it reads PNG.
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon->addPixmap(QPixmap::fromImage(image));
    }
    if (!icon->isNull()) {
        loaded.emplace(name, icon);
        result.icon_ = std::move(icon);
    }
    return result;
}

} // namespace ui
