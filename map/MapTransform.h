#pragma once

#include "map/MapView.h"
#include "ui/draw/Geometry.h"

namespace ui {
class DrawingSurface;
}

namespace map {

// The anisotropic mapping that makes the map units of a view fill a map area
// of widthPx × heightPx pixels whose top left corner is pixel (0, 0). The
// window extent counts the view's edges inclusively and the viewport extent's
// height is negated, because map y grows northwards and pixel y downwards.
struct MapMapping {
    ui::Size windowExt;
    ui::Size viewportExt;
    ui::Point windowOrg;
};

MapMapping MapMappingFor(const MapView& view, int widthPx, int heightPx);

// Where a map position lands in the map area, in pixels before any rounding:
// px = (x − left) × W / (right − left + 1), py = (top − y) × H / (top − bottom + 1).
ui::PointF MapToAreaF(const MapMapping& mapping, ui::PointF mapPoint);

// Sets the surface's mapping so that the view fills the map area: the
// anisotropic mapping mode, then the window extent, the viewport extent and
// the window origin of MapMappingFor, leaving the viewport origin at (0, 0).
// Everything later drawn on the surface is in map units, pen widths and font
// heights included. The mapping stays in place for the surface's life; the
// routines that fill polygons select the winding fill rule themselves.
void SetMapTransform(ui::DrawingSurface& surface, const MapView& view, int widthPx, int heightPx);

} // namespace map
