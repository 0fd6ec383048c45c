/*
 * Sets the text colour and background on a surface and hands the replaced state to the caller, who
 * must keep the result while drawing text.
 */
#include "map/TextColours.h"

#include "map/BaseMapColours.h"
#include "ui/draw/DrawingSurface.h"

namespace map {

TextColourSelections SetTextColours(ui::DrawingSurface& surface, const TextColourSettings& settings)
{
    TextColourSelections selections;
    selections.textColour = surface.SetTextColour(ui::kWhite);
    if (IsMonochromeDisplay(settings.NumColors)) {
        selections.backgroundMode = surface.SetBackgroundMode(ui::BackgroundMode::Opaque);
        selections.backgroundColour = surface.SetBackgroundColour(ui::kBlack);
    } else if (settings.CityBackground) {
        selections.backgroundMode = surface.SetBackgroundMode(ui::BackgroundMode::Opaque);
        selections.backgroundColour = surface.SetBackgroundColour(ui::RGB(0, 0, settings.NightMask));
    } else {
        // Transparent text paints no box, so the background colour is left alone and its selection
        // stays default-constructed.
        selections.backgroundMode = surface.SetBackgroundMode(ui::BackgroundMode::Transparent);
    }
    return selections;
}

} // namespace map
