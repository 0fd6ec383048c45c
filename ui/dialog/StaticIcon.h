#pragma once

#include "ui/dialog/DialogTemplate.h"

#include <cstdint>

namespace ui {

struct ControlKind;

// The style bits of a static icon (SS_ICON): the icon that the template's
// text names, at its own size from the rectangle's top left corner. A
// TStatic may bind to it; it has no text to transfer.
bool IsStaticIcon(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the static icon's kind, for the dialog window.
extern const ControlKind kStaticIconKind;

} // namespace ui
