#include "ui/draw/TextAdvance.h"

#include <QCache>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>

namespace ui {

namespace {

// Enough for every text the program measures over and over; a text seen once
// (a dialog's) pushes out the least recently used.
constexpr qsizetype kCachedTexts = 512;
constexpr std::size_t kDescribedFonts = 4;

} // namespace

int TextAdvance(const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return 0;
    // A font's pixel size follows the screen's resolution, which the font's
    // description does not name.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
    // Describing a font takes longer than comparing two, and the texts come
    // in runs of a few fonts (a frame's labels, then its title, then the
    // labels again): the last few descriptions are kept.
    struct Described {
        QFont font;
        double dpi = -1;
        QString key;
    };
    static std::array<Described, kDescribedFonts> described;
    static std::size_t next = 0;
    auto known = std::find_if(described.begin(), described.end(),
                              [&](const Described& d) { return d.dpi == dpi && d.font == font; });
    if (known == described.end()) {
        known = described.begin() + static_cast<std::ptrdiff_t>(next);
        next = (next + 1) % described.size();
        *known = Described{font, dpi, font.key() + QChar(u'\x1f') + QString::number(dpi) + QChar(u'\x1f')};
    }
    const QString key = known->key + text;

    static QCache<QString, int> widths(kCachedTexts);
    if (const int* width = widths.object(key))
        return *width;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(key, new int(width));
    return width;
}

} // namespace ui
