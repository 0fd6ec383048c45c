#pragma once

#include "ui/dialog/DialogTemplate.h"
#include "ui/draw/Geometry.h"

#include <QString>

#include <cstdint>
#include <span>

class QFontMetrics;
class QWidget;

namespace ui {

class DialogWindow;

// Private to ui/: what a dialog window knows of one kind of control (a push
// button, a check box, a list box, ...): which template controls are of the
// kind, how its widget is made and placed, and how much room its text and
// contents take. Each kind is defined in the file pair of its control, next
// to the interface object that binds to it; the dialog window only walks the
// table of kinds.
struct ControlKind {
    const char* name;
    // Whether a template control of that class and style is of this kind.
    bool (*matches)(ControlClass controlClass, std::uint32_t style);
    // Makes the widget inside the window's client area and connects its
    // signals to the dialog; index is the control's place in the window's
    // controls, which already hold it.
    QWidget* (*makeWidget)(DialogWindow& window, const ControlTemplate& entry, int index);
    // Puts the widget at its template rectangle, in pixels; null for a kind
    // that fills the rectangle exactly.
    void (*place)(QWidget& widget, const Rect& rect);
    // The room the control's text (never null here) needs at the dialog
    // font, in pixels; null for a kind whose text never widens the dialog.
    Size (*textRoom)(const ControlTemplate& entry, const QFontMetrics& metrics, const DialogBaseUnits& base);
    // The width the widget needs to show whole what it holds once the
    // record is in; null for a kind whose contents never widen the dialog.
    int (*contentWidth)(QWidget& widget);
    // The same for the height; null for a kind whose height never grows.
    int (*contentHeight)(QWidget& widget) = nullptr;
    // Whether the control can have the keyboard focus at all (by Tab with
    // WS_TABSTOP, else only by a click).
    bool takesFocus;
    // Whether the arrow keys work inside the control rather than move
    // through its group.
    bool keepsArrows;
    // Whether it is drawn under the controls it surrounds, as the window
    // system's transparent frames and group boxes are.
    bool drawnUnder;
};

// Every kind, one for each control class and style that a template may give.
std::span<const ControlKind* const> ControlKinds();
// The kind of that class and style; null when no kind names the style.
const ControlKind* MatchingKind(ControlClass controlClass, std::uint32_t style);
// The kind that makes a template control's widget: its matching kind, or,
// for a button or a static of a type that no kind names, the plainest look
// of its class (a push button, a left-aligned text), so that no control of a
// template goes missing.
const ControlKind& WidgetKind(const ControlTemplate& entry);

// Helpers the kinds share.
// The template's text as a widget shows it, mnemonic marks kept.
QString CaptionOf(const ControlTemplate& entry);
// The text on one line as it shows, without mnemonic marks.
QString ShownText(const char* text);
// The room of a text beside a check mark or a radio dot.
Size IndicatorTextRoom(const ControlTemplate& entry, const QFontMetrics& metrics, const DialogBaseUnits& base);
// The same for the text a check box or radio button shows now (the program
// may have set another, or the translation a longer one).
int IndicatorContentWidth(QWidget& widget);

} // namespace ui
