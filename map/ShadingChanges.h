#pragma once

#include "ui/draw/Geometry.h"
#include "ui/draw/ShadedRows.h"

#include <span>
#include <vector>

namespace map {

// What a partial redraw of the frame needs of its shadings (the night, or
// the twilight's levels): where the shading of the last frame and this one
// differ, and the part of a shading that one piece of a turned frame holds.

// The device rectangles where two shadings differ, in bands: a row's
// changed columns join a band of a few rows above that comes near, so that a moving edge gives a few bands
// instead of a rectangle per row (fewer to clip to and to show), and bands
// stay short, so that one edge does not become the box around all of it.
// A shading of several levels (the twilight bands) changes wherever any of
// its levels does.
std::vector<ui::Rect> ShadingChanges(std::span<const ui::ShadedRows> before, std::span<const ui::ShadedRows> now);

// The part of a shading that lies in device columns from to to, as the
// shading of a surface whose column 0 is column from: a piece of a turned
// frame takes the night's shading from the frame's, scanned once, since its
// mapping differs from the frame's by a whole number of device columns.
std::vector<ui::ShadedRows> ColumnsOf(std::span<const ui::ShadedRows> levels, int from, int to);

} // namespace map
