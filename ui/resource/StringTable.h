#pragma once

#include <span>
#include <string>

namespace ui {

struct StringEntry {
    int id;
    const char* text;
};

// The program's string table. resources/ installs its entries once at start;
// every text is then loaded by number into a buffer of a given size.
void InstallStringTable(std::span<const StringEntry> entries);

// The entry's text cut to bufferSize - 1 characters; empty when there is no such entry.
std::string LoadString(int id, int bufferSize);

} // namespace ui
