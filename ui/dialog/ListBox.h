#pragma once

#include "ui/dialog/Control.h"

#include <functional>
#include <string>
#include <vector>

class QListWidgetItem;

namespace ui {

struct ControlKind;

// A template control of the list box class; its style bits (LBS_SORT,
// LBS_NOTIFY, WS_VSCROLL, WS_BORDER) change how it looks and behaves, not
// what kind it is.
bool IsListBox(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the list box's kind, for the dialog window.
extern const ControlKind kListBoxKind;

// A single-selection list box of a dialog. A list box with LBS_SORT keeps
// its entries in alphabetical order (letter case aside) whatever the order
// they are added in. Changes made through these calls send no notification;
// the user's selection changes send LBN_SELCHANGE and double clicks
// LBN_DBLCLK when the template gives LBS_NOTIFY. It transfers ListData from
// the start: into the box, the box is emptied, filled with every string and
// the entry equal to the first selected string (exact, over the whole list)
// is selected; out of it, the strings become the entries in box order and the
// selection the selected entry's text (none when nothing is selected).
class TListBox : public TControl {
public:
    TListBox(TDialog* parent, int resourceId);
    bool Accepts(ControlClass controlClass, std::uint32_t style) const override;
    const char* KindName() const override { return "TListBox"; }
    TransferKind GetTransferKind() const override { return TransferKind::List; }
    void Transfer(void* field, TransferDirection direction) override;

    // The index the string went to; -1 without a window.
    int AddString(const std::string& text);
    int InsertString(const std::string& text, int index); // -1 appends; no sorting
    // Replaces every entry with the texts in one pass, in the order AddString
    // one by one would give them, and clears the selection.
    void SetStrings(const std::vector<std::string>& texts);
    int DeleteString(int index);                           // the count left, or -1
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const; // empty for a bad index
    int GetStringLen(int index) const;
    // The first entry from after startIndex (-1: from the top, wrapping round)
    // that begins with the text, letter case aside; -1 for none.
    int FindString(const std::string& prefix, int startIndex = -1) const;
    // The same for an entry equal to the text (letter case aside).
    int FindExactString(const std::string& text, int startIndex = -1) const;
    int GetSelIndex() const; // -1 for none
    // Selects the entry (and scrolls it into view); -1 clears the selection.
    // Returns the index, or -1 for a bad index.
    int SetSelIndex(int index);
    // Selects the entry FindString finds; its index, or -1.
    int SetSelString(const std::string& prefix, int startIndex = -1);
    std::string GetSelString() const; // empty when nothing is selected

    // How entries show from now on: each keeps its own text (what GetString,
    // the searches, the sorting and the transfer give), and the list shows
    // what this returns for it, as names in the user's language.
    void SetShownText(std::function<std::string(const std::string&)> shown);

private:
    QListWidgetItem* MakeItem(const std::string& text) const;

    std::function<std::string(const std::string&)> shown_;
};

} // namespace ui
