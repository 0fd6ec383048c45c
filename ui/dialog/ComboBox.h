#pragma once

#include "ui/dialog/Control.h"

#include <string>

namespace ui {

struct ControlKind;

// A template control of the combo box class: always a drop-down list
// (CBS_DROPDOWNLIST), sorted with CBS_SORT.
bool IsComboBox(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the drop-down list's kind, for the dialog window.
extern const ControlKind kComboBoxKind;

// A drop-down list of a dialog (no typing). Its selected text holds at most
// textLength - 1 characters. Changes made through these calls send no
// notification; the user's choice sends CBN_SELCHANGE. It transfers
// ComboData from the start: into the box, the list is filled and the entry
// equal to the selected string is selected; out of it, the selected string
// becomes the text of the box's selection (empty for none).
class TComboBox : public TControl {
public:
    TComboBox(TDialog* parent, int resourceId, int textLength);
    bool Accepts(ControlClass controlClass, std::uint32_t style) const override;
    const char* KindName() const override { return "TComboBox"; }
    TransferKind GetTransferKind() const override { return TransferKind::Combo; }
    void Transfer(void* field, TransferDirection direction) override;

    int TextLength;
    int AddString(const std::string& text); // sorted with CBS_SORT; the index, or -1
    int InsertString(const std::string& text, int index);
    int DeleteString(int index);
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const;
    // As the list box's searches: from after startIndex, wrapping, letter case aside.
    int FindString(const std::string& prefix, int startIndex = -1) const;
    int FindExactString(const std::string& text, int startIndex = -1) const;
    int GetSelIndex() const;
    int SetSelIndex(int index); // -1 clears the selection
    // Selects the first entry from after startIndex that begins with the text.
    int SetSelString(const std::string& prefix, int startIndex = -1);
    std::string GetText() const; // the selected entry's text, cut to TextLength - 1
};

} // namespace ui
