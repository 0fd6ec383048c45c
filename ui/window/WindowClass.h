#pragma once

#include "ui/draw/Colour.h"
#include "ui/window/Messages.h"

#include <map>
#include <string>

namespace ui {

// What every window of one class shares: class styles (CS_HREDRAW and
// CS_VREDRAW repaint the whole window when its width or height changes,
// CS_DBLCLKS turns a second click into WM_LBUTTONDBLCLK), the icon and menu
// resources a top-level window of the class gets, and the colour the
// retained image of a window is erased with.
struct WindowClass {
    std::string Name = "OWLWindow31";
    unsigned Style = CS_HREDRAW | CS_VREDRAW;
    std::string IconName;
    std::string MenuName;
    Colour Background = kWhite;
};

// Classes are registered process-wide by the first window that is created
// under a class name (with what that window's GetWindowClass fills in) and
// stay until the process ends; later windows of the same name share it.
namespace detail {
inline std::map<std::string, WindowClass>& ClassRegistry()
{
    static std::map<std::string, WindowClass> classes;
    return classes;
}
} // namespace detail

// False when a class of that name is already registered.
inline bool RegisterClass(const WindowClass& windowClass)
{
    return detail::ClassRegistry().emplace(windowClass.Name, windowClass).second;
}

// The registered class of that name, or null.
inline const WindowClass* GetClassInfo(const std::string& name)
{
    const auto& classes = detail::ClassRegistry();
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

// Forgets a class, so that tests can start each case without classes that
// an earlier case registered. Windows already created keep their copy.
inline void UnregisterClass(const std::string& name) { detail::ClassRegistry().erase(name); }

} // namespace ui
