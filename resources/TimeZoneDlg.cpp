#include "resources/DialogTemplates.h"
#include "ui/resource/Translation.h"

#include <array>

namespace resources {

namespace {

// The keyboard reaches the system-zone box first: ticked, it leaves the list
// and the daylight-saving box disabled. The list holds all 34 zones, more
// than its height shows, so it has a scroll bar and a border. Tab then goes
// on through the list, the daylight-saving box, OK, Cancel and Help.
constexpr std::array kControls{
    ui::ControlTemplate{ui::ControlClass::Button, 502, QT_TRANSLATE_NOOP("TimeZoneDlg", "&Use the system's time zone"),
                        11, 6, 128, 12, kShown | ui::BS_AUTOCHECKBOX | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::ListBox, 302, nullptr, 11, 32, 120, 87,
                        kShown | ui::LBS_NOTIFY | ui::WS_VSCROLL | ui::WS_BORDER | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 501, QT_TRANSLATE_NOOP("TimeZoneDlg", "Daylight Savings Time"), 45,
                        125, 88, 12, kShown | ui::BS_AUTOCHECKBOX | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 1, QT_TRANSLATE_NOOP("TimeZoneDlg", "OK"), 144, 14, 40, 18,
                        kShown | ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 2, QT_TRANSLATE_NOOP("TimeZoneDlg", "Cancel"), 144, 38, 40, 18,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 997, QT_TRANSLATE_NOOP("TimeZoneDlg", "&Help"), 144, 72, 40, 18,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Static, -1, "rezicon", 12, 122, 16, 16, kShown | ui::SS_ICON},
    ui::ControlTemplate{ui::ControlClass::Static, -1, QT_TRANSLATE_NOOP("TimeZoneDlg", "Select Your Time Zone:"), 11,
                        22, 112, 8, kShown | ui::SS_LEFT},
};

} // namespace

const ui::DialogTemplate kTimeZoneDlg{
    "TimeZoneDlg", QT_TRANSLATE_NOOP("TimeZoneDlg", "Time Zone"), 11, 22, 196, 146, kDialogStyle, kControls};

} // namespace resources
