// The frame's base map is the same picture whatever the number of painters
// that draw its bands: one, the program's own choice, and more than there are
// bands of the default height, over a map with borders, lakes and the dotted
// grid, plain and at twice the pixels.
#include "map/FrameBaseMap.h"
#include "map/GeoData.h"

#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Rebuilt {
    bool built = false;
    ui::Bitmap bitmap;
};

Rebuilt Rebuild(ui::Size size, double ratio, int painters)
{
    map::FramePaintInputs inputs;
    inputs.ClientSize = size;
    inputs.Geo = map::LoadGeoData();
    inputs.Look.ShowGrid = true;
    inputs.Look.ShowBorders = true;
    inputs.FreeMemoryBytes = nullptr;
    inputs.ShowWaitCursor = nullptr;
    ui::DrawingSurface window(ui::Bitmap::Create(size.cx, size.cy, ratio));
    map::FramePaintCache cache;
    const std::unique_ptr<ui::DrawingSurface> base = window.CreateCompatibleSurface();
    Rebuilt result;
    result.built = map::RebuildBaseMap(inputs, cache, window, *base, size.cx, size.cy, painters);
    result.bitmap = cache.BaseBitmap;
    return result;
}

// The first pixel where two pictures differ, as "x,y", or nothing.
std::string FirstDifference(const ui::Bitmap& a, const ui::Bitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

TEST(FrameBaseMap, SamePictureOnAnyNumberOfPainters)
{
    struct Case {
        ui::Size size;
        double ratio;
    };
    for (const Case c : {Case{{1280, 800}, 1.0}, Case{{640, 400}, 2.0}, Case{{333, 207}, 1.0}}) {
        const std::string name = std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy) + " at " +
                                 std::to_string(c.ratio);
        const Rebuilt alone = Rebuild(c.size, c.ratio, 1);
        ASSERT_TRUE(alone.built) << name;
        ASSERT_EQ(alone.bitmap.Width(), static_cast<int>(c.size.cx * c.ratio)) << name;
        for (const int painters : {map::BaseMapPainters(), 3, 13, 64}) {
            const Rebuilt many = Rebuild(c.size, c.ratio, painters);
            ASSERT_TRUE(many.built) << name << " on " << painters;
            EXPECT_EQ(FirstDifference(many.bitmap, alone.bitmap), "") << name << " on " << painters;
        }
    }
}

} // namespace
