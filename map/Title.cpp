#include "map/Title.h"

#include "map/Dateline.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/StringTable.h"

#include <cmath>
#include <string>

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
    const int viewWidth = view.right - view.left;
    return left < view.left ? x0 + viewWidth : x0 - viewWidth;
}

void DrawTitle(ui::DrawingSurface& surface, int seamX, const TitleInputs& inputs)
{
    const TextColourSelections colours = SetTextColours(surface, inputs.Colours);
    const std::string margin = ui::LoadString(kMarginString, kMarginBufferSize);
    const int marginHeight = surface.GetTextExtent(margin).cy;
    ui::Font font;
    font.height = static_cast<int>(std::trunc(marginHeight * kTitleFontScale));
    const ui::Selection fontSelection = surface.SelectFont(font);

    const int marginWidth = surface.GetTextExtent(margin).cx;
    const std::string first = ui::LoadString(kTitleFirstWordString, kTitleWordBufferSize);
    const std::string second = ui::LoadString(kTitleSecondWordString, kTitleWordBufferSize);
    const ui::Size firstSize = surface.GetTextExtent(first);
    const ui::Selection align = surface.SetTextAlign(ui::TA_RIGHT | ui::TA_BOTTOM);

    const auto drawPass = [&](int x0) {
        const TitlePlacement place = PlaceTitle(x0, marginWidth, firstSize.cy, inputs.View);
        surface.TextOut(place.right, place.firstBottom, first);
        surface.TextOut(place.right, place.secondBottom, second);
    };
    drawPass(seamX);
    const int secondX = TitleSecondPassX(seamX, marginWidth, firstSize.cx, inputs.View);
    if (secondX != seamX)
        drawPass(secondX);
}

} // namespace map
