#pragma once

#include "ui/draw/Bitmap.h"
#include "ui/draw/Geometry.h"
#include "ui/draw/PolygonSpans.h"

#include <cstddef>
#include <cstdint>
#include <span>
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

    // Where the copy went and what it came from, but for the source bitmap.
    struct Placement {
        const void* pixels = nullptr;
        long long stride = 0;
        int imageWidth = 0;
        int imageHeight = 0;
        Rect copy;
        int sourceLeft = 0;
        int sourceTop = 0;
        std::uint32_t mask = 0;
        friend bool operator==(const Placement&, const Placement&) = default;
    };
    // The merged shaded spans of rows firstRow on: row firstRow + k has
    // spans[rowStart[k]] up to spans[rowStart[k + 1]].
    struct Shading {
        int firstRow = 0;
        std::vector<std::size_t> rowStart{0};
        std::vector<PolygonSpans::Span> spans;

        int EndRow() const { return firstRow + static_cast<int>(rowStart.size()) - 1; }
        std::span<const PolygonSpans::Span> Row(int row) const
        {
            if (row < firstRow || row >= EndRow())
                return {};
            const auto k = static_cast<std::size_t>(row - firstRow);
            return std::span<const PolygonSpans::Span>(spans).subspan(rowStart[k], rowStart[k + 1] - rowStart[k]);
        }
    };

    bool valid_ = false;
    Placement placement_;
    Bitmap source_;
    Shading shading_;
    std::vector<Rect> changed_;
    // The shading found by FindShadingChanges, not yet written.
    bool pending_ = false;
    Shading pendingShading_;
};

} // namespace ui
