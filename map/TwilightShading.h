#pragma once

#include "map/TwilightRegion.h"
#include "ui/draw/ShadedRows.h"

#include <array>
#include <vector>

namespace ui {
class DrawingSurface;
}

namespace map {

// The half widths, in degrees of longitude, of the twilight levels'
// stretches on each device row of a surface, kept from one frame to the
// next: they depend only on the sun's declination and on the rows'
// latitudes, which change once a day and with the window's size, and not on
// the sun's longitude, which moves with every frame.
struct TwilightRowWidths {
    double declination = 0;
    int height = 0;
    double rowOrigin = 0; // device y of map y 0
    double rowScale = 0;  // device rows per map unit; 0 while nothing is kept
    std::vector<std::array<double, kTwilightLevels>> halfWidths;
};

// The device pixels of the surface's bitmap that each twilight level darkens,
// lightest first, as ShadeCopyLevels takes them: a pixel lies in a level when
// the sun stands deeper below the horizon than the level's depth at the
// pixel's centre, for the sun overhead at (sunLongitude, sunDeclination),
// degrees. Each row is worked out from its own latitude, a few arc cosines
// in all, rather than by scanning polygons of the bands' edges, so that it
// costs little enough for every paint. Empty without a bitmap.
std::vector<ui::ShadedRows> TwilightShading(const ui::DrawingSurface& surface, double sunLongitude,
                                            double sunDeclination);
// The same, with the rows' half widths taken from widths where they were
// worked out for the same declination and rows, and kept there otherwise.
std::vector<ui::ShadedRows> TwilightShading(const ui::DrawingSurface& surface, double sunLongitude,
                                            double sunDeclination, TwilightRowWidths& widths);

} // namespace map
