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

// The same, and a top-level window made from now on is drawn only while
// SaveClientArea saves it, a band of rows at a time, each band drawn and
// written before the next: its whole picture is never held at once, so a
// large picture takes the memory of a band. Nothing else draws it.
void DrawWindowsOffScreenInBands();

} // namespace ui
