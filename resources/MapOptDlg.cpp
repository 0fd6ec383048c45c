/*
 * Describes the dialog that chooses what the map shows and whether the dateline carries the date
 * or the day of the week. The "Show" frame surrounds the check boxes from "Cities" to "Twilight",
 * while "No Features" stands above it; the "Dateline" frame surrounds the two radio buttons. The
 * frames are controls of their own and hold the others only by position, so moving a frame does
 * not move what lies in it.
 */
#include "resources/DialogTemplates.h"
#include "ui/resource/Translation.h"

#include <array>

namespace resources {

namespace {

// Each check box is a tab stop of its own and changes its mark itself when clicked. The template
// ties none of them to another, "No Features" included.
constexpr std::uint32_t kCheckBox = kShown | ui::BS_AUTOCHECKBOX | ui::WS_TABSTOP;
// WS_GROUP is left out on purpose of the grouping below: given to the second radio button, it
// would start a new group and both could be on at once.
constexpr std::uint32_t kRadioButton = kShown | ui::BS_AUTORADIOBUTTON | ui::WS_TABSTOP;

// No control starts a group, so the two radio buttons clear each other.
constexpr std::array kControls{
    ui::ControlTemplate{ui::ControlClass::Button, 108, QT_TRANSLATE_NOOP("MapOptDlg", "No Features"), 22, 12, 86, 12,
                        kCheckBox},
    ui::ControlTemplate{ui::ControlClass::Button, 102, QT_TRANSLATE_NOOP("MapOptDlg", "Cities"), 22, 43, 86, 12,
                        kCheckBox},
    ui::ControlTemplate{ui::ControlClass::Button, 103, QT_TRANSLATE_NOOP("MapOptDlg", "Latitude / Longitude Lines"), 22,
                        55, 112, 12, kCheckBox},
    ui::ControlTemplate{ui::ControlClass::Button, 104, QT_TRANSLATE_NOOP("MapOptDlg", "International Borders"), 22, 67,
                        86, 12, kCheckBox},
    ui::ControlTemplate{ui::ControlClass::Button, 105, QT_TRANSLATE_NOOP("MapOptDlg", "International Dateline"), 22, 79,
                        86, 12, kCheckBox},
    ui::ControlTemplate{ui::ControlClass::Button, 107, QT_TRANSLATE_NOOP("MapOptDlg", "Clocks"), 22, 91, 86, 12,
                        kCheckBox},
    ui::ControlTemplate{ui::ControlClass::Button, 109, QT_TRANSLATE_NOOP("MapOptDlg", "Twilight"), 22, 103, 86, 12,
                        kCheckBox},
    ui::ControlTemplate{ui::ControlClass::Button, 120, QT_TRANSLATE_NOOP("MapOptDlg", "Date"), 22, 152, 28, 12,
                        kRadioButton},
    ui::ControlTemplate{ui::ControlClass::Button, 121, QT_TRANSLATE_NOOP("MapOptDlg", "Day of Week"), 22, 164, 113, 12,
                        kRadioButton},
    ui::ControlTemplate{ui::ControlClass::Button, 1, QT_TRANSLATE_NOOP("MapOptDlg", "OK"), 151, 17, 40, 18,
                        kShown | ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 2, QT_TRANSLATE_NOOP("MapOptDlg", "Cancel"), 151, 42, 40, 18,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 997, QT_TRANSLATE_NOOP("MapOptDlg", "&Help"), 151, 71, 40, 18,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 101, QT_TRANSLATE_NOOP("MapOptDlg", "Show"), 15, 26, 124, 100,
                        kShown | ui::BS_GROUPBOX},
    ui::ControlTemplate{ui::ControlClass::Button, 106, QT_TRANSLATE_NOOP("MapOptDlg", "Dateline"), 15, 140, 123, 43,
                        kShown | ui::BS_GROUPBOX},
    ui::ControlTemplate{ui::ControlClass::Static, -1, "rezicon", 162, 103, 16, 16, kShown | ui::SS_ICON},
};

} // namespace

// The check boxes follow each other by 12 units, and the last ends at 103 + 12 = 115. Another
// would end at 127, past the "Show" frame's bottom at 126, so adding one means enlarging that
// frame, and probably moving the "Dateline" part and raising the height of 193.
const ui::DialogTemplate kMapOptDlg{
    "MapOptDlg", QT_TRANSLATE_NOOP("MapOptDlg", "Map Features"), 20, 19, 208, 193, kDialogStyle, kControls};

} // namespace resources
