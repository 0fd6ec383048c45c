#pragma once

#include "ui/Bitmap.h"
#include "ui/Geometry.h"
#include "ui/PolygonSpans.h"

#include <cstdint>
#include <vector>

namespace ui {

// What one shading copy (DrawingSurface::CopyThenFillPolygons) wrote into its
// bitmap: the areas, the source, the mask, and the shaded spans of every row.
// Handed to the next shading copy into the same place, it lets that copy
// rewrite only the columns whose shading changed (see
// DrawingSurface::FindShadingChanges and RewriteShadedCopy).
class ShadedCopyMemo {
public:
    // Nothing is remembered: the next update writes nothing and fails.
    void Forget() { valid_ = pending_ = false; }
    bool IsValid() const { return valid_; }
    // The device rectangles that the last update rewrote, of the bitmap
    // drawn into.
    const std::vector<Rect>& Changed() const { return changed_; }

private:
    friend class DrawingSurface;

    bool valid_ = false;
    // Where the copy went and what it came from.
    const void* pixels_ = nullptr;
    long long stride_ = 0;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    Rect copy_;
    int sourceLeft_ = 0;
    int sourceTop_ = 0;
    Bitmap source_;
    std::uint32_t mask_ = 0;
    // The shaded spans of rows firstRow_ on: row firstRow_ + k has
    // spans_[rowStart_[k]] up to spans_[rowStart_[k + 1]].
    int firstRow_ = 0;
    std::vector<std::size_t> rowStart_;
    std::vector<PolygonSpans::Span> spans_;
    std::vector<Rect> changed_;
    // The shading found by FindShadingChanges, not yet written.
    bool pending_ = false;
    int pendingFirstRow_ = 0;
    std::vector<std::size_t> pendingRowStart_;
    std::vector<PolygonSpans::Span> pendingSpans_;
};

} // namespace ui
