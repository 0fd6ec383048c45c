/*
 * Computes a dialog's top left corner from its owner's and the screen's rectangles, without moving
 * anything.
 */
#include "dialogs/DialogCentring.h"

#include <cstdint>

namespace dialogs {

ui::Point CentreOver(const ui::Rect& owner, const ui::Rect& dialog, const ui::Size& screen)
{
    using Short = std::int16_t;
    const auto screenWidth = static_cast<Short>(screen.cx);
    const auto screenHeight = static_cast<Short>(screen.cy);
    const auto ownerWidth = static_cast<Short>(owner.right - owner.left);
    const auto ownerHeight = static_cast<Short>(owner.bottom - owner.top);
    const auto width = static_cast<Short>(dialog.right - dialog.left);
    const auto height = static_cast<Short>(dialog.bottom - dialog.top);

    // With an owner at left 100, 800 wide, and a dialog 301 wide, 499 / 2 gives 249 and x is 349.
    auto x = static_cast<Short>(owner.left + static_cast<Short>(ownerWidth - width) / 2);
    auto y = static_cast<Short>(owner.top + static_cast<Short>(ownerHeight - height) / 2);
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    // The sum is an int, so it can't wrap at 16 bits. A dialog 900 high on a screen of 800 ends at
    // y = -100.
    if (y + height > screenHeight)
        y = static_cast<Short>(screenHeight - height);
    if (x + width > screenWidth)
        x = static_cast<Short>(screenWidth - width);
    return {x, y};
}

} // namespace dialogs
