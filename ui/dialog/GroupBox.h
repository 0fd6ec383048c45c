#pragma once

#include "ui/dialog/DialogTemplate.h"

#include <cstdint>

namespace ui {

struct ControlKind;

// The style bits of a group box (BS_GROUPBOX): a captioned frame round
// other controls. It takes no focus and no clicks, and no interface object
// binds to it.
bool IsGroupBox(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the group box's kind, for the dialog window.
extern const ControlKind kGroupBoxKind;

} // namespace ui
