/*
 * Supplies push buttons in two halves: the table entry by which a dialog recognises, makes and
 * measures them, and TButton, through which the program handles one. A click, by the user or
 * through TButton::Click, leaves the widget as Qt's clicked signal and reaches the dialog's Notify
 * as BN_CLICKED.
 */
#include "ui/dialog/Button.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/window/Messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

namespace ui {

namespace {

std::uint32_t ButtonType(std::uint32_t style) { return style & BS_TYPEMASK; }

QWidget* MakePushButton(DialogWindow& window, const ControlTemplate& entry, int)
{
    auto* button = new QPushButton(CaptionOf(entry), window.Client());
    // Enter is the dialog's to answer, never the button's own.
    button->setAutoDefault(false);
    button->setDefault(ButtonType(entry.style) == BS_DEFPUSHBUTTON);
    // Copied because the click comes after this call, when the reference to the entry can no
    // longer be relied on.
    const int id = entry.id;
    // Naming the window as the context ends the connection when the window goes, so the captured
    // reference is not used after that.
    QObject::connect(button, &QPushButton::clicked, &window, [&window, id] { window.Dialog().Notify(id, BN_CLICKED); });
    return button;
}

// The style's margin for both sides and two pixels more: a margin of 4 gives 10.
int PushButtonPadding() { return 2 * QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin) + 2; }

// Works from the template's text, so no widget is needed; PushButtonContentWidth measures a real
// button with the same padding, which keeps the two widths comparable.
Size PushButtonTextRoom(const ControlTemplate& entry, const QFontMetrics& metrics, const DialogBaseUnits&)
{
    return {metrics.horizontalAdvance(ShownText(entry.text)) + PushButtonPadding(), metrics.height() + 2};
}

// The text the button shows now, which the program may have set.
int PushButtonContentWidth(QWidget& widget)
{
    const auto& button = static_cast<const QPushButton&>(widget);
    return button.fontMetrics().horizontalAdvance(ShownText(button.text().toUtf8().constData())) + PushButtonPadding();
}

} // namespace

bool IsPushButton(ControlClass controlClass, std::uint32_t style)
{
    return controlClass == ControlClass::Button &&
           (ButtonType(style) == BS_PUSHBUTTON || ButtonType(style) == BS_DEFPUSHBUTTON);
}

bool IsDefaultPushButton(ControlClass controlClass, std::uint32_t style)
{
    return controlClass == ControlClass::Button && ButtonType(style) == BS_DEFPUSHBUTTON;
}

// constinit has the table filled in at compile time, so it does not depend on the order in which
// static objects are set up.
constinit const ControlKind kPushButtonKind{
    .name = "push button",
    .matches = IsPushButton,
    .makeWidget = MakePushButton,
    .place = nullptr,
    .textRoom = PushButtonTextRoom,
    .contentWidth = PushButtonContentWidth,
    .takesFocus = true,
    .keepsArrows = false,
    .drawnUnder = false,
};

bool TButton::Accepts(ControlClass controlClass, std::uint32_t style) const
{
    return IsPushButton(controlClass, style);
}

void TButton::SetText(const std::string& text)
{
    // The cast gives null when there is no widget or it is no push button, and the text is then
    // dropped.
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
    // Qt's click does nothing on a disabled button, so no notification goes out then.
    if (auto* button = qobject_cast<QPushButton*>(Widget()))
        button->click();
}

} // namespace ui
