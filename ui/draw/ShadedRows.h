#pragma once

#include "ui/draw/PolygonSpans.h"

#include <cstddef>
#include <span>
#include <vector>

namespace ui {

// Which device pixels of a bitmap a shading darkens, row by row: the merged
// spans of its polygons, left to right, for rows firstRow on. Merged spans
// never touch, so two rows shaded alike have equal lists, and two shadings
// that are equal darken the same pixels.
struct ShadedRows {
    using Span = PolygonSpans::Span;

    int firstRow = 0;
    // Row firstRow + k has spans[rowStart[k]] up to spans[rowStart[k + 1]].
    std::vector<std::size_t> rowStart{0};
    std::vector<Span> spans;

    int EndRow() const { return firstRow + static_cast<int>(rowStart.size()) - 1; }
    std::span<const Span> Row(int row) const
    {
        if (row < firstRow || row >= EndRow())
            return {};
        const auto k = static_cast<std::size_t>(row - firstRow);
        return std::span<const Span>(spans).subspan(rowStart[k], rowStart[k + 1] - rowStart[k]);
    }
};

} // namespace ui
