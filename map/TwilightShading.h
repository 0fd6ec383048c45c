#pragma once

#include "ui/draw/ShadedRows.h"

#include <vector>

namespace ui {
class DrawingSurface;
}

namespace map {

// The device pixels of the surface's bitmap that each twilight level darkens,
// lightest first, as ShadeCopyLevels takes them: a pixel lies in a level when
// the sun stands deeper below the horizon than the level's depth at the
// pixel's centre, for the sun overhead at (sunLongitude, sunDeclination),
// degrees. Each row is worked out from its own latitude, a few arc cosines
// in all, rather than by scanning polygons of the bands' edges, so that it
// costs little enough for every paint. Empty without a bitmap.
std::vector<ui::ShadedRows> TwilightShading(const ui::DrawingSurface& surface, double sunLongitude,
                                            double sunDeclination);

} // namespace map
