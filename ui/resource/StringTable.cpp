#include "ui/resource/StringTable.h"

#include "ui/resource/Text.h"

#include <map>

namespace ui {

namespace {
std::map<int, std::string>& Table()
{
    static std::map<int, std::string> table;
    return table;
}
} // namespace

void InstallStringTable(std::span<const StringEntry> entries)
{
    for (const StringEntry& entry : entries)
        Table()[entry.id] = entry.text;
}

std::string LoadString(int id, int bufferSize)
{
    const auto found = Table().find(id);
    if (found == Table().end())
        return {};
    return FitToBuffer(found->second, bufferSize);
}

} // namespace ui
