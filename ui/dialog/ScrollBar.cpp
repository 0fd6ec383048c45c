#include "ui/dialog/ScrollBar.h"

#include "ui/dialog/TransferData.h"
#include "ui/window/Message.h"
#include "ui/window/Messages.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace ui {

TScrollBar::TScrollBar(TDialog* parent, int resourceId) : TControl(parent, resourceId) { EnableTransfer(); }

bool TScrollBar::Accepts(ControlClass controlClass, std::uint32_t) const
{
    return controlClass == ControlClass::ScrollBar;
}

void TScrollBar::Transfer(void* field, TransferDirection direction)
{
    auto& data = *static_cast<ScrollData*>(field);
    if (direction == TransferDirection::SetData) {
        SetRange(data.Low, data.High);
        SetPosition(data.Pos);
        return;
    }
    int low = 0;
    int high = 0;
    GetRange(low, high);
    data.Low = static_cast<std::int16_t>(low);
    data.High = static_cast<std::int16_t>(high);
    data.Pos = static_cast<std::int16_t>(GetPosition());
}

void TScrollBar::SetRange(int low, int high)
{
    if (auto* bar = qobject_cast<QScrollBar*>(Widget())) {
        const QSignalBlocker quiet(bar);
        bar->setRange(low, std::max(low, high));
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
    SetPosition(GetPosition() + delta);
    return GetPosition();
}

std::uintptr_t MakeScrollWParam(unsigned code, int position)
{
    return static_cast<std::uintptr_t>(MakeLParam(static_cast<int>(code), position)) & 0xFFFFFFFFu;
}

unsigned ScrollCode(const TMessage& msg) { return LOWORD(msg.WParam); }

int ScrollPosition(const TMessage& msg) { return HiWordSigned(msg.WParam); }

int ScrollSourceId(const TMessage& msg) { return static_cast<int>(msg.LParam); }

} // namespace ui
