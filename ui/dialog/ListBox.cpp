#include "ui/dialog/ListBox.h"

#include "ui/dialog/ControlKind.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/dialog/ListSearch.h"
#include "ui/dialog/TransferData.h"
#include "ui/window/Messages.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QHash>
#include <QListWidget>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace ui {

namespace {

QListWidget* ListOf(QWidget* widget) { return qobject_cast<QListWidget*>(widget); }

// An entry that shows another text than its own keeps its own here.
constexpr int kOwnTextRole = Qt::UserRole + 1;

QString OwnText(const QListWidgetItem& item)
{
    const QVariant own = item.data(kOwnTextRole);
    return own.isValid() ? own.toString() : item.text();
}

std::vector<QString> EntriesOf(const QListWidget& list)
{
    std::vector<QString> entries;
    for (int i = 0; i < list.count(); ++i)
        entries.push_back(OwnText(*list.item(i)));
    return entries;
}

// Set on a list box whose style keeps the height it was given.
constexpr const char* kLooseHeightProperty = "ui_loose_height";
// The entries last measured for the dialog's width, and their widest.
constexpr const char* kMeasuredKeyProperty = "ui_measured_entries";
constexpr const char* kMeasuredWidthProperty = "ui_measured_width";

QWidget* MakeListBox(DialogWindow& window, const ControlTemplate& entry, int)
{
    auto* list = new QListWidget(window.Client());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setProperty(kSortedProperty, (entry.style & LBS_SORT) != 0);
    list->setProperty(kLooseHeightProperty, (entry.style & LBS_NOINTEGRALHEIGHT) != 0);
    list->setVerticalScrollBarPolicy((entry.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    if (!(entry.style & WS_BORDER))
        list->setFrameShape(QFrame::NoFrame);
    if (entry.style & LBS_NOTIFY) {
        const int id = entry.id;
        QObject::connect(list, &QListWidget::itemSelectionChanged, &window,
                         [&window, id] { window.Dialog().Notify(id, LBN_SELCHANGE); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, &window,
                         [&window, id] { window.Dialog().Notify(id, LBN_DBLCLK); });
    }
    return list;
}

// A list box shows whole rows only, as the window system's do unless their
// style says otherwise: its height drops to the last whole row (one row at
// least). The rows are as high as the first entry (every row takes its
// height), which a script of a taller fallback font makes higher; without
// entries yet, an entry put in for the purpose is measured.
void PlaceListBox(QWidget& widget, const Rect& rect)
{
    auto& list = static_cast<QListWidget&>(widget);
    list.setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    if (list.property(kLooseHeightProperty).toBool())
        return;
    list.ensurePolished();
    const QSignalBlocker quiet(list);
    int row = 0;
    if (list.count() > 0) {
        row = list.sizeHintForRow(0);
    } else {
        list.addItem(QStringLiteral("X"));
        row = list.sizeHintForRow(list.count() - 1);
        delete list.takeItem(list.count() - 1);
    }
    if (row <= 0)
        return;
    const int frame = 2 * list.frameWidth();
    const int rows = std::max(1, (rect.Height() - frame) / row);
    list.setGeometry(rect.left, rect.top, rect.Width(), frame + rows * row);
}

// The width of the widest entry as the list draws it. The item view asks
// its delegate for every entry, which lays each text out in full; for a long
// list that takes longer than opening a dialog should. There each entry's
// width is first summed from the advances of its characters (kept per
// character), and only the widest few by that sum are laid out and asked of
// the delegate: kerning and shaping move a text's width by far less than
// the gaps between those few and the rest.
int WidestEntry(QListWidget& list)
{
    constexpr int kMeasuredOneByOne = 1000;
    constexpr std::size_t kCandidates = 32;
    if (list.count() <= kMeasuredOneByOne)
        return list.sizeHintForColumn(0);
    const QFontMetrics metrics(list.font());
    QHash<char16_t, int> advances;
    std::vector<std::pair<int, int>> sums; // (summed width, row)
    sums.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row) {
        int sum = 0;
        for (const QChar c : list.item(row)->text()) {
            auto known = advances.constFind(c.unicode());
            if (known == advances.constEnd())
                known = advances.insert(c.unicode(), metrics.horizontalAdvance(c));
            sum += *known;
        }
        sums.emplace_back(sum, row);
    }
    const std::size_t kept = std::min(kCandidates, sums.size());
    std::partial_sort(sums.begin(), sums.begin() + static_cast<std::ptrdiff_t>(kept), sums.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font = list.font();
    int widest = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        const QModelIndex index = list.model()->index(sums[i].second, 0);
        widest = std::max(widest, list.itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return widest;
}

// The width a list box needs to show its widest entry whole, beside its
// scroll bar when its entries are more than it can show at once.
int NeededListWidth(QWidget& widget)
{
    auto& list = static_cast<QListWidget&>(widget);
    list.ensurePolished();
    if (list.count() == 0)
        return 0;
    const int frame = 2 * list.frameWidth();
    // A dialog asks twice as it opens (once the record is in, and after its
    // own initialisation); the same entries are not measured again.
    const QString measuredKey = QString::number(list.count()) + QChar(4) + list.item(0)->text() + QChar(4) +
                                list.item(list.count() - 1)->text();
    int widest = 0;
    if (list.property(kMeasuredKeyProperty).toString() == measuredKey) {
        widest = list.property(kMeasuredWidthProperty).toInt();
    } else {
        widest = WidestEntry(list);
        list.setProperty(kMeasuredKeyProperty, measuredKey);
        list.setProperty(kMeasuredWidthProperty, widest);
    }
    int needed = widest + frame;
    const bool scrolls = list.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                         (list.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                          list.sizeHintForRow(0) * list.count() > list.height() - frame);
    if (scrolls)
        needed += list.verticalScrollBar()->sizeHint().width();
    return needed;
}

} // namespace

bool IsListBox(ControlClass controlClass, std::uint32_t) { return controlClass == ControlClass::ListBox; }

constinit const ControlKind kListBoxKind{
    .name = "list box",
    .matches = IsListBox,
    .makeWidget = MakeListBox,
    .place = PlaceListBox,
    .textRoom = nullptr,
    .contentWidth = NeededListWidth,
    .takesFocus = true,
    .keepsArrows = true,
    .drawnUnder = false,
};

TListBox::TListBox(TDialog* parent, int resourceId) : TControl(parent, resourceId) { EnableTransfer(); }

bool TListBox::Accepts(ControlClass controlClass, std::uint32_t style) const
{
    return IsListBox(controlClass, style);
}

void TListBox::Transfer(void* field, TransferDirection direction)
{
    auto& data = *static_cast<ListData*>(field);
    if (direction == TransferDirection::SetData) {
        SetStrings(data.Strings);
        const std::string selected = data.GetSelString();
        int index = -1;
        if (!data.SelectedStrings.empty())
            for (int i = 0; i < GetCount() && index < 0; ++i)
                if (GetString(i) == selected)
                    index = i;
        SetSelIndex(index);
        return;
    }
    data.Strings.clear();
    for (int i = 0; i < GetCount(); ++i)
        data.Strings.push_back(GetString(i));
    data.SelectedStrings.clear();
    if (GetSelIndex() >= 0)
        data.SelectedStrings.push_back(GetSelString());
}

void TListBox::SetShownText(std::function<std::string(const std::string&)> shown) { shown_ = std::move(shown); }

QListWidgetItem* TListBox::MakeItem(const std::string& text) const
{
    auto* item = new QListWidgetItem;
    const QString own = QString::fromStdString(text);
    if (!shown_) {
        item->setText(own);
        return item;
    }
    item->setText(QString::fromStdString(shown_(text)));
    if (item->text() != own)
        item->setData(kOwnTextRole, own);
    return item;
}

int TListBox::AddString(const std::string& text)
{
    QListWidget* list = ListOf(Widget());
    if (!list)
        return -1;
    const QSignalBlocker quiet(list);
    int index = list->count();
    if (list->property(kSortedProperty).toBool())
        index = SortedInsertIndex(EntriesOf(*list), QString::fromStdString(text));
    list->insertItem(index, MakeItem(text));
    return index;
}

void TListBox::SetStrings(const std::vector<std::string>& texts)
{
    QListWidget* list = ListOf(Widget());
    if (!list)
        return;
    const QSignalBlocker quiet(list);
    std::vector<const std::string*> entries;
    entries.reserve(texts.size());
    for (const std::string& text : texts)
        entries.push_back(&text);
    if (list->property(kSortedProperty).toBool())
        std::stable_sort(entries.begin(), entries.end(), [](const std::string* a, const std::string* b) {
            return QString::compare(QString::fromStdString(*a), QString::fromStdString(*b), Qt::CaseInsensitive) < 0;
        });
    list->setUpdatesEnabled(false);
    list->clear();
    // All rows go in at once (one by one, a long list takes several times
    // longer); an entry that shows another text then keeps its own, with
    // the model quiet, since nothing shows yet.
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string* text : entries)
        shown.push_back(QString::fromStdString(shown_ ? shown_(*text) : *text));
    list->addItems(shown);
    if (shown_) {
        const QSignalBlocker quietModel(list->model());
        for (std::size_t row = 0; row < entries.size(); ++row) {
            const QString own = QString::fromStdString(*entries[row]);
            if (own != shown[static_cast<qsizetype>(row)])
                list->item(static_cast<int>(row))->setData(kOwnTextRole, own);
        }
    }
    list->setUpdatesEnabled(true);
}

int TListBox::InsertString(const std::string& text, int index)
{
    QListWidget* list = ListOf(Widget());
    if (!list || index > list->count())
        return -1;
    const QSignalBlocker quiet(list);
    if (index < 0)
        index = list->count();
    list->insertItem(index, MakeItem(text));
    return index;
}

int TListBox::DeleteString(int index)
{
    QListWidget* list = ListOf(Widget());
    if (!list || index < 0 || index >= list->count())
        return -1;
    const QSignalBlocker quiet(list);
    delete list->takeItem(index);
    return list->count();
}

void TListBox::ClearList()
{
    if (QListWidget* list = ListOf(Widget())) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
}

int TListBox::GetCount() const
{
    const QListWidget* list = ListOf(Widget());
    return list ? list->count() : 0;
}

std::string TListBox::GetString(int index) const
{
    const QListWidget* list = ListOf(Widget());
    if (!list || index < 0 || index >= list->count())
        return {};
    return OwnText(*list->item(index)).toStdString();
}

int TListBox::GetStringLen(int index) const { return static_cast<int>(GetString(index).size()); }

int TListBox::FindString(const std::string& prefix, int startIndex) const
{
    const QListWidget* list = ListOf(Widget());
    return list ? FindEntry(EntriesOf(*list), QString::fromStdString(prefix), startIndex, false) : -1;
}

int TListBox::FindExactString(const std::string& text, int startIndex) const
{
    const QListWidget* list = ListOf(Widget());
    return list ? FindEntry(EntriesOf(*list), QString::fromStdString(text), startIndex, true) : -1;
}

int TListBox::GetSelIndex() const
{
    const QListWidget* list = ListOf(Widget());
    if (!list)
        return -1;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

int TListBox::SetSelIndex(int index)
{
    QListWidget* list = ListOf(Widget());
    if (!list || index >= list->count())
        return -1;
    const QSignalBlocker quiet(list);
    if (index < 0) {
        list->clearSelection();
        return -1;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
    return index;
}

int TListBox::SetSelString(const std::string& prefix, int startIndex)
{
    const int index = FindString(prefix, startIndex);
    return index < 0 ? -1 : SetSelIndex(index);
}

std::string TListBox::GetSelString() const { return GetString(GetSelIndex()); }

} // namespace ui
