#pragma once

#include "map/FramePaint.h"
#include "ui/draw/DrawingSurface.h"

namespace map {

// How many threads draw the bands of a base map at once on this computer.
int BaseMapPainters();

// Draws a fresh base map for the client area on that many painters and keeps
// it packed. The old bitmap goes first, so that a shortage of memory is not
// made worse by it. Returns false when the bitmap or the memory could not be
// had; a bitmap that was created stays in the cache until the next rebuild
// replaces it. The pixels are the same whatever the number of painters.
bool RebuildBaseMap(const FramePaintInputs& inputs, FramePaintCache& cache, ui::DrawingSurface& window,
                    ui::DrawingSurface& base, int mapWidth, int mapHeight, int painters = BaseMapPainters());

} // namespace map
