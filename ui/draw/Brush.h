#pragma once

#include "ui/draw/Colour.h"

namespace ui {

// Brushes are solid; the stock ones are plain colours with names.
struct Brush {
    Colour colour = kWhite;
    bool hollow = false;
};

inline constexpr Brush kDarkGrayBrush{RGB(64, 64, 64), false};
inline constexpr Brush kNullBrush{kBlack, true};

} // namespace ui
