/*
 * Turns a view and a pixel size into extents and an origin, which are either set on a surface or
 * applied to single points.
 */
#include "map/MapTransform.h"

#include "ui/draw/DrawingSurface.h"

namespace map {

MapMapping MapMappingFor(const MapView& view, int widthPx, int heightPx)
{
    MapMapping mapping;
    // Both edge units belong to the view, hence the + 1: −90 to 90 spans 181 units.
    mapping.windowExt = ui::Size{view.right - view.left + 1, view.top - view.bottom + 1};
    // The negative height flips y, which grows upwards on the map: with 181 units on 362 pixels,
    // top lands at 0 and bottom at 360.
    mapping.viewportExt = ui::Size{widthPx, -heightPx};
    mapping.windowOrg = ui::Point{view.left, view.top};
    return mapping;
}

ui::PointF MapToAreaF(const MapMapping& mapping, ui::PointF mapPoint)
{
    // The same formula the surface applies, with the viewport origin at 0.
    return ui::PointF{
        (mapPoint.x - mapping.windowOrg.x) * mapping.viewportExt.cx / mapping.windowExt.cx,
        (mapPoint.y - mapping.windowOrg.y) * mapping.viewportExt.cy / mapping.windowExt.cy,
    };
}

void SetMapTransform(ui::DrawingSurface& surface, const MapView& view, int widthPx, int heightPx)
{
    const MapMapping mapping = MapMappingFor(view, widthPx, heightPx);
    surface.SetMapMode(ui::MapMode::Anisotropic);
    surface.SetWindowExt(mapping.windowExt.cx, mapping.windowExt.cy);
    surface.SetViewportExt(mapping.viewportExt.cx, mapping.viewportExt.cy);
    surface.SetWindowOrg(mapping.windowOrg.x, mapping.windowOrg.y);
}

} // namespace map
