#pragma once

#include "map/BaseMap.h"
#include "map/FramePaint.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/draw/Geometry.h"

#include <future>
#include <memory>

namespace map {

// A base map drawn on the painters' threads ahead of the paint that needs it.
// The main window starts one as soon as it knows its client area, and its
// first paint takes it instead of drawing one itself: the drawing then runs
// while the window is still being shown. It draws from copies of what it
// needs into a bitmap of its own, so nothing of the window's is touched from
// its threads.
class BaseMapAhead {
public:
    // Starts drawing the base map that a paint of these inputs draws, with
    // bitmaps made by a surface compatible with the window's.
    BaseMapAhead(const FramePaintInputs& inputs, std::unique_ptr<ui::DrawingSurface> compatible);
    // Waits for the drawing.
    ~BaseMapAhead();
    BaseMapAhead(const BaseMapAhead&) = delete;
    BaseMapAhead& operator=(const BaseMapAhead&) = delete;

    // Waits for the drawing and gives its picture, packed, when it is the one
    // a paint of these inputs draws into the window; a null bitmap when it is
    // not, or when the drawing had no bitmap or memory for it. Once only.
    ui::Bitmap Take(const FramePaintInputs& inputs, const ui::DrawingSurface& window);

private:
    // What the picture depends on.
    struct Key {
        BaseMapInputs base;
        ui::Size clientSize;
        int mapHeight = 0;
        double pixelRatio = 1.0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    static Key KeyOf(const FramePaintInputs& inputs, double pixelRatio);

    Key key_;
    std::future<ui::Bitmap> drawing_;
};

// A base map that the cache holds from ahead is taken out of it, whatever it
// was drawn for. When it suits this paint, it becomes the cache's base bitmap
// and is selected into base, and the answer is true; otherwise the paint
// draws its own.
bool TakeBaseMapDrawnAhead(const FramePaintInputs& inputs, FramePaintCache& cache, const ui::DrawingSurface& window,
                           ui::DrawingSurface& base);

} // namespace map
