#pragma once

#include "ui/draw/Bitmap.h"

#include <QLabel>
#include <QWidget>

#include <string>

namespace ui {

// Private to ui/: the widgets behind a dialog's static controls.

// Text, left-aligned or centred, broken at '\n' and at word ends to fit its
// width; "&x" underlines x and "&&" shows one ampersand. It keeps the text as
// the program gave it.
class StaticText final : public QLabel {
    Q_OBJECT

public:
    StaticText(const std::string& text, bool centred, QWidget* parent);
    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }
    // The text as shown, without the mnemonic marks, one entry per line.
    static QStringList ShownLines(const std::string& text);

private:
    std::string text_;
};

// A black frame (or, one unit high, a black line). Its inside keeps a
// retained image that a program may draw into (TDialog::GetControlDC); the
// frame is drawn over it.
class StaticFrame final : public QWidget {
    Q_OBJECT

public:
    explicit StaticFrame(QWidget* parent);
    const Bitmap& Image();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bitmap image_;
};

} // namespace ui
