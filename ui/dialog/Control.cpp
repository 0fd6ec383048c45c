/*
 * Ties a control object to its dialog, registering it on construction and removing it on
 * destruction, and passes enabling, showing and focus on to the bound widget. TDialog sets and
 * clears the widget pointer, so each of these calls tests it first.
 */
#include "ui/dialog/Control.h"

#include "ui/dialog/Dialog.h"
#include "ui/window/Messages.h"

#include <QWidget>

namespace ui {

const char* TransferKindName(TransferKind kind)
{
    switch (kind) {
    case TransferKind::None: return "nothing";
    case TransferKind::CheckState: return "a check state (std::uint16_t)";
    case TransferKind::List: return "list-box data (ListData)";
    case TransferKind::Combo: return "combo-box data (ComboData)";
    case TransferKind::Scroll: return "scroll-bar data (ScrollData)";
    case TransferKind::Text: return "a text (std::string)";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

TControl::TControl(TDialog* parent, int resourceId) : Parent(parent), Id(resourceId)
{
    if (parent)
        parent->AddControl(this);
}

TControl::~TControl()
{
    // TDialog's destructor clears Parent before deleting, so a control goes back to the dialog's
    // list only when it is deleted on its own.
    if (Parent)
        Parent->RemoveControl(this);
}

void TControl::Transfer(void*, TransferDirection) {}

void TControl::EnableWindow(bool enable)
{
    if (widget_)
        widget_->setEnabled(enable);
}

bool TControl::IsWindowEnabled() const { return widget_ && widget_->isEnabled(); }

void TControl::ShowWindow(int command)
{
    if (widget_)
        widget_->setVisible(command != SW_HIDE);
}

// Asks whether the control was hidden itself: one not hidden counts as visible even while its
// dialog is not yet on screen.
bool TControl::IsWindowVisible() const { return widget_ && !widget_->isHidden(); }

void TControl::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::HasFocus() const { return widget_ && widget_->hasFocus(); }

} // namespace ui
