/*
 * Turns the movements of a dialog's scroll bar into WM_VSCROLL or WM_HSCROLL messages and lets the
 * program set and read its range and position. Each message packs a scroll code and the position
 * into WParam and carries the control id in LParam; ScrollCode, ScrollPosition and ScrollSourceId
 * take them apart again. TScrollBar changes the bar with its signals blocked and moves the same
 * three numbers to and from ScrollData.
 */
#include "ui/dialog/ScrollBar.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogScrollBar.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/dialog/TransferData.h"
#include "ui/window/Message.h"
#include "ui/window/Messages.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace ui {

namespace {

unsigned ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return SB_THUMBPOSITION;
    }
}

QWidget* MakeScrollBar(DialogWindow& window, const ControlTemplate& entry, int)
{
    const bool vertical = (entry.style & SBS_VERT) != 0;
    auto* bar = new DialogScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, window.Client());
    // Qt's default range is 0 to 99; an empty one holds the bar at 0 until SetRange gives it
    // bounds.
    bar->setRange(0, 0);
    const unsigned message = vertical ? WM_VSCROLL : WM_HSCROLL;
    const int id = entry.id;
    // The bar has moved itself when an action comes; the value is made the
    // new position at once, so that the dialog reads it.
    QObject::connect(bar, &QScrollBar::actionTriggered, &window, [&window, bar, id, message](int action) {
        if (action == QAbstractSlider::SliderNoAction)
            return;
        bar->setValue(bar->sliderPosition());
        TMessage msg{message, MakeScrollWParam(ScrollCodeOf(action), bar->sliderPosition()), id, 0};
        window.Dialog().HandleMessage(msg);
    });
    // With Qt's default tracking, letting go of the thumb triggers no action, so the end of a drag
    // is reported from here.
    QObject::connect(bar, &QScrollBar::sliderReleased, &window, [&window, bar, id, message] {
        TMessage msg{message, MakeScrollWParam(SB_THUMBPOSITION, bar->value()), id, 0};
        window.Dialog().HandleMessage(msg);
    });
    return bar;
}

} // namespace

bool IsScrollBar(ControlClass controlClass, std::uint32_t) { return controlClass == ControlClass::ScrollBar; }

constinit const ControlKind kScrollBarKind{
    .name = "scroll bar",
    .matches = IsScrollBar,
    .makeWidget = MakeScrollBar,
    .place = nullptr,
    .textRoom = nullptr,
    .contentWidth = nullptr,
    .takesFocus = true,
    .keepsArrows = true,
    .drawnUnder = false,
};

TScrollBar::TScrollBar(TDialog* parent, int resourceId) : TControl(parent, resourceId) { EnableTransfer(); }

bool TScrollBar::Accepts(ControlClass controlClass, std::uint32_t style) const
{
    return IsScrollBar(controlClass, style);
}

void TScrollBar::Transfer(void* field, TransferDirection direction)
{
    auto& data = *static_cast<ScrollData*>(field);
    if (direction == TransferDirection::SetData) {
        // The range must come first, because Qt clamps the value to the current bounds: on a new
        // bar with range 0 to 0, a position of 50 would become 0.
        SetRange(data.Low, data.High);
        SetPosition(data.Pos);
        return;
    }
    int low = 0;
    int high = 0;
    GetRange(low, high);
    // The numbers are narrowed to 16 bits, so they come back unchanged only between -32768 and
    // 32767.
    data.Low = static_cast<std::int16_t>(low);
    data.High = static_cast<std::int16_t>(high);
    data.Pos = static_cast<std::int16_t>(GetPosition());
}

void TScrollBar::SetRange(int low, int high)
{
    if (auto* bar = qobject_cast<QScrollBar*>(Widget())) {
        const QSignalBlocker quiet(bar);
        // A high below low leaves a single position: SetRange(10, 5) gives 10 to 10.
        bar->setRange(low, std::max(low, high));
        // The magnitudes are copied into the bar here; assigning the fields later does not by
        // itself change its steps.
        bar->setSingleStep(LineMagnitude);
        bar->setPageStep(PageMagnitude);
    }
}

void TScrollBar::GetRange(int& low, int& high) const
{
    const auto* bar = qobject_cast<const QScrollBar*>(Widget());
    low = bar ? bar->minimum() : 0;
    high = bar ? bar->maximum() : 0;
}

void TScrollBar::SetPosition(int position)
{
    if (auto* bar = qobject_cast<QScrollBar*>(Widget())) {
        const QSignalBlocker quiet(bar);
        bar->setValue(position);
    }
}

int TScrollBar::GetPosition() const
{
    const auto* bar = qobject_cast<const QScrollBar*>(Widget());
    return bar ? bar->value() : 0;
}

int TScrollBar::DeltaPos(int delta)
{
    // Qt clamps the sum to the range, so the position is read back for the result: 95 plus 10 on a
    // bar ending at 100 returns 100.
    SetPosition(GetPosition() + delta);
    return GetPosition();
}

std::uintptr_t MakeScrollWParam(unsigned code, int position)
{
    // The code goes in the low word and the position in the high word: code 5 at position -2 gives
    // 0xFFFE0005. The mask drops the sign bits that a negative position would otherwise spread
    // over the upper half of a 64-bit value.
    return static_cast<std::uintptr_t>(MakeLParam(static_cast<int>(code), position)) & 0xFFFFFFFFu;
}

unsigned ScrollCode(const TMessage& msg) { return LOWORD(msg.WParam); }

// Read as signed so that positions below zero survive. One word holds no more than 32767, so for
// larger ranges the position has to come from GetPosition.
int ScrollPosition(const TMessage& msg) { return HiWordSigned(msg.WParam); }

int ScrollSourceId(const TMessage& msg) { return static_cast<int>(msg.LParam); }

} // namespace ui
