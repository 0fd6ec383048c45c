#pragma once

#include "map/MapLook.h"
#include "map/TwilightShading.h"
#include "ui/draw/Geometry.h"
#include "ui/draw/ShadedRows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace map {

// What decides the pixels drawn over the map in one piece of a frame, given
// the piece's mapping: the date-line labels shown, where the title's lines
// are anchored, and the city marks' labels with where each mark's dot and
// label are anchored. The date line's strokes lie where the map has them.
struct OverlayKey {
    std::vector<std::string> labels;
    std::vector<ui::Point> titleAnchors;
    std::vector<std::string> cityLabels;
    std::vector<ui::Point> cityAnchors;
    friend bool operator==(const OverlayKey&, const OverlayKey&) = default;
};

// What the last frame drew into the window's image, so that the next one can
// rewrite only the pixels that changed. Between two ticks the map is mostly
// the same: the turn moves a whole column only every minute or so, and in
// between only the night's edges creep on. A frame is drawn in one or two
// pieces of columns (see the turned drawing in PaintFrame); for each piece
// this keeps the night's shading (a level per twilight band, when they are
// shown) and the key of its overlay.
struct FrameMemo {
    bool valid = false;
    // The window image's content key when the frame was done: a different
    // one means something else has drawn into the image since.
    std::int64_t windowContent = 0;
    // The look it was drawn with, and a digest of every other input but the
    // moment: the size, the view, the zone and the data drawn from.
    MapLook look;
    std::size_t inputs = 0;
    int turn = 0; // device columns
    std::size_t pieces = 0;
    std::array<std::vector<ui::ShadedRows>, 2> shading;
    std::array<OverlayKey, 2> overlays;
    // Kept whatever the frame: what the twilight's rows take from the sun's
    // declination alone.
    TwilightRowWidths twilightWidths;
};

} // namespace map
