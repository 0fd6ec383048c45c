#pragma once

#include "ui/window/Message.h"

#include <cstdint>
#include <span>
#include <string>

class QMenu;

namespace ui {

// A menu's handle is its native menu; null is "no menu". A menu bar is a menu
// too: the menu whose items are the popups the bar shows, so that
// GetSubMenu(bar, 0) is the first popup of the bar.
using HMENU = QMenu*;

// Menu templates as plain tables. An item is a command id with its text, or a
// separator. A text may hold '&' before the mnemonic letter and a tab before
// the shortcut text shown at the right ("&Map Features...\tCTRL+M").
struct MenuItemTemplate {
    unsigned id = 0;
    const char* text = nullptr; // null: a separator
};
inline constexpr MenuItemTemplate kMenuSeparator{0, nullptr};

struct PopupTemplate {
    const char* title;
    std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
    const char* name;
    std::span<const PopupTemplate> popups;
};

// Makes the menus known by name (the names match without regard to letter
// case, as resource names do); the tables are copied. A later template of the
// same name replaces the earlier one.
void InstallMenus(std::span<const MenuTemplate> menus);

// A new menu bar built from the template of that name, with no owner yet;
// null when there is no such template. The caller owns it until it is given
// to a window (TWindow::AssignMenu) or destroyed with DestroyMenu.
HMENU BuildMenu(const std::string& name);
void DestroyMenu(HMENU menu);

// The menu bar of a top-level window, or null.
HMENU GetMenu(HWND window);
// The popup at a position of a menu, or null when that item is no popup.
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);                // -1 for a null menu
unsigned GetMenuItemID(HMENU menu, int position); // 0 for separators and popups
std::string GetMenuString(HMENU menu, int position); // the text as in the template

// Makes a menu report to a window: choosing a command posts WM_COMMAND with
// the command id in wParam and kFromMenu in lParam, and WM_MENUSELECT is sent
// as the user moves through the menu:
//   - a popup opens:        wParam = the popup's handle, flags MF_POPUP, menu = the menu holding it;
//   - an item is hovered:   wParam = the item's command id, flags 0, menu = its popup;
//   - the last popup closes: wParam = 0, flags 0xFFFF, menu = null.
// The menu handle is wider than 16 bits, so read the parts of a
// WM_MENUSELECT with the accessors below, not with HIWORD.
void ConnectMenu(HMENU menu, HWND owner);

inline constexpr unsigned kMenuClosedFlags = 0xFFFF;

std::intptr_t MakeMenuSelectLParam(unsigned flags, HMENU menu);
unsigned MenuSelectFlags(const TMessage& msg);
HMENU MenuSelectMenu(const TMessage& msg);
// The popup a WM_MENUSELECT with MF_POPUP names, to compare with GetSubMenu's handles.
HMENU MenuSelectPopup(const TMessage& msg);

} // namespace ui
