#pragma once

// Drives the program's dialogs as a user does, through what shows on the
// screen: a dialog is found by its caption once it is up, its controls by
// their text or their accessible description, keys go where its focus is.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace testsupport {

// Closes the dialog, and first any dialog that came up over it, one at a
// time: each has to return from its own modal run before the next can.
inline void CloseLeftOpen(QPointer<QWidget> frame)
{
    if (!frame || !frame->isVisible())
        return;
    QWidget* top = QApplication::activeModalWidget();
    bool over = false;
    for (QWidget* w = top; w; w = w->parentWidget())
        over = over || w == frame;
    (over ? top : frame.data())->close();
    QTimer::singleShot(50, qApp, [frame] { CloseLeftOpen(frame); });
}

// A desktop makes a new dialog the active window, which its mnemonics need;
// the offscreen platform leaves that to us, and may still hand activation
// to a window it was asked to activate earlier: so until it holds.
inline bool MakeActive(QWidget* window)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 200)) {
            QTest::qWait(20);
            if (QApplication::activeWindow() == window)
                return true;
        }
    }
    return false;
}

// Runs the steps once a modal dialog with this caption is up, also when it
// comes up inside another dialog's modal run. Whatever the steps leave open
// is closed a little later (as the window's close button does), so that a
// failing step cannot hang the test; the delay lets a button pressed by its
// mnemonic, which clicks after a short flash, end the dialog first. A
// dialog that never comes up fails the test.
inline void WhenDialogUp(const QString& caption, std::function<void(QWidget& frame)> steps)
{
    auto* poll = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, caption, steps, waited] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->windowTitle() != caption) {
            if (++*waited > 400) {
                poll->deleteLater();
                ADD_FAILURE() << "no dialog \"" << caption.toStdString() << "\" came up"
                              << (modal ? ", but \"" + modal->windowTitle().toStdString() + "\" did" : "");
                // A dialog other than the one awaited is closed, so that it cannot hang the test.
                if (modal)
                    CloseLeftOpen(modal);
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        EXPECT_TRUE(MakeActive(modal)) << caption.toStdString();
        QPointer<QWidget> frame(modal);
        steps(*modal);
        QTimer::singleShot(500, qApp, [frame] { CloseLeftOpen(frame); });
    });
    poll->start(5);
}

// The control whose accessible description is the text, or null.
inline QWidget* Described(QWidget& frame, const QString& description)
{
    for (QWidget* child : frame.findChildren<QWidget*>())
        if (child->accessibleDescription() == description)
            return child;
    return nullptr;
}

// The button with this text (mnemonic marks included, as the template has them), or null.
inline QAbstractButton* Button(QWidget& frame, const QString& text)
{
    for (QAbstractButton* button : frame.findChildren<QAbstractButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Lets posted paints and notifications run.
inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A key pressed where the focus of the dialog that is up is, then what it caused.
inline void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    ASSERT_NE(modal->focusWidget(), nullptr);
    QTest::keyClick(modal->focusWidget(), static_cast<Qt::Key>(key), modifiers);
    Settle();
}

// The text a static control shows, as plain text.
inline std::string ShownText(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText().toStdString() : std::string();
}

} // namespace testsupport
