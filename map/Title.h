#pragma once

#include "map/MapView.h"
#include "map/TextColours.h"
#include "ui/draw/Geometry.h"

#include <vector>

namespace ui {
class DrawingSurface;
}

namespace map {

// The two words of the product name, one line each.
inline constexpr int kTitleFirstWordString = 179;
inline constexpr int kTitleSecondWordString = 180;
inline constexpr int kTitleWordBufferSize = 30;
// The title's font is this fraction of the height of "X" in the surface's font.
inline constexpr double kTitleFontScale = 0.6;

struct TitleInputs {
    TextColourSettings Colours;
    MapView View;
};

// Where the title's lines end, in map units: right-aligned one "X" width
// left of x0, the second line's bottom on the view's bottom edge and the
// first line directly above it.
struct TitlePlacement {
    int right = 0;        // the lines' right end
    int firstBottom = 0;  // bottom of the first line
    int secondBottom = 0; // bottom of the second line
};

TitlePlacement PlaceTitle(int x0, int marginWidth, int firstLineHeight, const MapView& view);

// After a pass at x0, the x0 of a second pass, or x0 itself when the first
// word (firstWidth wide) lay whole within the view and no second pass is
// needed. A title reaching past the view's west edge is drawn again one view
// width further east, otherwise one view width further west.
int TitleSecondPassX(int x0, int marginWidth, int firstWidth, const MapView& view);

// The product name in two lines at the bottom right of the turned map, whose
// left window edge is frame column seamX. When the seam cuts the title, a
// second pass draws it at the other end of the frame, so that the two parts
// meet in the window.
void DrawTitle(ui::DrawingSurface& surface, int seamX, const TitleInputs& inputs);
// Where DrawTitle anchors its lines, in pixels of the surface's device:
// with the words and the font, what decides where the title draws.
std::vector<ui::Point> TitleAnchors(ui::DrawingSurface& surface, int seamX, const TitleInputs& inputs);

} // namespace map
