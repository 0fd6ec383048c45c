#include "resources/DialogTemplates.h"
#include "ui/resource/Translation.h"

#include <array>

namespace resources {

namespace {

// The search field comes first, and so has the focus: the user opens the
// dialog, types part of a city's, region's or country's name and confirms
// the first match with Enter, or goes down into the list with the arrow
// keys, without the mouse. The list is in the order the dialog fills it
// (names in order, or the best matches first), so it does not sort itself.
constexpr std::array kControls{
    ui::ControlTemplate{ui::ControlClass::Edit, 102, nullptr, 2, 6, 142, 12, kShown | ui::WS_BORDER | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::ListBox, 101, nullptr, 2, 20, 142, 84,
                        kShown | ui::LBS_NOTIFY | ui::WS_VSCROLL | ui::WS_BORDER | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 1, QT_TRANSLATE_NOOP("OneCityDlg", "OK"), 154, 28, 40, 13,
                        kShown | ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 2, QT_TRANSLATE_NOOP("OneCityDlg", "Cancel"), 154, 46, 40, 13,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 401, QT_TRANSLATE_NOOP("OneCityDlg", "&None"), 154, 64, 40, 13,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 997, QT_TRANSLATE_NOOP("OneCityDlg", "&Help"), 154, 86, 40, 13,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Static, -1, "rezicon", 166, 6, 16, 16, kShown | ui::SS_ICON},
};

} // namespace

const ui::DialogTemplate kOneCityDlg{
    "OneCityDlg", QT_TRANSLATE_NOOP("OneCityDlg", "Choose City"), 8, 15, 204, 111, kDialogStyle, kControls};

} // namespace resources
