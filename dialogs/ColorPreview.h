#pragma once

#include "ui/draw/DrawingSurface.h"
#include "ui/draw/Geometry.h"

#include <cstdint>

namespace dialogs {

// Draws the Colors dialog's preview into a surface whose client area is
// `client` (starting at 0, 0): the sea colour over the land colour, each
// band outlined in black by the surface's default pen, then the right half
// ANDed with the night grey, exactly as the map's night is shaded. The four
// fields are sea by day (top left), sea by night (top right), land by day
// (bottom left) and land by night (bottom right). The surface's pen, brush
// and mix mode are as they were when it returns.
void DrawColorPreview(ui::DrawingSurface& dc, const ui::Rect& client, std::uint8_t day, std::uint8_t night);

} // namespace dialogs
