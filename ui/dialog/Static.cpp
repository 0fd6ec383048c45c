#include "ui/dialog/Static.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/dialog/StaticWidgets.h"
#include "ui/resource/Text.h"
#include "ui/window/Messages.h"

#include <QFontMetrics>

#include <algorithm>

namespace ui {

namespace {

std::uint32_t StaticType(std::uint32_t style) { return style & SS_TYPEMASK; }

QWidget* MakeStaticText(DialogWindow& window, const ControlTemplate& entry, int)
{
    return new StaticText(entry.text ? entry.text : "", StaticType(entry.style) == SS_CENTER, window.Client());
}

// Every line of the text whole, one above the other. The lines' height is
// that of the text laid out, not the font's: a line in a script that the
// font lacks takes the height of the font that has it, which can be taller.
Size LinesRoom(const QStringList& lines, const QFontMetrics& metrics)
{
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line) + 1);
    constexpr int kUnbounded = 1 << 20;
    const int laidOut =
        metrics.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::AlignLeft, lines.join(QLatin1Char('\n'))).height();
    return {width, std::max(laidOut, static_cast<int>(lines.size()) * metrics.height())};
}

Size StaticTextRoom(const ControlTemplate& entry, const QFontMetrics& metrics, const DialogBaseUnits&)
{
    return LinesRoom(StaticText::ShownLines(entry.text), metrics);
}

// The text it shows now: the program sets most static texts when the dialog
// opens.
int StaticTextContentWidth(QWidget& widget)
{
    const auto& label = static_cast<const StaticText&>(widget);
    return LinesRoom(StaticText::ShownLines(label.Text()), label.fontMetrics()).cx;
}

int StaticTextContentHeight(QWidget& widget)
{
    const auto& label = static_cast<const StaticText&>(widget);
    return label.Text().empty() ? 0 : LinesRoom(StaticText::ShownLines(label.Text()), label.fontMetrics()).cy;
}

} // namespace

bool IsStaticText(ControlClass controlClass, std::uint32_t style)
{
    return controlClass == ControlClass::Static &&
           (StaticType(style) == SS_LEFT || StaticType(style) == SS_CENTER);
}

constinit const ControlKind kStaticTextKind{
    .name = "static text",
    .matches = IsStaticText,
    .makeWidget = MakeStaticText,
    .place = nullptr,
    .textRoom = StaticTextRoom,
    .contentWidth = StaticTextContentWidth,
    .contentHeight = StaticTextContentHeight,
    .takesFocus = false,
    .keepsArrows = false,
    .drawnUnder = false,
};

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
