#include "ui/draw/Icon.h"

#include "ui/draw/IconImages.h"
#include "ui/draw/IconReadAhead.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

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
    std::optional<std::vector<QImage>> images = TakeReadAheadImages(name);
    if (!images)
        images = ReadIconImages(name);
    auto icon = std::make_shared<QIcon>();
    for (const QImage& image : *images)
        icon->addPixmap(QPixmap::fromImage(image));
    if (!icon->isNull()) {
        loaded.emplace(name, icon);
        result.icon_ = std::move(icon);
    }
    return result;
}

} // namespace ui
