/*
 * Lays out a two-line title near the seam of a turned map, then either draws it or reports its
 * anchor points. Both uses share one layout, which selects the scaled font, measures the words in
 * it and works out one or two passes. The positions are in map units, so the surface's mapping has
 * to be set beforehand.
 */
#include "map/Title.h"

#include "map/Dateline.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/StringTable.h"

#include <cmath>
#include <string>
#include <vector>

namespace map {

TitlePlacement PlaceTitle(int x0, int marginWidth, int firstLineHeight, const MapView& view)
{
    return TitlePlacement{x0 - marginWidth, view.bottom + firstLineHeight, view.bottom};
}

int TitleSecondPassX(int x0, int marginWidth, int firstWidth, const MapView& view)
{
    const int right = x0 - marginWidth;
    const int left = right - firstWidth;
    if (left >= view.left && right <= view.right)
        return x0;
    // In the world view, x0 = -15000 with margin 300 and word width 2000 spans -17300 to -15300.
    // It crosses the west edge at -16000, so the second pass uses -15000 + 32000 = 17000 and spans
    // 14700 to 16700.
    const int viewWidth = view.right - view.left;
    return left < view.left ? x0 + viewWidth : x0 - viewWidth;
}

namespace {

// The title's words and, for each pass, where its lines end (map units),
// measured in the title's font, which is selected while the layout lives.
struct TitleLayout {
    ui::Selection font;
    std::string first;
    std::string second;
    std::vector<TitlePlacement> passes;
};

TitleLayout LayOutTitle(ui::DrawingSurface& surface, int seamX, const TitleInputs& inputs)
{
    TitleLayout layout;
    const std::string margin = ui::LoadString(kMarginString, kMarginBufferSize);
    // The height has to be measured before the title's font is selected, because that font is
    // scaled from it. The margin's width is measured afterwards, in the title's own font.
    const int marginHeight = surface.GetTextExtent(margin).cy;
    ui::Font font;
    font.height = static_cast<int>(std::trunc(marginHeight * kTitleFontScale));
    layout.font = surface.SelectFont(font);

    const int marginWidth = surface.GetTextExtent(margin).cx;
    layout.first = ui::LoadString(kTitleFirstWordString, kTitleWordBufferSize);
    layout.second = ui::LoadString(kTitleSecondWordString, kTitleWordBufferSize);
    const ui::Size firstSize = surface.GetTextExtent(layout.first);
    layout.passes.push_back(PlaceTitle(seamX, marginWidth, firstSize.cy, inputs.View));
    const int secondX = TitleSecondPassX(seamX, marginWidth, firstSize.cx, inputs.View);
    if (secondX != seamX)
        layout.passes.push_back(PlaceTitle(secondX, marginWidth, firstSize.cy, inputs.View));
    return layout;
}

} // namespace

void DrawTitle(ui::DrawingSurface& surface, int seamX, const TitleInputs& inputs)
{
    const TextColourSelections colours = SetTextColours(surface, inputs.Colours);
    const TitleLayout layout = LayOutTitle(surface, seamX, inputs);
    // With this alignment the placements' coordinates are the right end and bottom of each line.
    const ui::Selection align = surface.SetTextAlign(ui::TA_RIGHT | ui::TA_BOTTOM);
    for (const TitlePlacement& place : layout.passes) {
        surface.TextOut(place.right, place.firstBottom, layout.first);
        surface.TextOut(place.right, place.secondBottom, layout.second);
    }
}

std::vector<ui::Point> TitleAnchors(ui::DrawingSurface& surface, int seamX, const TitleInputs& inputs)
{
    const TitleLayout layout = LayOutTitle(surface, seamX, inputs);
    std::vector<ui::Point> anchors;
    for (const TitlePlacement& place : layout.passes) {
        anchors.push_back(surface.LogicalToDevice(ui::Point{place.right, place.firstBottom}));
        anchors.push_back(surface.LogicalToDevice(ui::Point{place.right, place.secondBottom}));
    }
    return anchors;
}

} // namespace map
