#pragma once

#include "ui/draw/ShadedCopyMemo.h"
#include "ui/draw/SketchedDrawing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace map {

// What the last frame drew into the window's image, so that the next one can
// rewrite only the pixels that changed. Between two ticks the map is mostly
// the same: the turn moves a whole column only every minute or so, and in
// between only the night's edges creep on. A frame is drawn in one or two
// pieces of columns (see the turned drawing in PaintFrame); for each piece
// this keeps the shading copy's memo and a sketch of what was drawn over the
// copy (the date line, its labels and the title).
struct FrameMemo {
    bool valid = false;
    // The window image's content key when the frame was done: a different
    // one means something else has drawn into the image since.
    std::int64_t windowContent = 0;
    int turn = 0;  // device columns
    int width = 0; // device columns of the map area
    std::size_t pieces = 0;
    std::array<ui::ShadedCopyMemo, 2> copies;
    std::array<std::vector<ui::SketchedDrawing>, 2> overlays;
};

} // namespace map
