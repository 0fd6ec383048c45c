#pragma once

#include <string>

namespace ui {

class TWindow;

// Saves what the window's client area shows, its child windows included, as
// an image file (the format from the name's ending). Empty on success,
// otherwise what went wrong, in a few words.
std::string SaveClientArea(const TWindow& window, const std::string& path);

} // namespace ui
