#pragma once

#include "ui/draw/Colour.h"

namespace ui {

enum class PenStyle { Solid, Dotted, Null };

// A pen's width is in logical units; one thinner than a device pixel draws one
// pixel wide. A dotted pen draws one pixel on, two off, at any scale.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Colour colour = kBlack;
};

inline constexpr Pen kNullPen{PenStyle::Null, 0, kBlack};

} // namespace ui
