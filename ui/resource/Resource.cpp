/*
 * Copies a compiled-in blob out of Qt's resource system into a shared, read-only Resource, so that
 * the bytes belong to the handle.
 */
#include "ui/resource/Resource.h"

#include <QFile>
#include <QString>

namespace ui {

ResourceHandle LoadResource(const std::string& name, const std::string& type)
{
    // Blobs are compiled in under ":/<type>/<name>".
    QFile file(QStringLiteral(":/%1/%2").arg(QString::fromStdString(type), QString::fromStdString(name)));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    return std::make_shared<const Resource>(bytes.toStdString());
}

} // namespace ui
