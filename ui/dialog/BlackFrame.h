#pragma once

#include "ui/dialog/DialogTemplate.h"

#include <cstdint>

namespace ui {

struct ControlKind;

// The style bits of a black frame (SS_BLACKFRAME): a frame, or a line when it
// is one unit thin, drawn under the controls it surrounds, whose inside a
// dialog may draw into (TDialog::GetControlDC). A TStatic may bind to it; it
// has no text to transfer.
bool IsBlackFrame(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the black frame's kind, for the dialog window.
extern const ControlKind kBlackFrameKind;

} // namespace ui
