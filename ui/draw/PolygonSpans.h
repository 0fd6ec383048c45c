#pragma once

#include <cstddef>
#include <vector>

namespace ui {

// The spans of device pixels that a filled polygon covers, row by row, under
// the pixel-centre rule (a pixel is inside when its centre is, edges
// half-open), as the window system's rasterizer fills them. Both the masked
// polygon fill and the copy that shades while it copies ask this one walker,
// so the two give the same pixels.
class PolygonSpans {
public:
    struct Vertex {
        double x;
        double y;
    };
    struct Span {
        int from; // first column inside
        int to;   // one past the last column inside
    };

    // Starts a walk over a polygon given by its vertices in device pixels
    // (closed from the last back to the first), filled by the winding rule
    // or, without it, the alternate (even-odd) rule.
    void Load(const std::vector<Vertex>& vertices, bool winding);
    // Rows whose centres lie within the polygon's height, clipped to
    // [0, height); first >= end when the polygon covers no row.
    int FirstRow(int height) const;
    int EndRow(int height) const;
    // Appends the spans of row y, clipped to [0, width), left to right. Rows
    // must be asked for in increasing order after Load (rows may be skipped).
    void AppendRow(int y, int width, std::vector<Span>& out);

private:
    struct Edge {
        double top;
        double bottom;
        double xAtTop;
        double slope;  // x per y
        int direction; // +1 drawn downwards, -1 upwards, for the winding rule
    };
    struct Crossing {
        double x;
        int direction;
    };

    bool winding_ = false;
    double lowest_ = 0;
    std::size_t next_ = 0;
    std::vector<Edge> edges_;
    std::vector<std::size_t> active_;
    std::vector<Crossing> crossings_;
};

} // namespace ui
