/*
 * Computes where the window goes, on a first start or from a saved placement. The functions just
 * turn rectangles into a new rectangle and move no window themselves. Sums run in 64 bits and are
 * narrowed by SaturateToInt at the end.
 */
#include "app/DesktopPlacement.h"

#include <algorithm>

namespace app {

namespace {
constexpr long long kMargin = 30;
}

ui::Rect FirstStartPlacement(const ui::Rect& primaryScreen, ui::Size frame, int clockStripHeight,
                             double mapProportion)
{
    const long long width = primaryScreen.Width() / 2;
    // A frame wider than half the screen would make this negative, so at least one pixel is kept.
    const long long clientWidth = std::max<long long>(width - frame.cx, 1);
    const long long height =
        static_cast<long long>(clientWidth * mapProportion + 0.5) + clockStripHeight + frame.cy;
    // On a 1920 by 1080 screen with no frame or strip and a proportion of 0.5, the result is 960
    // by 480 at 480, 300.
    const long long left = primaryScreen.left + (primaryScreen.Width() - width) / 2;
    const long long top = primaryScreen.top + (primaryScreen.Height() - height) / 2;
    return ui::Rect{ui::SaturateToInt(left), ui::SaturateToInt(top), ui::SaturateToInt(left + width),
                    ui::SaturateToInt(top + height)};
}

ui::Rect ClampToDesktop(const ui::Rect& placement, const ui::Rect& desktop)
{
    const ui::Rect reachable{ui::SaturateToInt(desktop.left + kMargin), ui::SaturateToInt(desktop.top + kMargin),
                             ui::SaturateToInt(desktop.right - kMargin), ui::SaturateToInt(desktop.bottom - kMargin)};
    if (ui::Intersects(placement, reachable))
        return placement;

    // Every test looks at the rectangle as saved; at most one shift per axis applies.
    const ui::Rect& saved = placement;
    long long dx = 0;
    long long dy = 0;
    // With the desktop ending at 1920, reachable.right is 1890; a window at left 2000 gets dx =
    // -140 and lands at 1860.
    if (saved.left > reachable.right)
        dx = -(static_cast<long long>(saved.left) - reachable.right + kMargin);
    else if (saved.right < reachable.left)
        dx = static_cast<long long>(reachable.left) - saved.right + kMargin;
    // A window that is too high moves exactly to the reachable top, without the extra margin the
    // other directions add.
    if (saved.top < reachable.top)
        dy = static_cast<long long>(reachable.top) - saved.top;
    else if (saved.top > reachable.bottom)
        dy = -(static_cast<long long>(saved.top) - reachable.bottom + kMargin);
    return ui::Rect{ui::SaturateToInt(saved.left + dx), ui::SaturateToInt(saved.top + dy),
                    ui::SaturateToInt(saved.right + dx), ui::SaturateToInt(saved.bottom + dy)};
}

ui::Rect LimitToDesktopSize(const ui::Rect& placement, const ui::Rect& desktop)
{
    const int width = std::min(placement.Width(), desktop.Width());
    const int height = std::min(placement.Height(), desktop.Height());
    return ui::Rect{placement.left, placement.top, ui::SaturateToInt(static_cast<long long>(placement.left) + width),
                    ui::SaturateToInt(static_cast<long long>(placement.top) + height)};
}

} // namespace app
