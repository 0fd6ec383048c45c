#pragma once

#include "ui/dialog/DialogTemplate.h"
#include "ui/window/Messages.h"

#include <cstdint>

namespace resources {

// The style every dialog template shares: a popup with caption, system menu
// and modal frame.
inline constexpr std::uint32_t kDialogStyle = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU | ui::DS_MODALFRAME;
// A control that shows (every control of a template unless it says otherwise).
inline constexpr std::uint32_t kShown = ui::WS_CHILD | ui::WS_VISIBLE;

// One template per file, named after it; InstallDialogTemplates makes them
// all known.
extern const ui::DialogTemplate kAboutDlg;
extern const ui::DialogTemplate kCheckTimeDlg;
extern const ui::DialogTemplate kColorDlg;
extern const ui::DialogTemplate kMapOptDlg;
extern const ui::DialogTemplate kClockDlg;
extern const ui::DialogTemplate kOneCityDlg;
extern const ui::DialogTemplate kTimeZoneDlg;

void InstallDialogTemplates();

} // namespace resources
