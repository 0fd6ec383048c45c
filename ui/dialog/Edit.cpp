/*
 * Creates a dialog's one-line text field and gives the program access to its text. The widget is
 * built through kEditKind and reports to the dialog by control id, with EN_DOWNKEY or EN_CHANGE.
 * TEdit works on that same widget through Widget(), passing text through FitToBuffer both when it
 * is set and when it is read.
 */
#include "ui/dialog/Edit.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/resource/Text.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace ui {

namespace {

// A line edit that hands the Down key to its dialog instead of ignoring it.
class EditField final : public QLineEdit {
public:
    EditField(QWidget* parent, std::function<void()> onDown) : QLineEdit(parent), onDown_(std::move(onDown)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Arrow keys can arrive with KeypadModifier set, so that bit is masked out; Down with
        // Shift, Ctrl or Alt still goes to QLineEdit.
        if (event->key() == Qt::Key_Down && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            onDown_();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> onDown_;
};

QWidget* MakeEdit(DialogWindow& window, const ControlTemplate& entry, int)
{
    const int id = entry.id;
    auto* edit = new EditField(window.Client(), [&window, id] { window.Dialog().Notify(id, EN_DOWNKEY); });
    // Unlike textEdited, textChanged also fires for setText, which is how SetText comes to send
    // EN_CHANGE.
    QObject::connect(edit, &QLineEdit::textChanged, &window, [&window, id] { window.Dialog().Notify(id, EN_CHANGE); });
    return edit;
}

} // namespace

bool IsEdit(ControlClass controlClass, std::uint32_t) { return controlClass == ControlClass::Edit; }

constinit const ControlKind kEditKind{
    .name = "text field",
    .matches = IsEdit,
    .makeWidget = MakeEdit,
    .place = nullptr,
    .textRoom = nullptr,
    .contentWidth = nullptr,
    .takesFocus = true,
    .keepsArrows = true,
    .drawnUnder = false,
};

TEdit::TEdit(TDialog* parent, int resourceId, int textLength) : TControl(parent, resourceId), TextLength(textLength)
{
}

bool TEdit::Accepts(ControlClass controlClass, std::uint32_t style) const { return IsEdit(controlClass, style); }

void TEdit::SetText(const std::string& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Widget()))
        edit->setText(QString::fromStdString(FitToBuffer(text, TextLength)));
}

std::string TEdit::GetText() const
{
    const auto* edit = qobject_cast<const QLineEdit*>(Widget());
    // The widget is given no length limit when it is made, so typed text is fitted on reading too.
    return edit ? FitToBuffer(edit->text().toStdString(), TextLength) : std::string();
}

} // namespace ui
