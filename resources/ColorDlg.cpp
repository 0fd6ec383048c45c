#include "resources/DialogTemplates.h"
#include "ui/resource/Translation.h"

#include <array>

namespace resources {

namespace {

// The day scroll bar stands at the preview's left edge and the night one at
// its right; "Day" and "Night" sit above the preview's two halves.
constexpr std::array kControls{
    ui::ControlTemplate{ui::ControlClass::ScrollBar, 111, nullptr, 12, 20, 12, 106,
                        kShown | ui::SBS_VERT | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::ScrollBar, 112, nullptr, 154, 20, 12, 106,
                        kShown | ui::SBS_VERT | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 102, QT_TRANSLATE_NOOP("ColorDlg", "Text Background"), 35, 135, 163,
                        12, kShown | ui::BS_AUTOCHECKBOX | ui::WS_GROUP | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 1, QT_TRANSLATE_NOOP("ColorDlg", "OK"), 182, 38, 40, 18,
                        kShown | ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 2, QT_TRANSLATE_NOOP("ColorDlg", "Cancel"), 183, 62, 40, 18,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Button, 997, QT_TRANSLATE_NOOP("ColorDlg", "&Help"), 183, 89, 40, 18,
                        kShown | ui::BS_PUSHBUTTON | ui::WS_TABSTOP},
    ui::ControlTemplate{ui::ControlClass::Static, 101, nullptr, 24, 20, 130, 106, kShown | ui::SS_BLACKFRAME},
    ui::ControlTemplate{ui::ControlClass::Static, -1, "rezicon", 196, 12, 16, 16, kShown | ui::SS_ICON},
    ui::ControlTemplate{ui::ControlClass::Static, -1, QT_TRANSLATE_NOOP("ColorDlg", "Day"), 36, 8, 28, 8,
                        kShown | ui::SS_CENTER | ui::WS_GROUP},
    ui::ControlTemplate{ui::ControlClass::Static, -1, QT_TRANSLATE_NOOP("ColorDlg", "Night"), 108, 8, 28, 8,
                        kShown | ui::SS_CENTER | ui::WS_GROUP},
};

} // namespace

// The only template that clips its children and siblings.
const ui::DialogTemplate kColorDlg{"ColorDlg",
                                   QT_TRANSLATE_NOOP("ColorDlg", "Color"),
                                   18,
                                   18,
                                   231,
                                   156,
                                   kDialogStyle | ui::WS_CLIPSIBLINGS | ui::WS_CLIPCHILDREN,
                                   kControls};

} // namespace resources
