#pragma once

#include "ui/draw/Colour.h"
#include "ui/draw/Geometry.h"

#include <ostream>

namespace ui {

// Lets test failures and parameter names show colours as RGB triples and
// sizes as width × height.
inline void PrintTo(const Colour& colour, std::ostream* out)
{
    *out << "RGB(" << int(colour.red) << ", " << int(colour.green) << ", " << int(colour.blue) << ")";
}

inline void PrintTo(const Size& size, std::ostream* out) { *out << size.cx << " x " << size.cy; }

} // namespace ui
