// The cost of rebuilding the cached base map at a window size: a new bitmap
// and memory surface, the map transform, and the whole base map with borders
// and grid from the shipped geodata.
#include "map/BaseMap.h"
#include "map/GeoData.h"
#include "map/MapTransform.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BaseMapRebuild(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    map::BaseMapInputs inputs;
    inputs.Geo = map::LoadGeoData();
    inputs.Look.ShowGrid = true;
    inputs.Look.ShowBorders = true;
    if (!inputs.Geo.MapRes || !inputs.Geo.LakeRes || !inputs.Geo.BordersRes) {
        state.SkipWithError("the geodata resources are not compiled in");
        return;
    }
    // The window's own surface, which the rebuild's memory surface and
    // bitmap are made compatible with, as the paint makes them.
    ui::DrawingSurface window(ui::Bitmap::Create(width, height));
    for (auto _ : state) {
        const std::unique_ptr<ui::DrawingSurface> base = window.CreateCompatibleSurface();
        const ui::Bitmap bitmap = window.CreateCompatibleBitmap(width, height);
        base->SelectBitmap(bitmap);
        map::SetMapTransform(*base, inputs.View, width, height);
        map::DrawBaseMap(*base, inputs);
        benchmark::DoNotOptimize(bitmap.PixelAt(width / 2, height / 2));
    }
}

} // namespace

BENCHMARK(BaseMapRebuild)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({7680, 4320})
    ->Unit(benchmark::kMillisecond);
