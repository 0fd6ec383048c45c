// A base map drawn ahead of the first paint: the paint takes it when it was
// drawn for what the paint draws, and then shows the frame it would have
// drawn itself; for anything else (another size, strip, pixel ratio, look,
// colour count, map data or view), or when the drawing ahead had no memory,
// the paint draws its own base map, and the frame is still right.
#include "map/BaseMapAhead.h"
#include "map/FramePaint.h"
#include "map/GeoData.h"

#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/system/SystemClock.h"

#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr std::uint64_t kPlentyOfMemory = std::uint64_t{1} << 30;

class BaseMapAheadTest : public ::testing::Test {
protected:
    BaseMapAheadTest() : clock_(2026, 6, 21, 12, 30, 0)
    {
        inputs_.ClientSize = ui::Size{640, 400};
        inputs_.ClockStripHeight = 42;
        inputs_.Geo = map::LoadGeoData();
        inputs_.Look.ShowGrid = true;
        inputs_.Look.ShowBorders = true;
        inputs_.Clock = &clock_;
        inputs_.ShowWaitCursor = nullptr;
        // The rebuilds a paint makes itself are the memory checks on this thread.
        inputs_.FreeMemoryBytes = [this, main = std::this_thread::get_id()] {
            if (std::this_thread::get_id() == main)
                ++rebuildsInPaint_;
            return kPlentyOfMemory;
        };
    }

    // The frame a paint of the inputs draws into a fresh window of that pixel
    // ratio, with the cache's base map drawn ahead from the inputs given or without.
    ui::Bitmap Frame(double ratio, const map::FramePaintInputs* ahead)
    {
        ui::DrawingSurface window(ui::Bitmap::Create(inputs_.ClientSize.cx, inputs_.ClientSize.cy, ratio));
        map::FramePaintCache cache;
        if (ahead)
            cache.Ahead = std::make_shared<map::BaseMapAhead>(*ahead, window.CreateCompatibleSurface());
        EXPECT_TRUE(map::PaintFrame(inputs_, cache, window).painted);
        EXPECT_EQ(cache.Ahead, nullptr) << "the paint takes what was drawn ahead, used or not";
        return window.SelectedBitmap();
    }

    ui::FixedClock clock_;
    map::FramePaintInputs inputs_;
    std::atomic<int> rebuildsInPaint_ = 0;
};

bool SamePixels(const ui::Bitmap& a, const ui::Bitmap& b) { return a.Image() == b.Image(); }

TEST_F(BaseMapAheadTest, APaintTakesTheBaseMapDrawnAheadForItAndShowsTheFrameItWouldHaveDrawn)
{
    for (const double ratio : {1.0, 2.0}) {
        rebuildsInPaint_ = 0;
        const ui::Bitmap own = Frame(ratio, nullptr);
        ASSERT_EQ(rebuildsInPaint_, 1);
        const map::FramePaintInputs ahead = inputs_;
        const ui::Bitmap taken = Frame(ratio, &ahead);
        EXPECT_EQ(rebuildsInPaint_, 1) << "at " << ratio << " the paint drew a base map of its own";
        EXPECT_TRUE(SamePixels(taken, own)) << "at " << ratio;
    }
}

TEST_F(BaseMapAheadTest, ABaseMapDrawnAheadForSomethingElseIsNotUsed)
{
    const ui::Bitmap own = Frame(1.0, nullptr);
    struct Case {
        const char* name;
        std::function<void(map::FramePaintInputs&)> change;
    };
    const Case cases[] = {
        {"size", [](map::FramePaintInputs& in) { in.ClientSize.cx = 641; }},
        {"strip", [](map::FramePaintInputs& in) { in.ClockStripHeight = 0; }},
        {"look", [](map::FramePaintInputs& in) { in.Look.ShowGrid = false; }},
        {"colours", [](map::FramePaintInputs& in) { in.NumColors = 2; }},
        {"map data", [](map::FramePaintInputs& in) { in.Geo.BordersRes = nullptr; }},
        {"view", [](map::FramePaintInputs& in) { in.View.GridStep = 15; }},
        {"no memory", [](map::FramePaintInputs& in) { in.FreeMemoryBytes = [] { return std::uint64_t{0}; }; }},
    };
    for (const Case& c : cases) {
        map::FramePaintInputs ahead = inputs_;
        c.change(ahead);
        rebuildsInPaint_ = 0;
        const ui::Bitmap frame = Frame(1.0, &ahead);
        EXPECT_EQ(rebuildsInPaint_, 1) << c.name;
        EXPECT_TRUE(SamePixels(frame, own)) << c.name;
    }

    // Drawn for a screen of another pixel ratio.
    ui::DrawingSurface window(ui::Bitmap::Create(inputs_.ClientSize.cx, inputs_.ClientSize.cy, 1.0));
    map::FramePaintCache cache;
    cache.Ahead = std::make_shared<map::BaseMapAhead>(inputs_, ui::DrawingSurface::CreateMemorySurface(2.0));
    rebuildsInPaint_ = 0;
    ASSERT_TRUE(map::PaintFrame(inputs_, cache, window).painted);
    EXPECT_EQ(rebuildsInPaint_, 1) << "pixel ratio";
    EXPECT_TRUE(SamePixels(window.SelectedBitmap(), own)) << "pixel ratio";
}

} // namespace
