#pragma once

#include <functional>

namespace ui {

// Work that the first picture need not wait for (the window icons, which
// are converted to every size for the window system): run once the first
// top-level window's first picture has been sent to the screen, from the
// event loop; right away once it has. When no picture comes (a window
// started minimised, or none shown), the work runs a moment after it was
// asked for all the same.
void AfterFirstPicture(std::function<void()> task);

// A top-level window's first picture was drawn into what the screen is sent:
// the waiting work runs when the event loop is next free.
void FirstPictureDrawn();

} // namespace ui
