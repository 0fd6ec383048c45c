// The cost of rebuilding the cached base map at a window size: a new bitmap
// and memory surface, the map transform, and the whole base map with borders
// and grid from the shipped geodata; then the same drawn whole and packed,
// and drawn and packed band by band as the paint does it, with bands of a
// few sizes (band_bytes 0: the bitmap's own choice; 1: drawn whole into a
// full-size bitmap, then packed), on one or several threads at once.
#include "map/BaseMap.h"
#include "map/GeoData.h"
#include "map/MapTransform.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

map::BaseMapInputs ShippedInputs()
{
    map::BaseMapInputs inputs;
    inputs.Geo = map::LoadGeoData();
    inputs.Look.ShowGrid = true;
    inputs.Look.ShowBorders = true;
    return inputs;
}

void BaseMapRebuild(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const map::BaseMapInputs inputs = ShippedInputs();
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

void BaseMapRebuildPacked(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const auto bandBytes = static_cast<std::size_t>(state.range(2));
    const int painters = static_cast<int>(state.range(3));
    const map::BaseMapInputs inputs = ShippedInputs();
    if (!inputs.Geo.MapRes || !inputs.Geo.LakeRes || !inputs.Geo.BordersRes) {
        state.SkipWithError("the geodata resources are not compiled in");
        return;
    }
    ui::DrawingSurface window(ui::Bitmap::Create(width, height));
    for (auto _ : state) {
        const std::unique_ptr<ui::DrawingSurface> base = window.CreateCompatibleSurface();
        ui::Bitmap packed;
        if (bandBytes == 1) {
            const ui::Bitmap bitmap = window.CreateCompatibleBitmap(width, height);
            base->SelectBitmap(bitmap);
            map::SetMapTransform(*base, inputs.View, width, height);
            map::DrawBaseMap(*base, inputs);
            packed = bitmap.Packed();
        } else {
            const ui::Bitmap bitmap = window.CreateCompatibleBitmapForBands(width, height);
            std::vector<std::unique_ptr<ui::DrawingSurface>> surfaces;
            for (int painter = 0; painter < painters; ++painter) {
                surfaces.push_back(window.CreateCompatibleSurface());
                surfaces.back()->SelectBitmap(bitmap.View());
                map::SetMapTransform(*surfaces.back(), inputs.View, width, height);
            }
            packed = bitmap.PackedInBands(
                [&](int painter, const ui::Rect& band) {
                    ui::DrawingSurface& surface = *surfaces[static_cast<std::size_t>(painter)];
                    const ui::Rect bands[] = {band};
                    const ui::Selection clip = surface.ClipTo(bands);
                    map::DrawBaseMap(surface, inputs);
                },
                painters, bandBytes);
        }
        benchmark::DoNotOptimize(packed.PixelAt(width / 2, height / 2));
    }
}

void PackedChoices(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"width", "height", "band_bytes", "painters"});
    for (const auto& [width, height] : {std::pair{1280, 800}, {1920, 1080}, {3840, 2160}, {7680, 4320}}) {
        benchmark->Args({width, height, 1, 1});
        for (const long bandBytes : {0L, 1L << 20, 2L << 20, 4L << 20})
            benchmark->Args({width, height, bandBytes, 1});
        for (const long painters : {2L, 4L, 8L})
            benchmark->Args({width, height, 0, painters});
    }
}

} // namespace

BENCHMARK(BaseMapRebuildPacked)->Apply(PackedChoices)->Unit(benchmark::kMillisecond);
BENCHMARK(BaseMapRebuild)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({7680, 4320})
    ->Unit(benchmark::kMillisecond);
