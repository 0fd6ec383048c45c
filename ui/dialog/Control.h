#pragma once

#include "ui/dialog/DialogTemplate.h"
#include "ui/window/ResponseTable.h"

#include <cstdint>
#include <string>

class QWidget;

namespace ui {

class TDialog;

// What a control moves to and from its field of a transfer record.
enum class TransferKind : std::uint8_t {
    None,
    CheckState, // std::uint16_t: 0 clear, 1 ticked (check boxes, radio buttons)
    List,       // ListData (list boxes)
    Combo,      // ComboData (drop-down lists)
    Scroll,     // ScrollData (scroll bars)
    Text,       // std::string, cut to the control's text length (static texts)
};
const char* TransferKindName(TransferKind kind);

enum class TransferDirection : std::uint8_t { SetData, GetData };

// An interface object: a program object bound to one control of a dialog by
// its id. It is made in the dialog's constructor (before the dialog has a
// window) with the dialog as parent, which owns and deletes it; the order in
// which a dialog makes them is the order of its transfer record. When the
// dialog's window is initialised each object is bound to the control of its
// id; binding to a missing id or to a control of another kind is a
// programming error that stops the program with a message (tests open every
// dialog, so it never ships). Before binding and after the dialog has ended,
// calls do nothing and queries answer 0 or empty.
//
// Notifications of the control (BN_CLICKED, LBN_SELCHANGE, ...) go first to
// the object's own response table, as Notify(code) rows; when it has none
// for the code they go to the dialog as WM_COMMAND with the control's id, to
// the dialog's Child(id) rows.
class TControl : public TEventHandler {
public:
    TControl(TDialog* parent, int resourceId);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TDialog* Parent;
    int Id;

    // Whether the object takes part in its dialog's transfer.
    bool TransferEnabled() const { return transferEnabled_; }
    void EnableTransfer() { transferEnabled_ = true; }
    void DisableTransfer() { transferEnabled_ = false; }

    virtual TransferKind GetTransferKind() const { return TransferKind::None; }
    // Moves the field (of the type GetTransferKind names) into the control
    // or out of it.
    virtual void Transfer(void* field, TransferDirection direction);
    // Whether the object may stand for a template control of that class and style.
    virtual bool Accepts(ControlClass controlClass, std::uint32_t style) const = 0;
    virtual const char* KindName() const = 0;

    bool IsBound() const { return widget_ != nullptr; }
    // Enabling or disabling never changes what the control holds.
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void ShowWindow(int command); // SW_HIDE or SW_SHOW
    bool IsWindowVisible() const;
    void SetFocus();
    bool HasFocus() const;

protected:
    QWidget* Widget() const { return widget_; }

private:
    friend class TDialog;
    QWidget* widget_ = nullptr;
    bool transferEnabled_ = false;
};

} // namespace ui
