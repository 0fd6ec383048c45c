// What the night costs on every repaint: the terminator's 361 evaluations,
// and the masked fill of the region into a frame of the given size.
#include "map/MapTransform.h"
#include "map/MapView.h"
#include "map/NightRegion.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"

#include <benchmark/benchmark.h>

namespace {

// 21 June at 12:00 UTC: the curved terminator, the costliest case.
constexpr double kSunLongitude = 0.35;
constexpr double kSunDeclination = 23.5;
constexpr std::uint8_t kNightMask = 65;

void NightRegionCompute(benchmark::State& state)
{
    map::NightRegion region;
    double longitude = kSunLongitude;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map::ComputeNightRegion(longitude, kSunDeclination, region));
        benchmark::DoNotOptimize(region.points.data());
        // A fresh sun on every run, so that no run can reuse the last curve.
        longitude += 0.25;
        if (longitude > 180.0)
            longitude -= 360.0;
    }
}

void NightRegion(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    ui::DrawingSurface frame(ui::Bitmap::Create(width, height));
    map::SetMapTransform(frame, map::MapView{}, width, height);
    frame.FillRect(ui::Rect{-16000, 15111, 16001, -14578}, ui::Brush{ui::RGB(0, 0, 192), false});
    map::NightRegion region;
    for (auto _ : state) {
        map::ComputeNightRegion(kSunLongitude, kSunDeclination, region);
        const ui::Selection brush = frame.SelectBrush(ui::Brush{ui::RGB(kNightMask, kNightMask, kNightMask), false});
        const ui::Selection mix = frame.SetMixMode(ui::MixMode::Mask);
        const ui::Selection pen = frame.SelectPen(ui::kNullPen);
        for (int k = 0; k < region.polygonCount; ++k)
            frame.Polygon(region.Polygon(k));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(NightRegionCompute)->Unit(benchmark::kMicrosecond);
BENCHMARK(NightRegion)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({7680, 4320})
    ->Unit(benchmark::kMillisecond);
