/*
 * Answers from a test's override if one is set, otherwise from Qt's platform name.
 */
#include "ui/window/WindowPlacement.h"

#include <QGuiApplication>

#include <optional>

namespace ui {

namespace {

// Empty means no override; a held false still counts as one.
std::optional<bool> g_testingPlacement;

} // namespace

bool CanPlaceTopLevelWindows()
{
    if (g_testingPlacement)
        return *g_testingPlacement;
    // Matching the prefix also covers plugin names such as "wayland-egl".
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetTopLevelPlacementForTesting(bool canPlace) { g_testingPlacement = canPlace; }

void ResetTopLevelPlacementForTesting() { g_testingPlacement.reset(); }

} // namespace ui
