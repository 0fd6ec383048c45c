#include "map/MapTransform.h"

#include "map/MapView.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"

#include <gtest/gtest.h>

namespace {

using map::kWorldView;

TEST(MapTransformTest, MappingOfTheWorldView)
{
    const map::MapMapping mapping = map::MapMappingFor(kWorldView, 640, 400);
    // The view's edges count inclusively; the height is negated for y-up.
    EXPECT_EQ(mapping.windowExt, (ui::Size{32001, 29689}));
    EXPECT_EQ(mapping.viewportExt, (ui::Size{640, -400}));
    EXPECT_EQ(mapping.windowOrg, (ui::Point{-16000, 15111}));
}

struct PositionCase {
    const char* what;
    ui::PointF map;
    ui::PointF pixel;
};

// Positions in a 640 × 400 map area, before the surface rounds them.
const PositionCase kPositions640x400[] = {
    // 0° N 0° E lies slightly left of the middle (the view has one more
    // unit east of 0) and below it (the view reaches further north).
    {"0 N 0 E", {0, 0}, {319.99, 203.59}},
    {"north-west corner", {-16000, 15111}, {0, 0}},
    {"south-east corner", {16000, -14577}, {639.98, 399.99}},
    // One unit past the corner is the far edge of the area exactly.
    {"past the south-east corner", {16001, -14578}, {640, 400}},
};

TEST(MapTransformTest, MapToAreaPlacesTheViewInTheMapArea)
{
    const map::MapMapping mapping = map::MapMappingFor(kWorldView, 640, 400);
    for (const PositionCase& c : kPositions640x400) {
        const ui::PointF p = map::MapToAreaF(mapping, c.map);
        EXPECT_NEAR(p.x, c.pixel.x, 0.005) << c.what;
        EXPECT_NEAR(p.y, c.pixel.y, 0.005) << c.what;
    }
}

TEST(MapTransformTest, TheSurfaceMapsAsTheTransformSays)
{
    ui::Bitmap bitmap = ui::Bitmap::Create(640, 400);
    ASSERT_FALSE(bitmap.IsNull());
    ui::DrawingSurface surface(bitmap);
    map::SetMapTransform(surface, kWorldView, 640, 400);
    for (const PositionCase& c : kPositions640x400) {
        const ui::PointF p = surface.LogicalToDeviceF(c.map);
        EXPECT_NEAR(p.x, c.pixel.x, 0.005) << c.what;
        EXPECT_NEAR(p.y, c.pixel.y, 0.005) << c.what;
    }
}

TEST(MapTransformTest, TheMapAreaInMapUnitsIsTheSameAtEverySize)
{
    // The frame copies are given in map units computed from the map area's
    // corners, so those corners must convert back to the same units whatever
    // the size of the window.
    const ui::Size sizes[] = {{640, 400}, {1280, 800}, {1920, 1080}, {333, 97}};
    for (const ui::Size size : sizes) {
        ui::Bitmap bitmap = ui::Bitmap::Create(size.cx, size.cy);
        ASSERT_FALSE(bitmap.IsNull());
        ui::DrawingSurface surface(bitmap);
        map::SetMapTransform(surface, kWorldView, size.cx, size.cy);
        EXPECT_EQ(surface.DeviceToLogical({0, 0}), (ui::Point{-16000, 15111})) << size.cx << " x " << size.cy;
        EXPECT_EQ(surface.DeviceToLogical({size.cx, size.cy}), (ui::Point{16001, -14578}))
            << size.cx << " x " << size.cy;
    }
}

} // namespace
