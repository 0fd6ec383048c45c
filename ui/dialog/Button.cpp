#include "ui/dialog/Button.h"

#include "ui/window/Messages.h"

#include <QPushButton>

namespace ui {

bool TButton::Accepts(ControlClass controlClass, std::uint32_t style) const
{
    const std::uint32_t type = style & BS_TYPEMASK;
    return controlClass == ControlClass::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

void TButton::SetText(const std::string& text)
{
    if (auto* button = qobject_cast<QPushButton*>(Widget()))
        button->setText(QString::fromStdString(text));
}

std::string TButton::GetText() const
{
    const auto* button = qobject_cast<const QPushButton*>(Widget());
    return button ? button->text().toStdString() : std::string();
}

void TButton::Click()
{
    if (auto* button = qobject_cast<QPushButton*>(Widget()))
        button->click();
}

} // namespace ui
