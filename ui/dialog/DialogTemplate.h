#pragma once

#include "ui/draw/Geometry.h"

#include <cstdint>
#include <span>
#include <string>

namespace ui {

// Dialog templates as plain tables, as the menus are. A template gives the
// dialog's caption, place (relative to its owner's client area) and size in
// dialog units, its window style, and its controls in template order, which
// is the order they are created in and the tab order.
enum class ControlClass : std::uint8_t {
    Button,    // BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON, BS_GROUPBOX
    Static,    // SS_LEFT, SS_CENTER (text with '\n' breaks and '&' mnemonics), SS_ICON, SS_BLACKFRAME
    ListBox,   // LBS_SORT, LBS_NOTIFY, WS_VSCROLL; always single selection
    ComboBox,  // CBS_DROPDOWNLIST (no typing), CBS_SORT; cy is the height with the list dropped down
    ScrollBar, // SBS_VERT or SBS_HORZ
    Edit,      // a one-line text field
};

struct ControlTemplate {
    ControlClass controlClass;
    int id;           // -1 for a control the program never addresses
    const char* text; // caption, static text, or the icon's resource name; may be null
    int x, y, cx, cy; // dialog units
    std::uint32_t style; // the class's style bits with WS_TABSTOP, WS_GROUP, WS_VISIBLE, ...
};

struct DialogTemplate {
    const char* name;
    const char* caption;
    int x, y, cx, cy;
    std::uint32_t style; // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME and the like
    std::span<const ControlTemplate> controls;
};

// Makes the templates known by name (matched without regard to letter case);
// the tables must live as long as the program (they are not copied). A later
// template of the same name replaces the earlier one.
void InstallDialogTemplates(std::span<const DialogTemplate> templates);
// The template of that name with its caption and texts translated in the
// context of its name (icons keep their resource names), or null.
const DialogTemplate* FindDialogTemplate(const std::string& name);

// Dialog units to pixels: horizontal units are a quarter of the dialog
// font's average character width, vertical ones an eighth of its height.
struct DialogBaseUnits {
    int charWidth = 0;
    int charHeight = 0;
};
constexpr int DialogUnitsToPixelsX(int units, const DialogBaseUnits& base) { return units * base.charWidth / 4; }
constexpr int DialogUnitsToPixelsY(int units, const DialogBaseUnits& base) { return units * base.charHeight / 8; }
constexpr Rect MapDialogRect(int x, int y, int cx, int cy, const DialogBaseUnits& base)
{
    const int left = DialogUnitsToPixelsX(x, base);
    const int top = DialogUnitsToPixelsY(y, base);
    return {left, top, left + DialogUnitsToPixelsX(cx, base), top + DialogUnitsToPixelsY(cy, base)};
}

// The base units of the system dialog font of this desktop (the
// application's font): its average character width over the 52 letters of
// the Latin alphabet, rounded, and its line height.
DialogBaseUnits SystemDialogBaseUnits();

} // namespace ui
