/*
 * Describes the box that asks whether to check the system date and time after a possible change.
 * kControls holds the question, the three buttons and the icon, and kCheckTimeDlg puts the
 * caption, place, size and shared style around them.
 */
#include "resources/DialogTemplates.h"
#include "ui/resource/Translation.h"

#include <array>

namespace resources {

namespace {

// No button is the default: Enter answers 1 ("&Yes") and Escape 2 ("&No").
constexpr std::array kControls{
    //: Three centred lines, each at most about 34 characters.
    ui::ControlTemplate{
        ui::ControlClass::Static, -1,
        QT_TRANSLATE_NOOP("CheckTimeDlg",
                          "Warning!  You may have changed the\nsystem date and time.\nDo you want to check them?"),
        25, 9, 138, 29, kShown | ui::SS_CENTER},
    ui::ControlTemplate{ui::ControlClass::Button, 1, QT_TRANSLATE_NOOP("CheckTimeDlg", "&Yes"), 36, 44, 33, 14,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 2, QT_TRANSLATE_NOOP("CheckTimeDlg", "&No"), 76, 44, 34, 14,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 997, QT_TRANSLATE_NOOP("CheckTimeDlg", "Help"), 119, 44, 34, 14,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Static, -1, "rezicon", 7, 8, 16, 16, kShown | ui::SS_ICON},
};

} // namespace

// The extern declaration in the included header gives this const object external linkage; without
// it the name would be private to this file and InstallDialogTemplates could not link to it.
const ui::DialogTemplate kCheckTimeDlg{
    "CheckTimeDlg", QT_TRANSLATE_NOOP("CheckTimeDlg", "Date and Time Changed"), 18, 18, 190, 65, kDialogStyle,
    kControls};

} // namespace resources
