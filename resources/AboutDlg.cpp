#include "resources/DialogTemplates.h"
#include "ui/resource/Translation.h"

#include <array>

namespace resources {

namespace {

// Under the name, what the program is and what it runs on. Below the line:
// what a user looks for in an About box. The dialog fills in the version
// (id 101) and the window-system library in use (id 104).
constexpr std::array kControls{
    ui::ControlTemplate{ui::ControlClass::Static, -1, "rezicon", 22, 10, 16, 16, kShown | ui::SS_ICON},
    ui::ControlTemplate{ui::ControlClass::Static, -1, "Orla Vex", 12, 30, 44, 8, kShown | ui::SS_LEFT},
    ui::ControlTemplate{ui::ControlClass::Static, -1, QT_TRANSLATE_NOOP("AboutDlg", "World clock for Linux"), 12, 38,
                        135, 8, kShown | ui::SS_LEFT},
    ui::ControlTemplate{ui::ControlClass::Static, -1, nullptr, 12, 48, 201, 1, kShown | ui::SS_BLACKFRAME},
    ui::ControlTemplate{ui::ControlClass::Button, 1, QT_TRANSLATE_NOOP("AboutDlg", "OK"), 150, 7, 40, 14,
                        kShown | ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Static, 101, "Version " ORLAVEX_VERSION, 12, 56, 201, 8,
                        kShown | ui::SS_LEFT},
    ui::ControlTemplate{ui::ControlClass::Static, 102,
                        QT_TRANSLATE_NOOP("AboutDlg", "A world map of day and night, with the time of cities."), 12, 66,
                        201, 8, kShown | ui::SS_LEFT},
    ui::ControlTemplate{ui::ControlClass::Static, 103,
                        QT_TRANSLATE_NOOP("AboutDlg", "Free software under the MIT licence."), 12, 76, 201, 8,
                        kShown | ui::SS_LEFT},
    ui::ControlTemplate{ui::ControlClass::Static, 104, "", 12, 86, 201, 8, kShown | ui::SS_LEFT},
};

} // namespace

const ui::DialogTemplate kAboutDlg{
    "AboutDlg", QT_TRANSLATE_NOOP("AboutDlg", "About Orla Vex"), 11, 18, 225, 102, kDialogStyle, kControls};

} // namespace resources
