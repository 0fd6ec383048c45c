#include "ui/dialog/RadioButton.h"

#include "ui/window/Messages.h"

namespace ui {

bool TRadioButton::Accepts(ControlClass controlClass, std::uint32_t style) const
{
    const std::uint32_t type = style & BS_TYPEMASK;
    return controlClass == ControlClass::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

} // namespace ui
