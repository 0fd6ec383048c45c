/*
 * Keeps the installed entries in a map by number and translates at each load, so a text follows
 * the translators installed at that moment.
 */
#include "ui/resource/StringTable.h"

#include "ui/resource/Text.h"
#include "ui/resource/Translation.h"

#include <map>

namespace ui {

namespace {
std::map<int, StringEntry>& Table()
{
    // Built on the first call, so it exists whenever entries are installed.
    static std::map<int, StringEntry> table;
    return table;
}
} // namespace

void InstallStringTable(std::span<const StringEntry> entries)
{
    // A repeated id replaces the earlier entry.
    for (const StringEntry& entry : entries)
        Table()[entry.id] = entry;
}

std::string LoadString(int id, int bufferSize)
{
    const auto found = Table().find(id);
    if (found == Table().end())
        return {};
    const StringEntry& entry = found->second;
    if (!entry.text)
        return {};
    if (!entry.context)
        return FitToBuffer(entry.text, bufferSize);
    return FitToBuffer(Translate(entry.context, entry.text), bufferSize);
}

} // namespace ui
