#include "ui/dialog/DialogWindow.h"

#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogScrollBar.h"
#include "ui/dialog/ListSearch.h"
#include "ui/dialog/ScrollBar.h"
#include "ui/dialog/StaticWidgets.h"
#include "ui/draw/Icon.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr int kIconSide = 32;     // a static icon shows the icon at its own size
constexpr double kMostWidening = 2.0;

std::uint32_t ButtonType(const ControlTemplate& entry) { return entry.style & BS_TYPEMASK; }
std::uint32_t StaticType(const ControlTemplate& entry) { return entry.style & SS_TYPEMASK; }

bool IsPushButton(const ControlTemplate& entry)
{
    return entry.controlClass == ControlClass::Button &&
           (ButtonType(entry) == BS_PUSHBUTTON || ButtonType(entry) == BS_DEFPUSHBUTTON);
}

bool IsRadioButton(const ControlTemplate& entry)
{
    return entry.controlClass == ControlClass::Button &&
           (ButtonType(entry) == BS_RADIOBUTTON || ButtonType(entry) == BS_AUTORADIOBUTTON);
}

bool IsCheckBox(const ControlTemplate& entry)
{
    return entry.controlClass == ControlClass::Button &&
           (ButtonType(entry) == BS_CHECKBOX || ButtonType(entry) == BS_AUTOCHECKBOX);
}

bool IsGroupBox(const ControlTemplate& entry)
{
    return entry.controlClass == ControlClass::Button && ButtonType(entry) == BS_GROUPBOX;
}

bool IsTextStatic(const ControlTemplate& entry)
{
    return entry.controlClass == ControlClass::Static &&
           (StaticType(entry) == SS_LEFT || StaticType(entry) == SS_CENTER);
}

// Controls that keep the arrow keys for themselves.
bool WantsArrows(const ControlTemplate& entry)
{
    return entry.controlClass == ControlClass::ListBox || entry.controlClass == ControlClass::ComboBox ||
           entry.controlClass == ControlClass::ScrollBar;
}

QString ShownText(const char* text)
{
    return text ? StaticText::ShownLines(text).join(QLatin1Char(' ')) : QString();
}

unsigned ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return SB_THUMBPOSITION;
    }
}

// The width a list box needs to show its widest entry whole, beside its
// scroll bar when its entries are more than it can show at once.
int NeededListWidth(QListWidget& list)
{
    list.ensurePolished();
    if (list.count() == 0)
        return 0;
    const int frame = 2 * list.frameWidth();
    int needed = list.sizeHintForColumn(0) + frame;
    const bool scrolls = list.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                         (list.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                          list.sizeHintForRow(0) * list.count() > list.height() - frame);
    if (scrolls)
        needed += list.verticalScrollBar()->sizeHint().width();
    return needed;
}

} // namespace

DialogWindow::DialogWindow(TDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* ownerFrame)
    : dialog_(dialog), template_(dialogTemplate)
{
    frame_ = new QWidget(ownerFrame, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    frame_->setWindowTitle(QString::fromUtf8(dialogTemplate.caption ? dialogTemplate.caption : ""));
    frame_->setWindowModality(ownerFrame ? Qt::WindowModal : Qt::ApplicationModal);
    frame_->setAttribute(Qt::WA_DeleteOnClose, false);
}

DialogWindow::~DialogWindow()
{
    if (loop_)
        loop_->exit(0);
}

// The base units, widened when a text would not fit its control at the
// font's own average width (fonts of today are wider than the one the
// templates were drawn for), so that nothing is clipped.
DialogBaseUnits DialogWindow::FittedUnits() const
{
    const DialogBaseUnits base = SystemDialogBaseUnits();
    const QFontMetrics metrics(QApplication::font());
    const QStyle* style = QApplication::style();
    const int indicator =
        style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2;
    const int buttonPadding = 2 * style->pixelMetric(QStyle::PM_ButtonMargin) + 2;
    double factorX = 1.0;
    double factorY = 1.0;
    for (const ControlTemplate& entry : template_.controls) {
        const Rect given = MapDialogRect(entry.x, entry.y, entry.cx, entry.cy, base);
        if (given.Width() <= 0 || given.Height() <= 0 || !entry.text)
            continue;
        int neededWidth = 0;
        int neededHeight = 0;
        if (IsTextStatic(entry)) {
            const QStringList lines = StaticText::ShownLines(entry.text);
            for (const QString& line : lines)
                neededWidth = std::max(neededWidth, metrics.horizontalAdvance(line) + 1);
            neededHeight = static_cast<int>(lines.size()) * metrics.height();
        } else if (IsPushButton(entry)) {
            neededWidth = metrics.horizontalAdvance(ShownText(entry.text)) + buttonPadding;
            neededHeight = metrics.height() + 2;
        } else if (IsCheckBox(entry) || IsRadioButton(entry)) {
            neededWidth = metrics.horizontalAdvance(ShownText(entry.text)) + indicator;
            neededHeight = metrics.height();
        } else if (IsGroupBox(entry)) {
            neededWidth = metrics.horizontalAdvance(ShownText(entry.text)) + 2 * base.charWidth;
        }
        factorX = std::max(factorX, static_cast<double>(neededWidth) / given.Width());
        factorY = std::max(factorY, static_cast<double>(neededHeight) / given.Height());
    }
    factorX = std::min(factorX, kMostWidening);
    factorY = std::min(factorY, kMostWidening);
    return {static_cast<int>(std::ceil(base.charWidth * factorX)),
            static_cast<int>(std::ceil(base.charHeight * factorY))};
}

void DialogWindow::Build(NativeWindow* client, QWidget* ownerClient)
{
    client_ = client;
    units_ = FittedUnits();
    client->setFocusPolicy(Qt::NoFocus);

    int group = 0;
    int index = 0;
    for (const ControlTemplate& entry : template_.controls) {
        if (index > 0 && (entry.style & WS_GROUP))
            ++group;
        Control control;
        control.entry = &entry;
        control.group = group;
        controls_.push_back(control);
        controls_.back().widget = MakeWidget(entry, index);
        ++index;
    }
    // Frames and group boxes are drawn under the controls they surround, as
    // the window system's transparent statics are.
    for (const Control& control : controls_)
        if (control.widget && (IsGroupBox(*control.entry) ||
                               (control.entry->controlClass == ControlClass::Static &&
                                StaticType(*control.entry) == SS_BLACKFRAME)))
            control.widget->lower();

    // The template's place is counted from the owner's client area.
    ownerOrigin_ = ownerClient ? ownerClient->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    SizeAndPlaceFrame();
}

void DialogWindow::SizeAndPlaceFrame()
{
    const Rect size = MapDialogRect(0, 0, template_.cx, template_.cy, units_);
    client_->setFixedSize(size.Width(), size.Height());
    frame_->setFixedSize(size.Width(), size.Height());
    client_->SettleLayout();
    const Rect place = MapDialogRect(template_.x, template_.y, 0, 0, units_);
    frame_->move(ownerOrigin_.x() + place.left, ownerOrigin_.y() + place.top);
}

void DialogWindow::FitEntries()
{
    double factor = 1.0;
    for (const Control& control : controls_)
        if (auto* list = qobject_cast<QListWidget*>(control.widget.data()); list && list->width() > 0)
            factor = std::max(factor, static_cast<double>(NeededListWidth(*list)) / list->width());
    if (factor <= 1.0)
        return;
    const int widest = static_cast<int>(std::ceil(SystemDialogBaseUnits().charWidth * kMostWidening));
    const int widened = std::min(widest, static_cast<int>(std::ceil(units_.charWidth * factor)));
    if (widened <= units_.charWidth)
        return;
    units_.charWidth = widened;
    for (const Control& control : controls_)
        if (control.widget)
            Place(*control.widget, *control.entry);
    SizeAndPlaceFrame();
}

void DialogWindow::Place(QWidget& widget, const ControlTemplate& entry) const
{
    const Rect rect = MapDialogRect(entry.x, entry.y, entry.cx, entry.cy, units_);
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        // The template's height includes the dropped-down list.
        const int closedHeight = combo->sizeHint().height();
        const int itemHeight = std::max(1, QFontMetrics(combo->font()).height() + 2);
        combo->setMaxVisibleItems(std::max(3, (rect.Height() - closedHeight) / itemHeight));
        combo->setGeometry(rect.left, rect.top, rect.Width(), closedHeight);
    } else if (entry.controlClass == ControlClass::Static && StaticType(entry) == SS_ICON) {
        widget.setGeometry(rect.left, rect.top, kIconSide, kIconSide);
    } else {
        widget.setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    }
}

QWidget* DialogWindow::MakeWidget(const ControlTemplate& entry, int index)
{
    const QString text = QString::fromUtf8(entry.text ? entry.text : "");
    const int id = entry.id;
    QWidget* widget = nullptr;
    Qt::FocusPolicy focus = (entry.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;

    switch (entry.controlClass) {
    case ControlClass::Button:
        if (IsGroupBox(entry)) {
            auto* box = new QGroupBox(text, client_);
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            focus = Qt::NoFocus;
            widget = box;
        } else if (IsCheckBox(entry)) {
            auto* box = new QCheckBox(text, client_);
            connect(box, &QCheckBox::clicked, this, [this, id] { dialog_.Notify(id, BN_CLICKED); });
            widget = box;
        } else if (IsRadioButton(entry)) {
            auto* radio = new QRadioButton(text, client_);
            radio->setAutoExclusive(false);
            const bool automatic = ButtonType(entry) == BS_AUTORADIOBUTTON;
            connect(radio, &QRadioButton::clicked, this, [this, id, index, radio, automatic] {
                if (automatic) {
                    radio->setChecked(true);
                    for (const Control& other : controls_)
                        if (other.widget && other.widget != radio && other.group == controls_[index].group &&
                            IsRadioButton(*other.entry))
                            static_cast<QAbstractButton*>(other.widget.data())->setChecked(false);
                }
                dialog_.Notify(id, BN_CLICKED);
            });
            widget = radio;
        } else {
            auto* button = new QPushButton(text, client_);
            button->setAutoDefault(false);
            button->setDefault(ButtonType(entry) == BS_DEFPUSHBUTTON);
            connect(button, &QPushButton::clicked, this, [this, id] { dialog_.Notify(id, BN_CLICKED); });
            widget = button;
        }
        break;
    case ControlClass::Static:
        focus = Qt::NoFocus;
        if (StaticType(entry) == SS_ICON) {
            auto* label = new QLabel(client_);
            const Icon icon = LoadIcon(entry.text ? entry.text : "");
            if (!icon.IsNull())
                label->setPixmap(icon.Native().pixmap(QSize(kIconSide, kIconSide), label->devicePixelRatioF()));
            widget = label;
        } else if (StaticType(entry) == SS_BLACKFRAME) {
            widget = new StaticFrame(client_);
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            widget = new StaticText(entry.text ? entry.text : "", StaticType(entry) == SS_CENTER, client_);
        }
        break;
    case ControlClass::ListBox: {
        auto* list = new QListWidget(client_);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setProperty(kSortedProperty, (entry.style & LBS_SORT) != 0);
        list->setVerticalScrollBarPolicy((entry.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setUniformItemSizes(true);
        if (!(entry.style & WS_BORDER))
            list->setFrameShape(QFrame::NoFrame);
        if (entry.style & LBS_NOTIFY) {
            connect(list, &QListWidget::itemSelectionChanged, this, [this, id] { dialog_.Notify(id, LBN_SELCHANGE); });
            connect(list, &QListWidget::itemDoubleClicked, this, [this, id] { dialog_.Notify(id, LBN_DBLCLK); });
        }
        widget = list;
        break;
    }
    case ControlClass::ComboBox: {
        auto* combo = new QComboBox(client_);
        combo->setEditable(false);
        combo->setProperty(kSortedProperty, (entry.style & CBS_SORT) != 0);
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this, id] { dialog_.Notify(id, CBN_SELCHANGE); });
        widget = combo;
        break;
    }
    case ControlClass::ScrollBar: {
        const bool vertical = (entry.style & SBS_VERT) != 0;
        auto* bar = new DialogScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, client_);
        bar->setRange(0, 0);
        const unsigned message = vertical ? WM_VSCROLL : WM_HSCROLL;
        // The bar has moved itself when an action comes; the value is made
        // the new position at once, so that the dialog reads it.
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar, id, message](int action) {
            if (action == QAbstractSlider::SliderNoAction)
                return;
            bar->setValue(bar->sliderPosition());
            TMessage msg{message, MakeScrollWParam(ScrollCodeOf(action), bar->sliderPosition()), id, 0};
            dialog_.HandleMessage(msg);
        });
        connect(bar, &QScrollBar::sliderReleased, this, [this, bar, id, message] {
            TMessage msg{message, MakeScrollWParam(SB_THUMBPOSITION, bar->value()), id, 0};
            dialog_.HandleMessage(msg);
        });
        widget = bar;
        break;
    }
    }

    Place(*widget, entry);
    widget->setFocusPolicy(focus);
    widget->setEnabled(!(entry.style & WS_DISABLED));
    widget->setVisible((entry.style & WS_VISIBLE) != 0);
    widget->installEventFilter(this);
    return widget;
}

const DialogWindow::Control* DialogWindow::Find(int id) const
{
    for (const Control& control : controls_)
        if (control.entry->id == id && id != -1)
            return &control;
    return nullptr;
}

QWidget* DialogWindow::WidgetOf(int id) const
{
    const Control* control = Find(id);
    return control ? control->widget.data() : nullptr;
}

int DialogWindow::DefaultId() const
{
    for (const Control& control : controls_)
        if (control.entry->controlClass == ControlClass::Button && ButtonType(*control.entry) == BS_DEFPUSHBUTTON)
            return control.entry->id;
    return IDOK;
}

int DialogWindow::IndexOf(const QWidget* widget) const
{
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].widget == widget)
            return static_cast<int>(i);
    return -1;
}

bool DialogWindow::CanFocus(int index) const
{
    const Control& control = controls_[index];
    return control.widget && control.widget->isEnabled() && !control.widget->isHidden() &&
           control.widget->focusPolicy() != Qt::NoFocus;
}

void DialogWindow::FocusFirstTabStop()
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (CanFocus(static_cast<int>(i)) && (controls_[i].entry->style & WS_TABSTOP)) {
            controls_[i].widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void DialogWindow::PressEnter()
{
    QWidget* focused = frame_->focusWidget();
    const int index = IndexOf(focused);
    if (index >= 0 && IsPushButton(*controls_[index].entry)) {
        static_cast<QPushButton*>(focused)->click();
        return;
    }
    const int defaultId = DefaultId();
    const Control* control = Find(defaultId);
    if (control && control->widget && control->widget->isEnabled() && IsPushButton(*control->entry)) {
        static_cast<QPushButton*>(control->widget.data())->click();
        return;
    }
    dialog_.SendCommand(defaultId);
}

void DialogWindow::MoveTab(bool forward)
{
    const int count = static_cast<int>(controls_.size());
    if (count == 0)
        return;
    int index = IndexOf(frame_->focusWidget());
    for (int step = 0; step < count; ++step) {
        index = forward ? (index + 1) % count : (index <= 0 ? count - 1 : index - 1);
        if (CanFocus(index) && (controls_[index].entry->style & WS_TABSTOP)) {
            controls_[index].widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void DialogWindow::MoveInGroup(int from, bool forward)
{
    const int group = controls_[from].group;
    std::vector<int> members;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].group == group)
            members.push_back(static_cast<int>(i));
    const auto at = std::find(members.begin(), members.end(), from) - members.begin();
    const int size = static_cast<int>(members.size());
    for (int step = 1; step < size; ++step) {
        const int next = members[(at + (forward ? step : size - step)) % size];
        if (!CanFocus(next))
            continue;
        QWidget* widget = controls_[next].widget;
        widget->setFocus(Qt::OtherFocusReason);
        if (IsRadioButton(*controls_[next].entry) && ButtonType(*controls_[next].entry) == BS_AUTORADIOBUTTON)
            static_cast<QAbstractButton*>(widget)->click();
        return;
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    const int index = IndexOf(qobject_cast<QWidget*>(watched));
    switch (key->key()) {
    case Qt::Key_Tab:
        MoveTab(!(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        MoveTab(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressEnter();
        return true;
    case Qt::Key_Escape:
        dialog_.SendCommand(IDCANCEL);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (index < 0 || WantsArrows(*controls_[index].entry))
            return false;
        MoveInGroup(index, key->key() == Qt::Key_Down || key->key() == Qt::Key_Right);
        return true;
    default:
        return false;
    }
}

int DialogWindow::Run()
{
    QEventLoop loop;
    loop_ = &loop;
    QPointer<QWidget> frame = frame_;
    connect(frame_, &QObject::destroyed, &loop, [&loop] { loop.exit(-1); });
    frame_->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        frame_->raise();
        frame_->activateWindow();
    }
    const int result = loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    if (frame) {
        // The keyboard goes back to the owner (the dialog this one was
        // opened from, or the main window) when nothing else has it once the
        // window system has settled: a desktop without a window manager, or
        // one that does not follow transients, would leave it nowhere.
        QWidget* owner = frame->parentWidget() ? frame->parentWidget()->window() : nullptr;
        const bool wasActive = frame->isActiveWindow();
        frame->hide();
        if (owner && wasActive)
            QTimer::singleShot(0, owner, [owner] {
                if (owner->isVisible() && !QApplication::activeWindow())
                    owner->activateWindow();
            });
    }
    return result;
}

void DialogWindow::Exit(int result)
{
    if (loop_)
        loop_->exit(result);
}

} // namespace ui
