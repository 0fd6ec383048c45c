/*
 * Gives a span over a compiled-in resource: an uncompressed one is viewed where Qt holds it, a
 * compressed one through a process-wide cache filled under a lock.
 */
#include "ui/resource/MappedResource.h"

#include <QByteArray>
#include <QResource>
#include <QString>

#include <map>
#include <mutex>

namespace ui {

std::span<const std::uint8_t> MapResource(const std::string& name, const std::string& type)
{
    const QResource resource(QStringLiteral(":/%1/%2").arg(QString::fromStdString(type), QString::fromStdString(name)));
    if (!resource.isValid() || resource.data() == nullptr)
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return {reinterpret_cast<const std::uint8_t*>(resource.data()), static_cast<std::size_t>(resource.size())};

    static std::mutex mutex;
    static std::map<std::string, QByteArray> unpacked;
    const std::lock_guard lock(mutex);
    // Map nodes stay put when others are inserted, and a filled entry is not changed again, so
    // spans handed out earlier stay valid.
    QByteArray& bytes = unpacked[type + "/" + name];
    if (bytes.isEmpty())
        bytes = resource.uncompressedData();
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

} // namespace ui
