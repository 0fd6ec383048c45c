#pragma once

#include <QFont>
#include <QString>

namespace ui {

// The advance width of a text in a font, in logical pixels, as QFontMetrics
// gives it. Shaping a text takes tens of microseconds, and the clocks and the
// map's labels measure the same few texts at every repaint, so the widths are
// kept, per font and screen resolution, in a small cache.
int TextAdvance(const QFont& font, const QString& text);

} // namespace ui
