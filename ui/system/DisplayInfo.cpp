#include "ui/system/DisplayInfo.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace ui {

namespace {

// The largest count a signed 16-bit value holds; displays with more colours
// than that report it.
constexpr int kTrueColourCount = 32767;
// Displays up to this depth have a colour table of 2^depth entries.
constexpr int kLargestPaletteDepth = 8;

std::optional<int> g_testingCount;

} // namespace

int DisplayColourCount()
{
    if (g_testingCount)
        return *g_testingCount;
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen)
        return kTrueColourCount;
    const int depth = screen->depth();
    if (depth <= 0 || depth > kLargestPaletteDepth)
        return kTrueColourCount;
    return 1 << depth;
}

void SetDisplayColourCountForTesting(int count) { g_testingCount = count; }

void ResetDisplayColourCountForTesting() { g_testingCount.reset(); }

} // namespace ui
