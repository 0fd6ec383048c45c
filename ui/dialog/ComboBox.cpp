#include "ui/dialog/ComboBox.h"

#include "ui/dialog/ListSearch.h"
#include "ui/dialog/TransferData.h"
#include "ui/resource/Text.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ui {

namespace {

QComboBox* ComboOf(QWidget* widget) { return qobject_cast<QComboBox*>(widget); }

std::vector<QString> EntriesOf(const QComboBox& combo)
{
    std::vector<QString> entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.push_back(combo.itemText(i));
    return entries;
}

} // namespace

TComboBox::TComboBox(TDialog* parent, int resourceId, int textLength)
    : TControl(parent, resourceId), TextLength(textLength)
{
    EnableTransfer();
}

bool TComboBox::Accepts(ControlClass controlClass, std::uint32_t) const
{
    return controlClass == ControlClass::ComboBox;
}

void TComboBox::Transfer(void* field, TransferDirection direction)
{
    auto& data = *static_cast<ComboData*>(field);
    if (direction == TransferDirection::SetData) {
        ClearList();
        for (const std::string& text : data.Strings)
            AddString(text);
        int index = -1;
        for (int i = 0; i < GetCount() && index < 0; ++i)
            if (GetString(i) == data.Selection)
                index = i;
        SetSelIndex(index);
        return;
    }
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
    const int selected = combo->currentIndex();
    combo->insertItem(index, entry);
    // A drop-down list shows nothing until something is selected.
    if (selected < 0)
        combo->setCurrentIndex(-1);
    return index;
}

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

int TComboBox::SetSelIndex(int index)
{
    QComboBox* combo = ComboOf(Widget());
    if (!combo || index >= combo->count())
        return -1;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index < 0 ? -1 : index);
    return index < 0 ? -1 : index;
}

int TComboBox::SetSelString(const std::string& prefix, int startIndex)
{
    const int index = FindString(prefix, startIndex);
    return index < 0 ? -1 : SetSelIndex(index);
}

std::string TComboBox::GetText() const { return FitToBuffer(GetString(GetSelIndex()), TextLength); }

} // namespace ui
