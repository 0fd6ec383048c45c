/*
 * Turns a polygon into pixel spans by sweeping down its rows. Load keeps the non-horizontal edges
 * sorted by top; AppendRow moves them through an active list, sorts where they cross the row's
 * centre and turns the gaps between crossings into spans. The sweep's position persists between
 * AppendRow calls, so walking again from the top needs another Load.
 */
#include "ui/draw/PolygonSpans.h"

#include <algorithm>
#include <cmath>

namespace ui {

void PolygonSpans::Load(const std::vector<Vertex>& vertices, bool winding)
{
    winding_ = winding;
    next_ = 0;
    edges_.clear();
    active_.clear();
    const std::size_t count = vertices.size();
    if (count < 3)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        Vertex from = vertices[i];
        Vertex to = vertices[(i + 1) % count];
        // Horizontal edges cross no row centre.
        if (from.y == to.y)
            continue;
        int direction = 1;
        if (from.y > to.y) {
            std::swap(from, to);
            direction = -1;
        }
        edges_.push_back(Edge{from.y, to.y, from.x, (to.x - from.x) / (to.y - from.y), direction});
    }
    if (edges_.empty())
        return;
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    lowest_ = edges_.front().bottom;
    for (const Edge& edge : edges_)
        lowest_ = std::max(lowest_, edge.bottom);
}

int PolygonSpans::FirstRow(int height) const
{
    if (edges_.empty())
        return height;
    // The first centre at or below the top: 2.5 gives row 2, 2.6 gives row 3.
    return std::clamp(static_cast<int>(std::ceil(edges_.front().top - 0.5)), 0, std::max(height, 0));
}

int PolygonSpans::EndRow(int height) const
{
    if (edges_.empty())
        return 0;
    return std::clamp(static_cast<int>(std::ceil(lowest_ - 0.5)), 0, std::max(height, 0));
}

void PolygonSpans::AppendRow(int y, int width, std::vector<Span>& out)
{
    if (edges_.empty())
        return;
    const double centre = y + 0.5;
    // next_ never moves back and ended edges are erased, so an earlier row would miss edges.
    while (next_ < edges_.size() && edges_[next_].top <= centre)
        active_.push_back(next_++);
    // Dropping an edge at its bottom counts a vertex on a row centre once where one edge continues
    // another downwards.
    std::erase_if(active_, [&](std::size_t i) { return edges_[i].bottom <= centre; });
    if (active_.empty())
        return;

    crossings_.clear();
    for (std::size_t i : active_) {
        const Edge& edge = edges_[i];
        crossings_.push_back(Crossing{edge.xAtTop + (centre - edge.top) * edge.slope, edge.direction});
    }
    std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });

    int windingNumber = 0;
    for (std::size_t k = 0; k + 1 < crossings_.size(); ++k) {
        windingNumber += crossings_[k].direction;
        // Under the winding rule neighbouring gaps can both be inside, giving touching spans left
        // unmerged.
        const bool inside = winding_ ? windingNumber != 0 : k % 2 == 0;
        if (!inside)
            continue;
        // Crossings at 1.2 and 4.5 give 1 and 4, so columns 1 to 3.
        const int from = std::max(0, static_cast<int>(std::ceil(crossings_[k].x - 0.5)));
        const int to = std::min(width, static_cast<int>(std::ceil(crossings_[k + 1].x - 0.5)));
        if (from < to)
            out.push_back(Span{from, to});
    }
}

} // namespace ui
