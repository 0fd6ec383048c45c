#include "app/DesktopPlacement.h"

namespace app {

namespace {
constexpr int kMargin = 30;
}

ui::Rect ClampToDesktop(const ui::Rect& placement, const ui::Rect& desktop)
{
    const ui::Rect reachable{desktop.left + kMargin, desktop.top + kMargin, desktop.right - kMargin,
                             desktop.bottom - kMargin};
    if (ui::Intersects(placement, reachable))
        return placement;

    // Every test looks at the rectangle as saved; at most one shift per axis applies.
    const ui::Rect& saved = placement;
    int dx = 0;
    int dy = 0;
    if (saved.left > reachable.right)
        dx = -(saved.left - reachable.right + kMargin);
    else if (saved.right < reachable.left)
        dx = reachable.left - saved.right + kMargin;
    if (saved.top < reachable.top)
        dy = reachable.top - saved.top;
    else if (saved.top > reachable.bottom)
        dy = -(saved.top - reachable.bottom + kMargin);
    return ui::Rect{saved.left + dx, saved.top + dy, saved.right + dx, saved.bottom + dy};
}

} // namespace app
