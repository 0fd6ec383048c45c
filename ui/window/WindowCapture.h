#pragma once

#include <string>

namespace ui {

class TWindow;

// Saves what the window's client area shows, its child windows included, in
// the picture format the file name's suffix names. A PNG is put together row
// by row from the windows' retained images as it is written, so no copy of
// the whole client area is made. Empty on success, otherwise what went
// wrong, in a few words.
std::string SaveClientArea(const TWindow& window, const std::string& path);

// Top-level windows made from now on are laid out and painted as usual but
// never shown on a screen: the window system then keeps no picture of them
// besides their own retained images, which SaveClientArea reads.
void DrawWindowsOffScreen();

} // namespace ui
