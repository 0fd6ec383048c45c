#pragma once

#include <QString>

#include <vector>

namespace ui {

// Private to ui/: the searches and the sorted insertion that list boxes and
// drop-down lists share.

// The property a list or combo widget carries when its template sorts it.
inline constexpr const char* kSortedProperty = "ui_sorted";

// Where a new entry goes in a sorted list: after every entry that is not
// greater than it, letter case aside (so equal entries keep their order).
int SortedInsertIndex(const std::vector<QString>& entries, const QString& entry);

// The first entry after startIndex (from the top for -1, wrapping round to
// the start) that begins with, or (exact) equals, the text, letter case
// aside; -1 when none does.
int FindEntry(const std::vector<QString>& entries, const QString& text, int startIndex, bool exact);

} // namespace ui
