#pragma once

#include "ui/draw/Geometry.h"

#include <cstddef>

namespace ui {

// A drawing call as a sketching surface takes it down instead of drawing it
// (see DrawingSurface::SketchInto), in one or more parts: the device pixels
// a part may change, at least, a digest of everything that decides what it
// draws there, and which call of the sketch it belongs to (counted from 0).
// Two sketches that are equal draw the same pixels in the same places.
struct SketchedDrawing {
    Rect area;
    std::size_t digest = 0;
    int call = 0;
    friend bool operator==(const SketchedDrawing&, const SketchedDrawing&) = default;
};

} // namespace ui
