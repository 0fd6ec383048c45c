/*
 * Backs a dialog's drop-down list with a non-editable QComboBox, in two halves that meet in the
 * widget. The functions in kComboBoxKind create, place and measure it for the dialog window;
 * TComboBox, once bound to it, fills, searches and reads it. The sort flag travels as a widget
 * property: MakeComboBox stores it and AddString obeys it. Calls that change the list or selection
 * block the widget's signals while they work.
 */
#include "ui/dialog/ComboBox.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/dialog/ListSearch.h"
#include "ui/dialog/TransferData.h"
#include "ui/resource/Text.h"
#include "ui/window/Messages.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace ui {

namespace {

// The cast gives null for a null widget too, so one test in the callers covers both an unbound
// control and a widget of another type.
QComboBox* ComboOf(QWidget* widget) { return qobject_cast<QComboBox*>(widget); }

// Copies the whole list, so filling a sorted box with n entries copies about n * n / 2 strings in
// all.
std::vector<QString> EntriesOf(const QComboBox& combo)
{
    std::vector<QString> entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.push_back(combo.itemText(i));
    return entries;
}

QWidget* MakeComboBox(DialogWindow& window, const ControlTemplate& entry, int)
{
    auto* combo = new QComboBox(window.Client());
    combo->setEditable(false);
    combo->setProperty(kSortedProperty, (entry.style & CBS_SORT) != 0);
    const int id = entry.id;
    // Qt emits activated only for the user's own choice, even of the entry already selected, and
    // not for setCurrentIndex. The id is captured by value, so the lambda does not depend on the
    // template entry.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), &window,
                     [&window, id] { window.Dialog().Notify(id, CBN_SELCHANGE); });
    return combo;
}

// The template's height includes the dropped-down list: the closed box takes
// its own height, and the list as many entries as fit in the rest.
void PlaceComboBox(QWidget& widget, const Rect& rect)
{
    auto& combo = static_cast<QComboBox&>(widget);
    const int closedHeight = combo.sizeHint().height();
    const int itemHeight = std::max(1, QFontMetrics(combo.font()).height() + 2);
    // With a rectangle 100 high, a closed box of 24 and entries of 16, (100 - 24) / 16 shows 4
    // entries. A rectangle no higher than the closed box would give 0 or less, hence the minimum
    // of 3.
    combo.setMaxVisibleItems(std::max(3, (rect.Height() - closedHeight) / itemHeight));
    combo.setGeometry(rect.left, rect.top, rect.Width(), closedHeight);
}

// The widest entry beside the arrow, as the closed box shows its selection.
int ComboBoxContentWidth(QWidget& widget)
{
    auto& combo = static_cast<QComboBox&>(widget);
    // An empty box asks for no width, not even that of its arrow.
    if (combo.count() == 0)
        return 0;
    const QFontMetrics metrics = combo.fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(i)));
    // The style adds its own frame and arrow to the text size, so the result follows whichever
    // style is in use.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    return combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), &combo).width();
}

} // namespace

bool IsComboBox(ControlClass controlClass, std::uint32_t) { return controlClass == ControlClass::ComboBox; }

// Initialised at compile time, so its address and contents are ready before any dynamic
// initialiser runs. contentHeight is not named and keeps its null default: the box never asks for
// more height.
constinit const ControlKind kComboBoxKind{
    .name = "drop-down list",
    .matches = IsComboBox,
    .makeWidget = MakeComboBox,
    .place = PlaceComboBox,
    .textRoom = nullptr,
    .contentWidth = ComboBoxContentWidth,
    .takesFocus = true,
    .keepsArrows = true,
    .drawnUnder = false,
};

// A TControl starts with transfer off; turning it on here means that each combo box needs a
// ComboData field in the record unless DisableTransfer is called.
TComboBox::TComboBox(TDialog* parent, int resourceId, int textLength)
    : TControl(parent, resourceId), TextLength(textLength)
{
    EnableTransfer();
}

bool TComboBox::Accepts(ControlClass controlClass, std::uint32_t style) const
{
    return IsComboBox(controlClass, style);
}

// The field must point to a ComboData. TDialog::TransferData compares the kinds before it calls
// this, which is what the cast relies on.
void TComboBox::Transfer(void* field, TransferDirection direction)
{
    auto& data = *static_cast<ComboData*>(field);
    if (direction == TransferDirection::SetData) {
        // Without this a second transfer would append to the entries of the first.
        ClearList();
        for (const std::string& text : data.Strings)
            AddString(text);
        // Looked up after filling, because sorting moves entries: from "b", "a" with "b" selected,
        // a sorted box has "b" at 1, not 0. The first exact match wins, letter case included; with
        // none, -1 clears the selection.
        int index = -1;
        for (int i = 0; i < GetCount() && index < 0; ++i)
            if (GetString(i) == data.Selection)
                index = i;
        SetSelIndex(index);
        return;
    }
    // Strings stays as it was; only the selection travels back.
    data.Selection = GetText();
}

int TComboBox::AddString(const std::string& text)
{
    QComboBox* combo = ComboOf(Widget());
    if (!combo)
        return -1;
    const QSignalBlocker quiet(combo);
    const QString entry = QString::fromStdString(text);
    int index = combo->count();
    if (combo->property(kSortedProperty).toBool())
        index = SortedInsertIndex(EntriesOf(*combo), entry);
    // Read before the insertion, because QComboBox selects an entry by itself when the first one
    // arrives in an empty list. An existing selection needs no help: Qt moves its index along with
    // the entry.
    const int selected = combo->currentIndex();
    combo->insertItem(index, entry);
    // A drop-down list shows nothing until something is selected.
    if (selected < 0)
        combo->setCurrentIndex(-1);
    return index;
}

// Ignores the sort flag. In a list of 3, both -1 and 3 append and return 3, while 4 is refused
// with -1.
int TComboBox::InsertString(const std::string& text, int index)
{
    QComboBox* combo = ComboOf(Widget());
    if (!combo || index > combo->count())
        return -1;
    const QSignalBlocker quiet(combo);
    if (index < 0)
        index = combo->count();
    const int selected = combo->currentIndex();
    combo->insertItem(index, QString::fromStdString(text));
    if (selected < 0)
        combo->setCurrentIndex(-1);
    return index;
}

// Returns the number of entries left, not an index, so 0 means that the last one was removed and
// -1 that nothing was.
int TComboBox::DeleteString(int index)
{
    QComboBox* combo = ComboOf(Widget());
    if (!combo || index < 0 || index >= combo->count())
        return -1;
    const QSignalBlocker quiet(combo);
    combo->removeItem(index);
    return combo->count();
}

void TComboBox::ClearList()
{
    if (QComboBox* combo = ComboOf(Widget())) {
        const QSignalBlocker quiet(combo);
        combo->clear();
    }
}

int TComboBox::GetCount() const
{
    const QComboBox* combo = ComboOf(Widget());
    return combo ? combo->count() : 0;
}

// An index out of range gives an empty string; GetText relies on this when nothing is selected and
// the index is -1.
std::string TComboBox::GetString(int index) const
{
    const QComboBox* combo = ComboOf(Widget());
    if (!combo || index < 0 || index >= combo->count())
        return {};
    return combo->itemText(index).toStdString();
}

int TComboBox::FindString(const std::string& prefix, int startIndex) const
{
    const QComboBox* combo = ComboOf(Widget());
    return combo ? FindEntry(EntriesOf(*combo), QString::fromStdString(prefix), startIndex, false) : -1;
}

int TComboBox::FindExactString(const std::string& text, int startIndex) const
{
    const QComboBox* combo = ComboOf(Widget());
    return combo ? FindEntry(EntriesOf(*combo), QString::fromStdString(text), startIndex, true) : -1;
}

int TComboBox::GetSelIndex() const
{
    const QComboBox* combo = ComboOf(Widget());
    return combo ? combo->currentIndex() : -1;
}

// An index past the end leaves the selection alone. The result is -1 both then and after clearing.
int TComboBox::SetSelIndex(int index)
{
    QComboBox* combo = ComboOf(Widget());
    if (!combo || index >= combo->count())
        return -1;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index < 0 ? -1 : index);
    return index < 0 ? -1 : index;
}

// When no entry matches, the current selection stays.
int TComboBox::SetSelString(const std::string& prefix, int startIndex)
{
    const int index = FindString(prefix, startIndex);
    return index < 0 ? -1 : SetSelIndex(index);
}

std::string TComboBox::GetText() const { return FitToBuffer(GetString(GetSelIndex()), TextLength); }

} // namespace ui
