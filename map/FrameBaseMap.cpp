#include "map/FrameBaseMap.h"

#include "map/BaseMap.h"
#include "map/MapTransform.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace map {

namespace {

constexpr unsigned kBytesPerKilobyteShift = 10;

bool EnoughMemory(const FramePaintInputs& inputs)
{
    if (!inputs.FreeMemoryBytes)
        return true;
    const std::uint64_t kilobytes = inputs.FreeMemoryBytes() >> kBytesPerKilobyteShift;
    const auto freeKB = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(kilobytes, std::numeric_limits<std::uint32_t>::max()));
    const auto floorKB = static_cast<std::uint32_t>(std::max(inputs.LowMemoryKB, 0));
    return freeKB >= floorKB;
}

} // namespace

// Measured with the FrameBaseMap benchmark on fifteen processors, four
// painters take the rebuild to about half of its time on one. Eight take a
// 1280 x 800 map a further quarter down (a millisecond and a half at the
// start), but every painter's thread leaves memory of its own behind for
// the rest of the run (a megabyte more resident for eight at 1280 x 800,
// two at 3840 x 2160), so four it is.
int BaseMapPainters()
{
    constexpr int kMostPainters = 4;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostPainters);
}

bool RebuildBaseMap(const FramePaintInputs& inputs, FramePaintCache& cache, ui::DrawingSurface& window,
                    ui::DrawingSurface& base, int mapWidth, int mapHeight, int painters)
{
    cache.BaseBitmap = ui::Bitmap();
    cache.BaseBitmap = window.CreateCompatibleBitmapForBands(inputs.ClientSize.cx, inputs.ClientSize.cy);
    base.SelectBitmap(cache.BaseBitmap);
    if (cache.BaseBitmap.IsNull() || !EnoughMemory(inputs))
        return false;
    BaseMapInputs baseInputs;
    baseInputs.Look = inputs.Look;
    baseInputs.NumColors = inputs.NumColors;
    baseInputs.Geo = inputs.Geo;
    baseInputs.View = inputs.View;
    // Between rebuilds the base map is only read, a copy per paint; packed
    // into runs it takes a small part of a frame's memory, and the copy
    // fills runs instead of moving every pixel. Packed band by band as it
    // is drawn, it never takes a whole frame's memory on top of the window's.
    // The bands are drawn on a few threads at once, each painter through a
    // surface of its own over a view of its own of the bitmap.
    painters = std::max(painters, 1);
    std::vector<std::unique_ptr<ui::DrawingSurface>> surfaces;
    for (int painter = 0; painter < painters; ++painter) {
        surfaces.push_back(window.CreateCompatibleSurface());
        surfaces.back()->SelectBitmap(cache.BaseBitmap.View());
        SetMapTransform(*surfaces.back(), inputs.View, mapWidth, mapHeight);
    }
    cache.BaseBitmap = cache.BaseBitmap.PackedInBands(
        [&](int painter, const ui::Rect& band) {
            ui::DrawingSurface& surface = *surfaces[static_cast<std::size_t>(painter)];
            const ui::Rect bands[] = {band};
            const ui::Selection clip = surface.ClipTo(bands);
            DrawBaseMap(surface, baseInputs);
        },
        painters);
    surfaces.clear();
    base.SelectBitmap(cache.BaseBitmap);
    return true;
}

} // namespace map
