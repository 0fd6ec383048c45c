#pragma once

#include "ui/dialog/Control.h"

namespace ui {

struct ControlKind;

// The style bits of a push button: BS_PUSHBUTTON, or BS_DEFPUSHBUTTON for
// the dialog's default one, which Enter presses.
bool IsPushButton(ControlClass controlClass, std::uint32_t style);
bool IsDefaultPushButton(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the push button's kind, for the dialog window.
extern const ControlKind kPushButtonKind;

// A push button of a dialog (plain or default). It transfers nothing.
class TButton : public TControl {
public:
    TButton(TDialog* parent, int resourceId) : TControl(parent, resourceId) {}
    bool Accepts(ControlClass controlClass, std::uint32_t style) const override;
    const char* KindName() const override { return "TButton"; }

    void SetText(const std::string& text);
    std::string GetText() const;
    // Presses the button as a click does: BN_CLICKED goes out.
    void Click();
};

} // namespace ui
