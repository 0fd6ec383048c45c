#include "map/ShadingChanges.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace map {

// The device rectangles where two shadings differ, in bands: a row's
// changed columns join a band of a few rows above that comes near, so that a moving edge gives a few bands
// instead of a rectangle per row (fewer to clip to and to show), and bands
// stay short, so that one edge does not become the box around all of it.
// A shading of several levels (the twilight bands) changes wherever any of
// its levels does.
std::vector<ui::Rect> ShadingChanges(std::span<const ui::ShadedRows> before, std::span<const ui::ShadedRows> now)
{
    constexpr int kJoinRows = 8;
    constexpr int kBandRows = 32;
    // The twilight bands' edges run side by side a few dozen columns apart:
    // joined, each row of them is read and written in one stretch rather
    // than in four places, which costs less than the pixels between (as
    // measured with the TwilightTick benchmark).
    const int joinColumns = std::min(before.size(), now.size()) > 1 ? 64 : 16;
    std::vector<ui::Rect> bands;
    // Bands are started row by row, so their tops never decrease, and only
    // those started in the last kBandRows rows can take another row.
    std::size_t open = 0;
    const auto add = [&](int row, int from, int to) {
        while (open < bands.size() && row - bands[open].top >= kBandRows)
            ++open;
        for (std::size_t k = open; k < bands.size(); ++k) {
            ui::Rect& band = bands[k];
            if (band.bottom + kJoinRows >= row && from < band.right + joinColumns && band.left - joinColumns < to) {
                band.left = std::min(band.left, from);
                band.right = std::max(band.right, to);
                band.bottom = row + 1;
                return;
            }
        }
        bands.push_back(ui::Rect{from, row, to, row + 1});
    };
    const std::size_t levels = std::min(before.size(), now.size());
    // The columns that exactly one of the two rows covers lie between the
    // edges of either, taken in order, where the other row does not share them.
    std::vector<int> edges;
    std::vector<int> odd;
    std::vector<std::pair<int, int>> changed;
    int first = std::numeric_limits<int>::max();
    int end = std::numeric_limits<int>::min();
    for (std::size_t level = 0; level < levels; ++level) {
        first = std::min({first, now[level].firstRow, before[level].firstRow});
        end = std::max({end, now[level].EndRow(), before[level].EndRow()});
    }
    for (int row = first; row < end; ++row) {
        changed.clear();
        for (std::size_t level = 0; level < levels; ++level) {
            const auto previous = before[level].Row(row);
            const auto current = now[level].Row(row);
            if (std::equal(previous.begin(), previous.end(), current.begin(), current.end(),
                           [](const auto& a, const auto& b) { return a.from == b.from && a.to == b.to; }))
                continue;
            // Mostly each span has only crept at its ends: then what changed
            // lies between its old and new ends (at worst a little more
            // than changed, where a span overlaps two of the other row's).
            const bool crept =
                previous.size() == current.size() &&
                std::equal(previous.begin(), previous.end(), current.begin(),
                           [](const auto& a, const auto& b) { return a.from < b.to && b.from < a.to; });
            if (crept) {
                for (std::size_t k = 0; k < current.size(); ++k) {
                    const auto [was, is] = std::pair(previous[k], current[k]);
                    if (was.from != is.from)
                        changed.emplace_back(std::min(was.from, is.from), std::max(was.from, is.from));
                    if (was.to != is.to)
                        changed.emplace_back(std::min(was.to, is.to), std::max(was.to, is.to));
                }
                continue;
            }
            edges.clear();
            for (const auto spans : {previous, current})
                for (const ui::ShadedRows::Span& span : spans)
                    edges.insert(edges.end(), {span.from, span.to});
            std::sort(edges.begin(), edges.end());
            // An edge both rows have cancels out; what is left pairs up.
            odd.clear();
            for (std::size_t k = 0; k < edges.size();) {
                std::size_t same = k;
                while (same < edges.size() && edges[same] == edges[k])
                    ++same;
                if ((same - k) % 2 == 1)
                    odd.push_back(edges[k]);
                k = same;
            }
            for (std::size_t k = 0; k + 1 < odd.size(); k += 2)
                changed.emplace_back(odd[k], odd[k + 1]);
        }
        if (changed.empty())
            continue;
        // The levels' changes, merged where they meet, left to right.
        std::sort(changed.begin(), changed.end());
        std::pair<int, int> run = changed.front();
        for (std::size_t k = 1; k < changed.size(); ++k) {
            if (changed[k].first <= run.second) {
                run.second = std::max(run.second, changed[k].second);
                continue;
            }
            add(row, run.first, run.second);
            run = changed[k];
        }
        add(row, run.first, run.second);
    }
    return bands;
}

// The part of a shading that lies in device columns from to to, as the
// shading of a surface whose column 0 is column from: a piece of a turned
// frame takes the night's shading from the frame's, scanned once, since its
// mapping differs from the frame's by a whole number of device columns.
std::vector<ui::ShadedRows> ColumnsOf(std::span<const ui::ShadedRows> levels, int from, int to)
{
    std::vector<ui::ShadedRows> pieces(levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const ui::ShadedRows& level = levels[k];
        ui::ShadedRows& piece = pieces[k];
        piece.firstRow = level.firstRow;
        piece.rowStart.reserve(level.rowStart.size());
        piece.spans.reserve(level.spans.size());
        for (int row = level.firstRow; row < level.EndRow(); ++row) {
            for (const ui::ShadedRows::Span& span : level.Row(row)) {
                const int left = std::max(span.from, from);
                const int right = std::min(span.to, to);
                if (left < right)
                    piece.spans.push_back({left - from, right - from});
            }
            piece.rowStart.push_back(piece.spans.size());
        }
    }
    return pieces;
}

} // namespace map
