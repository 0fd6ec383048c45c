#pragma once

#include "ui/dialog/Control.h"

#include <string>

namespace ui {

struct ControlKind;

// Notifications of a text field: its text changed (by the user or by
// SetText), and the Down key was pressed in it, which a field of one line
// has no use for and leaves to its dialog.
inline constexpr unsigned EN_CHANGE = 0x0300;
inline constexpr unsigned EN_DOWNKEY = 0x0F01;

bool IsEdit(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the text field's kind, for the dialog window.
extern const ControlKind kEditKind;

// A one-line text field of a dialog. Its text holds at most textLength - 1
// characters. It takes part in no transfer: its dialog reads it as it
// changes.
class TEdit : public TControl {
public:
    TEdit(TDialog* parent, int resourceId, int textLength);
    bool Accepts(ControlClass controlClass, std::uint32_t style) const override;
    const char* KindName() const override { return "TEdit"; }

    int TextLength;
    void SetText(const std::string& text);
    std::string GetText() const;
};

} // namespace ui
