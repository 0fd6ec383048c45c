#include "ui/window/MessageBox.h"

#include "ui/window/CloseUnderModalRun.h"
#include "ui/window/Messages.h"
#include "ui/window/ModalFocus.h"
#include "ui/window/NativeWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace ui {

namespace {

int beeps = 0;

constexpr unsigned kIconMask = 0x00F0;
constexpr unsigned kButtonMask = 0x000F;
constexpr unsigned kIconQuestion = 0x0020;
constexpr unsigned kIconAsterisk = 0x0040;

QMessageBox::Icon IconOf(unsigned style)
{
    switch (style & kIconMask) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case kIconQuestion: return QMessageBox::Question;
    case kIconAsterisk: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString LinesOf(const std::string& text)
{
    QString lines = QString::fromStdString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QChar('\r'), QChar('\n'));
    return lines;
}

} // namespace

int MessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style)
{
    if (!qApp)
        return IDCANCEL;
    QWidget* parent = NativeWindow::IsLive(owner) ? owner->Frame() : nullptr;
    // Styles other than OK / Cancel are shown with an OK button alone.
    const bool withCancel = (style & kButtonMask) == MB_OKCANCEL;
    // On the heap and watched: a box is the child of its owner's frame, and
    // whatever closes the owner inside the box's own loop deletes the box.
    QPointer<QMessageBox> box = new QMessageBox(IconOf(style), QString::fromStdString(caption), LinesOf(text),
                                                withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                                                parent);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    KeepKeyboardWithModalRuns();
    CloseWindowsUnderModalRuns();
    const int answer = box->exec();
    delete box.data();
    return answer == QMessageBox::Ok ? IDOK : (withCancel ? IDCANCEL : IDOK);
}

void MessageBeep(unsigned)
{
    ++beeps;
    QApplication::beep();
}

int MessageBeepCount() { return beeps; }

} // namespace ui
