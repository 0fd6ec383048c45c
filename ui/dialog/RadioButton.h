#pragma once

#include "ui/dialog/CheckBox.h"

namespace ui {

struct ControlKind;

// The style bits of a radio button: BS_RADIOBUTTON, or BS_AUTORADIOBUTTON
// for one that checks itself and clears the others of its group when it is
// clicked or reached by an arrow key.
bool IsRadioButton(ControlClass controlClass, std::uint32_t style);
bool IsAutoRadioButton(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the radio button's kind, for the dialog window.
extern const ControlKind kRadioButtonKind;

// A radio button that checks itself when clicked and clears the other radio
// buttons of its group (the controls from the last one with WS_GROUP up to
// the next; with no WS_GROUP in the template, the whole dialog). Setting its
// state from the program touches no other button, so a record may show both
// or neither checked. It transfers its check state like a check box.
class TRadioButton : public TCheckBox {
public:
    TRadioButton(TDialog* parent, int resourceId) : TCheckBox(parent, resourceId) {}
    bool Accepts(ControlClass controlClass, std::uint32_t style) const override;
    const char* KindName() const override { return "TRadioButton"; }
};

} // namespace ui
