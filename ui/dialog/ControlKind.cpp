/*
 * Finds the kind of a template control by asking each entry of a fixed table in turn whether it
 * matches, and falls back to a plain kind when a widget must be made regardless. The remaining
 * functions prepare captions and measure them, with or without an indicator beside them.
 */
#include "ui/dialog/ControlKind.h"

#include "ui/dialog/BlackFrame.h"
#include "ui/dialog/Button.h"
#include "ui/dialog/CheckBox.h"
#include "ui/dialog/ComboBox.h"
#include "ui/dialog/Edit.h"
#include "ui/dialog/GroupBox.h"
#include "ui/dialog/ListBox.h"
#include "ui/dialog/RadioButton.h"
#include "ui/dialog/ScrollBar.h"
#include "ui/dialog/Static.h"
#include "ui/dialog/StaticIcon.h"
#include "ui/dialog/StaticWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

#include <array>

namespace ui {

std::span<const ControlKind* const> ControlKinds()
{
    static const std::array kKinds{
        &kGroupBoxKind, &kCheckBoxKind,  &kRadioButtonKind, &kPushButtonKind, &kStaticIconKind,
        &kBlackFrameKind, &kStaticTextKind, &kListBoxKind, &kComboBoxKind,    &kScrollBarKind, &kEditKind,
    };
    return kKinds;
}

// The first match wins, so table order decides if two kinds ever accept the same class and style.
const ControlKind* MatchingKind(ControlClass controlClass, std::uint32_t style)
{
    for (const ControlKind* kind : ControlKinds())
        if (kind->matches(controlClass, style))
            return kind;
    return nullptr;
}

// Never fails: an unmatched button becomes a push button, and an unmatched control of any other
// class a static text.
const ControlKind& WidgetKind(const ControlTemplate& entry)
{
    if (const ControlKind* kind = MatchingKind(entry.controlClass, entry.style))
        return *kind;
    return entry.controlClass == ControlClass::Button ? kPushButtonKind : kStaticTextKind;
}

QString CaptionOf(const ControlTemplate& entry) { return QString::fromUtf8(entry.text ? entry.text : ""); }

// Lines are joined with a space, so the text is measured as one line, which is why
// IndicatorTextRoom asks for a single line's height.
QString ShownText(const char* text)
{
    return text ? StaticText::ShownLines(text).join(QLatin1Char(' ')) : QString();
}

namespace {

int IndicatorRoom()
{
    const QStyle* style = QApplication::style();
    return style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2;
}

} // namespace

Size IndicatorTextRoom(const ControlTemplate& entry, const QFontMetrics& metrics, const DialogBaseUnits&)
{
    return {metrics.horizontalAdvance(ShownText(entry.text)) + IndicatorRoom(), metrics.height()};
}

int IndicatorContentWidth(QWidget& widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (!button)
        return 0;
    QString text = button->text();
    // A doubled mark stands for a real ampersand, so it is parked as \x01 while the single marks
    // go: "Save && &Exit" becomes "Save & Exit". Removing the marks directly would lose both.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QStringLiteral("\x01"), QStringLiteral("&"));
    // The style's own measure as well: a radio button's indicator and spacing
    // are not a check box's.
    return std::max(button->fontMetrics().horizontalAdvance(text) + IndicatorRoom(), button->sizeHint().width());
}

} // namespace ui
