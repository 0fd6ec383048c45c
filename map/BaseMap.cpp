#include "map/BaseMap.h"

#include "map/GeoWalk.h"
#include "map/MapUnits.h"
#include "ui/draw/DrawingSurface.h"

namespace map {

namespace {

// Outlines, borders and grid lines are one map unit wide, which the surface
// draws as one pixel at any window size.
constexpr int kLineWidth = 1;

// The grid's meridians and parallels run from pole to pole and from edge to
// edge of the globe; the surface clips whatever lies outside the view.
constexpr int kFirstMeridian = -180;
constexpr int kMeridianEnd = 180;
constexpr int kFirstParallel = -90;
constexpr int kParallelEnd = 90;
constexpr int kEquator = 0;

// Fills every record of a geodata resource as one polygon, with the winding
// rule so that rings which overlap themselves are filled whole.
void FillRecords(ui::DrawingSurface& surface, const ui::ResourceHandle& resource)
{
    if (!resource)
        return;
    const ui::Selection fill = surface.SetPolyFillMode(ui::FillMode::Winding);
    WalkGeoData(resource->Lock(), [&surface](std::span<const MapPoint> points) { surface.Polygon(points); });
}

void MeridianLine(ui::DrawingSurface& surface, int lon)
{
    const int x = LonToMapX(lon);
    surface.Line(ui::Point{x, -kMapHalfSpan}, ui::Point{x, kMapHalfSpan});
}

void ParallelLine(ui::DrawingSurface& surface, int lat)
{
    const int y = LatToMapY(lat);
    surface.Line(ui::Point{-kMapHalfSpan, y}, ui::Point{kMapHalfSpan, y});
}

} // namespace

void DrawSea(ui::DrawingSurface& surface, const MapView& view, const BaseMapColours& colours)
{
    surface.FillRect(ui::Rect{view.left, view.top, view.right, view.bottom}, ui::Brush{colours.sea, false});
}

void DrawLand(ui::DrawingSurface& surface, const ui::ResourceHandle& land, const BaseMapColours& colours)
{
    // The land keeps whatever pen the surface has, its default black one,
    // so the coasts are outlined in black.
    const ui::Selection brush = surface.SelectBrush(ui::Brush{colours.land, false});
    FillRecords(surface, land);
}

void DrawLakes(ui::DrawingSurface& surface, const ui::ResourceHandle& lakes, const BaseMapColours& colours)
{
    const ui::Selection pen = surface.SelectPen(ui::Pen{ui::PenStyle::Solid, kLineWidth, colours.outline});
    const ui::Selection brush = surface.SelectBrush(ui::Brush{colours.sea, false});
    FillRecords(surface, lakes);
}

void DrawBorders(ui::DrawingSurface& surface, const ui::ResourceHandle& borders, const BaseMapColours& colours)
{
    if (!borders)
        return;
    const ui::Selection pen = surface.SelectPen(ui::Pen{ui::PenStyle::Solid, kLineWidth, colours.border});
    WalkGeoData(borders->Lock(), [&surface](std::span<const MapPoint> points) { surface.Polyline(points); });
}

void DrawGrid(ui::DrawingSurface& surface, const MapView& view, const BaseMapColours& colours)
{
    // A step of zero or less would never reach the far side of the globe.
    if (view.GridStep <= 0)
        return;
    // The gaps of the dotted lines show the map beneath.
    const ui::Selection background = surface.SetBackgroundMode(ui::BackgroundMode::Transparent);
    {
        const ui::Selection dotted = surface.SelectPen(ui::Pen{ui::PenStyle::Dotted, kLineWidth, colours.grid});
        // 180° is the same meridian as −180° and 90° is a point, so neither
        // end of the range is drawn twice.
        for (int lon = kFirstMeridian; lon < kMeridianEnd; lon += view.GridStep)
            MeridianLine(surface, lon);
        for (int lat = kFirstParallel; lat < kParallelEnd; lat += view.GridStep)
            ParallelLine(surface, lat);
    }
    // The equator is drawn once more, solid, over its dotted line.
    const ui::Selection solid = surface.SelectPen(ui::Pen{ui::PenStyle::Solid, kLineWidth, colours.grid});
    ParallelLine(surface, kEquator);
}

void DrawBaseMap(ui::DrawingSurface& surface, const BaseMapInputs& inputs)
{
    const BaseMapColours colours = BaseMapColoursFor(inputs.Look.DayColor, inputs.NumColors);
    DrawSea(surface, inputs.View, colours);
    DrawLand(surface, inputs.Geo.MapRes, colours);
    DrawLakes(surface, inputs.Geo.LakeRes, colours);
    if (inputs.Look.ShowBorders && !inputs.Look.NoFeatures)
        DrawBorders(surface, inputs.Geo.BordersRes, colours);
    if (inputs.Look.ShowGrid && !inputs.Look.NoFeatures)
        DrawGrid(surface, inputs.View, colours);
}

} // namespace map
