#include "ui/draw/TextAdvance.h"

#include <QCache>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace ui {

namespace {

// Enough for every text the program measures over and over; a text seen once
// (a dialog's) pushes out the least recently used.
constexpr qsizetype kCachedTexts = 512;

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
    // in runs of the same font.
    static QFont lastFont;
    static double lastDpi = -1;
    static QString fontKey;
    if (dpi != lastDpi || !(font == lastFont)) {
        lastFont = font;
        lastDpi = dpi;
        fontKey = font.key() + QChar(u'\x1f') + QString::number(dpi) + QChar(u'\x1f');
    }
    const QString key = fontKey + text;

    static QCache<QString, int> widths(kCachedTexts);
    if (const int* width = widths.object(key))
        return *width;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(key, new int(width));
    return width;
}

} // namespace ui
