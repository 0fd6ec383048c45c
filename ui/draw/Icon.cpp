#include "ui/draw/Icon.h"

#include <QFile>
#include <QIcon>
#include <QString>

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
    auto icon = std::make_shared<QIcon>();
    for (int size : kIconSizes) {
        const QString path = QStringLiteral(":/ICON/%1_%2.png").arg(QString::fromStdString(name)).arg(size);
        if (QFile::exists(path))
            icon->addFile(path, QSize(size, size));
    }
    if (!icon->isNull())
        result.icon_ = std::move(icon);
    return result;
}

} // namespace ui
