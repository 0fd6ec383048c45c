#include "resources/MenuTable.h"

#include "resources/CommandIds.h"
#include "ui/window/Accelerators.h"
#include "ui/window/Menu.h"
#include "ui/window/Messages.h"

#include <array>

namespace resources {

namespace {

constexpr std::array kFileItems{ui::MenuItemTemplate{CM_FILEEXIT, "E&xit"}};
constexpr std::array kDisplayItems{
    ui::MenuItemTemplate{CM_MAPFEATURES, "&Map Features...\tCTRL+M"},
    ui::kMenuSeparator,
    ui::MenuItemTemplate{CM_COLORS, "&Colors...\tCTRL+C"},
};
constexpr std::array kTimeItems{
    ui::MenuItemTemplate{CM_CLOCKS, "&Clocks..."},
    ui::kMenuSeparator,
    ui::MenuItemTemplate{CM_TIMEZONE, "Current Time &Zone..."},
    ui::MenuItemTemplate{CM_SETDATETIME, "&Set Date / Time..."},
};
constexpr std::array kHelpItems{
    ui::MenuItemTemplate{CM_HELPCONTENTS, "&Contents\tF1"},
    ui::MenuItemTemplate{CM_HELPONHELP, "&How to Use Help"},
    ui::kMenuSeparator,
    ui::MenuItemTemplate{CM_ABOUT, "&About Orla Vex..."},
};
constexpr std::array kPopups{
    ui::PopupTemplate{"&File", kFileItems},
    ui::PopupTemplate{"&Display", kDisplayItems},
    ui::PopupTemplate{"&Time", kTimeItems},
    ui::PopupTemplate{"&Help", kHelpItems},
};
constexpr std::array kMenus{ui::MenuTemplate{kMainMenuName, kPopups}};

// Ctrl+M and the Enter key both type character 13; Ctrl+C types character 3.
constexpr std::array kAcceleratorEntries{
    ui::AcceleratorEntry{ui::AcceleratorKind::Character, 13, CM_MAPFEATURES},
    ui::AcceleratorEntry{ui::AcceleratorKind::Character, 3, CM_COLORS},
    ui::AcceleratorEntry{ui::AcceleratorKind::VirtualKey, ui::VK_F1, CM_HELPCONTENTS},
};
constexpr std::array kAccelerators{ui::AcceleratorTemplate{kAcceleratorsName, kAcceleratorEntries}};

} // namespace

void InstallMenusAndAccelerators()
{
    ui::InstallMenus(kMenus);
    ui::InstallAccelerators(kAccelerators);
}

} // namespace resources
