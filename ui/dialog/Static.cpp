#include "ui/dialog/Static.h"

#include "ui/dialog/StaticWidgets.h"
#include "ui/resource/Text.h"

namespace ui {

TStatic::TStatic(TDialog* parent, int resourceId, int textLength)
    : TControl(parent, resourceId), TextLength(textLength)
{
}

bool TStatic::Accepts(ControlClass controlClass, std::uint32_t) const { return controlClass == ControlClass::Static; }

void TStatic::Transfer(void* field, TransferDirection direction)
{
    auto& text = *static_cast<std::string*>(field);
    if (direction == TransferDirection::SetData)
        SetText(text);
    else
        text = GetText();
}

void TStatic::SetText(const std::string& text)
{
    if (auto* label = qobject_cast<StaticText*>(Widget()))
        label->SetText(FitToBuffer(text, TextLength));
}

std::string TStatic::GetText() const
{
    const auto* label = qobject_cast<const StaticText*>(Widget());
    return label ? FitToBuffer(label->Text(), TextLength) : std::string();
}

} // namespace ui
