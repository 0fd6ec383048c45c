#pragma once

// Whether everything a dialog or message box shows fits: each control's text
// within its control (measured with the control's own font), no two controls
// over one another, every control inside the window. Frames and group boxes
// surround other controls and so take no part in the overlap check.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

inline QString WithoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QString(QChar(1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

inline std::string Named(const QWidget& widget)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    else if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        text = box->title();
    return std::string(widget.metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

// A pseudo-translated text ("[...]") that lost its closing bracket was cut
// at the room the program keeps for it.
inline void ExpectWhole(const QString& text, const std::string& where)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('['))) {
            EXPECT_TRUE(line.endsWith(QLatin1Char(']'))) << where << ": \"" << line.toStdString() << "\" was cut";
        }
}

inline QString ShownTextOf(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(QLatin1Char('\n'));
    }
    return {};
}

// The text of one control fits it.
inline std::string Box(const QRect& rect)
{
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" + std::to_string(rect.x()) + "+" +
           std::to_string(rect.y());
}

inline void ExpectTextFits(const QWidget& widget, const std::string& where)
{
    ExpectWhole(ShownTextOf(widget), where);
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        // Inside the button's frame, which the text must not touch.
        const int frame = 2 * (widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget) + 1);
        EXPECT_LE(metrics.horizontalAdvance(WithoutMnemonics(button->text())) + frame, button->width())
            << where << ": " << Named(widget);
        EXPECT_LE(metrics.height(), button->height()) << where << ": " << Named(widget);
    } else if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) {
        EXPECT_LE(widget.sizeHint().width(), widget.width()) << where << ": " << Named(widget);
        EXPECT_LE(metrics.height(), widget.height()) << where << ": " << Named(widget);
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QString text = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        if (text.isEmpty())
            return;
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << where << ": " << Named(widget);
        } else {
            for (const QString& line : text.split(QLatin1Char('\n')))
                EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << where << ": " << Named(widget);
            EXPECT_LE(metrics.height() * static_cast<int>(text.count(QLatin1Char('\n')) + 1), label->height())
                << where << ": " << Named(widget);
        }
        // No word is wider than the label, which would cut it at the side
        // (Han and kana break between any two characters).
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (std::none_of(word.begin(), word.end(), [](QChar c) { return c.unicode() >= 0x2E80; })) {
                EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << where << ": " << Named(widget);
            }
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        EXPECT_LE(metrics.horizontalAdvance(WithoutMnemonics(box->title())) + 2 * metrics.averageCharWidth(),
                  box->width())
            << where << ": " << Named(widget);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        EXPECT_LE(combo->sizeHint().width(), combo->width()) << where << ": " << Named(widget);
    } else if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        // Every entry whole, for a list short enough to read through.
        if (list->count() > 0 && list->count() <= 1000) {
            for (int i = 0; i < list->count(); ++i)
                ExpectWhole(list->item(i)->text(), where);
            EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width()) << where << ": " << Named(widget);
        }
    }
}

inline bool Surrounds(const QWidget& widget)
{
    return qobject_cast<const QGroupBox*>(&widget) ||
           QByteArray(widget.metaObject()->className()).endsWith("StaticFrame");
}

// The controls of the window (the dialog's client area, or the message
// box itself) fit as said above.
inline void ExpectEverythingFits(QWidget& window, const std::string& where)
{
    QWidget* area = &window;
    // A dialog's controls live in its client area, the frame's one child.
    if (!qobject_cast<QMessageBox*>(&window)) {
        const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(children.isEmpty()) << where;
        area = children.front();
    }
    std::vector<QWidget*> controls;
    for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(area))
            controls.push_back(child);
    // A message box holds its buttons in a box of their own.
    if (auto* box = qobject_cast<QMessageBox*>(&window))
        for (QAbstractButton* button : box->buttons())
            ExpectTextFits(*button, where);
    ASSERT_FALSE(controls.empty()) << where;
    for (QWidget* control : controls) {
        EXPECT_TRUE(area->rect().contains(control->geometry()))
            << where << ": " << Named(*control) << " outside the window";
        ExpectTextFits(*control, where);
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (!Surrounds(*controls[i]) && !Surrounds(*controls[j])) {
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << where << ": " << Named(*controls[i]) << " at " << Box(controls[i]->geometry()) << " over "
                    << Named(*controls[j]) << " at " << Box(controls[j]->geometry());
            }
}

} // namespace testsupport
