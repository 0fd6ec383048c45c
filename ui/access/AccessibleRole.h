#pragma once

namespace ui {

// What kind of thing an accessible object is, as a screen reader announces
// it. The names are the window system's own roles.
enum class AccessibleRole {
    Client,     // a window's client area: the default of every window
    StaticText, // a short text that the user reads and cannot change
    Graphic,    // a picture
};

} // namespace ui
