#include "ui/dialog/StaticIcon.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/draw/Icon.h"
#include "ui/window/Messages.h"

#include <QLabel>

#include <algorithm>

namespace ui {

namespace {

constexpr int kIconSide = 32; // a static icon shows the icon at its own size

QWidget* MakeStaticIcon(DialogWindow& window, const ControlTemplate& entry, int)
{
    auto* label = new QLabel(window.Client());
    const Icon icon = LoadIcon(entry.text ? entry.text : "");
    if (!icon.IsNull())
        label->setPixmap(icon.Native().pixmap(QSize(kIconSide, kIconSide), label->devicePixelRatioF()));
    return label;
}

// An icon static takes the size of its icon, whatever size the template
// gives; where the template's room is smaller (a narrow font's dialog
// units), the icon stands centred on it, so that it reaches no further into
// its neighbours' room on one side than on the other.
void PlaceStaticIcon(QWidget& widget, const Rect& rect)
{
    const int left = rect.left + std::min(0, (rect.Width() - kIconSide) / 2);
    const int top = rect.top + std::min(0, (rect.Height() - kIconSide) / 2);
    widget.setGeometry(left, top, kIconSide, kIconSide);
}

} // namespace

bool IsStaticIcon(ControlClass controlClass, std::uint32_t style)
{
    return controlClass == ControlClass::Static && (style & SS_TYPEMASK) == SS_ICON;
}

constinit const ControlKind kStaticIconKind{
    .name = "static icon",
    .matches = IsStaticIcon,
    .makeWidget = MakeStaticIcon,
    .place = PlaceStaticIcon,
    .textRoom = nullptr,
    .contentWidth = nullptr,
    .takesFocus = false,
    .keepsArrows = false,
    .drawnUnder = false,
};

} // namespace ui
