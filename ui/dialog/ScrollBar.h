#pragma once

#include "ui/dialog/Control.h"

namespace ui {

struct ControlKind;

// A template control of the scroll bar class: SBS_VERT for an upright bar
// that sends WM_VSCROLL, else (SBS_HORZ) a level one that sends WM_HSCROLL.
bool IsScrollBar(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the scroll bar's kind, for the dialog window.
extern const ControlKind kScrollBarKind;

// A scroll bar of a dialog. It moves itself as the user works it (a line is
// 1, a page 10, the thumb follows the mouse, Home and End go to the ends of
// the range) and then tells its dialog with WM_VSCROLL or WM_HSCROLL. It
// transfers ScrollData (range and position) from the start.
class TScrollBar : public TControl {
public:
    TScrollBar(TDialog* parent, int resourceId);
    bool Accepts(ControlClass controlClass, std::uint32_t style) const override;
    const char* KindName() const override { return "TScrollBar"; }
    TransferKind GetTransferKind() const override { return TransferKind::Scroll; }
    void Transfer(void* field, TransferDirection direction) override;

    int LineMagnitude = 1;
    int PageMagnitude = 10;

    void SetRange(int low, int high);
    void GetRange(int& low, int& high) const;
    // Kept within the range.
    void SetPosition(int position);
    int GetPosition() const;
    // Moves the position by delta (kept within the range) and returns the new one.
    int DeltaPos(int delta);
};

// The parts of a WM_VSCROLL or WM_HSCROLL from a dialog's scroll bar: the
// code (SB_*) and the position in wParam, the scroll bar's id in lParam.
std::uintptr_t MakeScrollWParam(unsigned code, int position);
unsigned ScrollCode(const TMessage& msg);
int ScrollPosition(const TMessage& msg);
int ScrollSourceId(const TMessage& msg);

} // namespace ui
