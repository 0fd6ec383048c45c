#include "resources/MenuTable.h"

#include "resources/CommandIds.h"
#include "ui/resource/Translation.h"
#include "ui/window/Accelerators.h"
#include "ui/window/Menu.h"
#include "ui/window/Messages.h"

#include <array>

namespace resources {

namespace {

// Texts are translated in the context "Menu". '&' comes before the letter
// that opens the item; after a tab comes the shortcut text, which names keys
// that stay as they are.
constexpr std::array kFileItems{ui::MenuItemTemplate{CM_FILEEXIT, QT_TRANSLATE_NOOP("Menu", "E&xit")}};
constexpr std::array kDisplayItems{
    //: The shortcut after the tab stays CTRL+M.
    ui::MenuItemTemplate{CM_MAPFEATURES, QT_TRANSLATE_NOOP("Menu", "&Map Features...\tCTRL+M")},
    ui::kMenuSeparator,
    //: The shortcut after the tab stays CTRL+C.
    ui::MenuItemTemplate{CM_COLORS, QT_TRANSLATE_NOOP("Menu", "&Colors...\tCTRL+C")},
};
constexpr std::array kTimeItems{
    ui::MenuItemTemplate{CM_CLOCKS, QT_TRANSLATE_NOOP("Menu", "&Clocks...")},
    ui::kMenuSeparator,
    ui::MenuItemTemplate{CM_TIMEZONE, QT_TRANSLATE_NOOP("Menu", "Current Time &Zone...")},
    ui::MenuItemTemplate{CM_SETDATETIME, QT_TRANSLATE_NOOP("Menu", "&Set Date / Time...")},
};
constexpr std::array kHelpItems{
    //: The shortcut after the tab stays F1.
    ui::MenuItemTemplate{CM_HELPCONTENTS, QT_TRANSLATE_NOOP("Menu", "&Contents\tF1")},
    ui::MenuItemTemplate{CM_HELPONHELP, QT_TRANSLATE_NOOP("Menu", "&How to Use Help")},
    ui::kMenuSeparator,
    ui::MenuItemTemplate{CM_ABOUT, QT_TRANSLATE_NOOP("Menu", "&About Orla Vex...")},
};
constexpr std::array kPopups{
    ui::PopupTemplate{QT_TRANSLATE_NOOP("Menu", "&File"), kFileItems},
    ui::PopupTemplate{QT_TRANSLATE_NOOP("Menu", "&Display"), kDisplayItems},
    ui::PopupTemplate{QT_TRANSLATE_NOOP("Menu", "&Time"), kTimeItems},
    ui::PopupTemplate{QT_TRANSLATE_NOOP("Menu", "&Help"), kHelpItems},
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
