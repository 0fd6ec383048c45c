/*
 * Draws a base map on another thread from copied inputs and hands it over at most once, if the
 * paint that asks for it still matches. The constructor records a key and starts the drawing, Take
 * waits for it and compares keys, and TakeBaseMapDrawnAhead moves a matching picture into the
 * paint cache. A null bitmap stands for a failed drawing and for a mismatch alike.
 */
#include "map/BaseMapAhead.h"

#include "map/FrameBaseMap.h"

#include <utility>

namespace map {

BaseMapAhead::Key BaseMapAhead::KeyOf(const FramePaintInputs& inputs, double pixelRatio)
{
    Key key;
    key.base.Look = inputs.Look;
    key.base.NumColors = inputs.NumColors;
    key.base.Geo = inputs.Geo;
    key.base.View = inputs.View;
    key.clientSize = inputs.ClientSize;
    key.mapHeight = MapHeightOf(inputs);
    key.pixelRatio = pixelRatio;
    return key;
}

// The key reads the pixel ratio while compatible still owns the surface; the body then moves it
// into the thread's closure, so code after that must not use it.
BaseMapAhead::BaseMapAhead(const FramePaintInputs& inputs, std::unique_ptr<ui::DrawingSurface> compatible)
    : key_(KeyOf(inputs, compatible->CompatiblePixelRatio()))
{
    // Only what the base map is drawn from goes to the threads.
    FramePaintInputs own;
    own.ClientSize = inputs.ClientSize;
    own.Look = inputs.Look;
    own.NumColors = inputs.NumColors;
    own.Geo = inputs.Geo;
    own.View = inputs.View;
    // The memory figures reach the drawing but not the key, so a change in them alone does not
    // reject the picture.
    own.LowMemoryKB = inputs.LowMemoryKB;
    own.FreeMemoryBytes = inputs.FreeMemoryBytes;
    const int mapWidth = key_.clientSize.cx;
    const int mapHeight = key_.mapHeight;
    drawing_ = std::async(std::launch::async,
                          [own = std::move(own), compatible = std::move(compatible), mapWidth, mapHeight] {
                              if (mapWidth <= 0 || mapHeight <= 0)
                                  return ui::Bitmap();
                              FramePaintCache cache;
                              const std::unique_ptr<ui::DrawingSurface> base = compatible->CreateCompatibleSurface();
                              if (!RebuildBaseMap(own, cache, *compatible, *base, mapWidth, mapHeight))
                                  return ui::Bitmap();
                              return std::move(cache.BaseBitmap);
                          });
}

BaseMapAhead::~BaseMapAhead()
{
    // Take leaves the future invalid, and waiting on an invalid future is undefined.
    if (drawing_.valid())
        drawing_.wait();
}

ui::Bitmap BaseMapAhead::Take(const FramePaintInputs& inputs, const ui::DrawingSurface& window)
{
    if (!drawing_.valid())
        return {};
    // get() empties the future, so even a mismatch uses the picture up.
    ui::Bitmap drawn = drawing_.get();
    if (KeyOf(inputs, window.CompatiblePixelRatio()) != key_)
        return {};
    return drawn;
}

bool TakeBaseMapDrawnAhead(const FramePaintInputs& inputs, FramePaintCache& cache, const ui::DrawingSurface& window,
                           ui::DrawingSurface& base)
{
    const std::shared_ptr<BaseMapAhead> ahead = std::exchange(cache.Ahead, nullptr);
    if (!ahead)
        return false;
    ui::Bitmap drawn = ahead->Take(inputs, window);
    if (drawn.IsNull())
        return false;
    cache.BaseBitmap = std::move(drawn);
    base.SelectBitmap(cache.BaseBitmap);
    return true;
}

} // namespace map
