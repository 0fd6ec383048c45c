#pragma once

#include "ui/dialog/Control.h"

namespace ui {

struct ControlKind;

// The style bits of a check box: BS_CHECKBOX or BS_AUTOCHECKBOX (both check
// themselves when clicked).
bool IsCheckBox(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the check box's kind, for the dialog window.
extern const ControlKind kCheckBoxKind;

// Check states.
inline constexpr std::uint16_t BF_UNCHECKED = 0;
inline constexpr std::uint16_t BF_CHECKED = 1;

// A check box that checks itself when clicked. It transfers its check state
// (std::uint16_t, 0 or 1) and takes part in the transfer from the start.
class TCheckBox : public TControl {
public:
    TCheckBox(TDialog* parent, int resourceId);
    DECLARE_RESPONSE_TABLE()

    bool Accepts(ControlClass controlClass, std::uint32_t style) const override;
    const char* KindName() const override { return "TCheckBox"; }
    TransferKind GetTransferKind() const override { return TransferKind::CheckState; }
    void Transfer(void* field, TransferDirection direction) override;

    std::uint16_t GetCheck() const;
    // Sets the state without any notification and without touching other buttons.
    void SetCheck(std::uint16_t state);
    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    void Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }

    // The control's own handling of a click (BN_CLICKED): the control has
    // already changed its state, so there is nothing left to do. A derived
    // class that answers BN_CLICKED itself calls this first.
    void BNClicked(TMessage& msg);
};

} // namespace ui
