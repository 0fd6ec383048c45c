/*
 * Scans a list's texts from entry to entry, ignoring letter case, to place a new entry or to find
 * one.
 */
#include "ui/dialog/ListSearch.h"

namespace ui {

int SortedInsertIndex(const std::vector<QString>& entries, const QString& entry)
{
    int index = 0;
    while (index < static_cast<int>(entries.size()) &&
           QString::compare(entries[index], entry, Qt::CaseInsensitive) <= 0)
        ++index;
    return index;
}

int FindEntry(const std::vector<QString>& entries, const QString& text, int startIndex, bool exact)
{
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return -1;
    // With 5 entries and startIndex 3 the order is 4, 0, 1, 2, 3, so the starting entry is tried
    // last; an index out of range starts at 0.
    const int first = (startIndex < 0 || startIndex >= count) ? 0 : startIndex + 1;
    for (int step = 0; step < count; ++step) {
        const int i = (first + step) % count;
        const bool match = exact ? QString::compare(entries[i], text, Qt::CaseInsensitive) == 0
                                 : entries[i].startsWith(text, Qt::CaseInsensitive);
        if (match)
            return i;
    }
    return -1;
}

} // namespace ui
