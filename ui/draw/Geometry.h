#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace ui {

// A 64-bit result held to the range of int, for sums and differences of
// coordinates that must never wrap.
inline int SaturateToInt(long long value)
{
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// Integer points and rectangles, in whatever units the surface or window that
// uses them speaks (pixels, or logical units under a mapping).
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Left/top inclusive, right/bottom exclusive, as the window system counts them.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Held to the range of int, so that no rectangle's size can wrap.
    int Width() const { return SaturateToInt(static_cast<long long>(right) - left); }
    int Height() const { return SaturateToInt(static_cast<long long>(bottom) - top); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The intersection of two rectangles; empty when they do not overlap.
inline Rect Intersect(const Rect& a, const Rect& b)
{
    Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
           a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.IsEmpty())
        return Rect{};
    return r;
}

inline bool Intersects(const Rect& a, const Rect& b) { return !Intersect(a, b).IsEmpty(); }

// The device rows that logical rows top to bottom cover at a pixel ratio:
// from the row holding the top edge to the row past the bottom edge, so that
// a band of logical rows drawn alone reaches every device row it touches.
struct DeviceRows {
    int top = 0;
    int bottom = 0;
};
inline DeviceRows DeviceRowsCovering(int top, int bottom, double ratio)
{
    return DeviceRows{static_cast<int>(std::floor(top * ratio)), static_cast<int>(std::ceil(bottom * ratio))};
}

} // namespace ui

namespace ui {

// A point as stored in the program's data: two signed 16-bit values. Drawing
// calls take arrays of these straight from a locked resource.
struct ShortPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const ShortPoint&, const ShortPoint&) = default;
};

// A point in floating point, for conversions whose rounding tests look at.
struct PointF {
    double x = 0;
    double y = 0;
};

} // namespace ui
