#pragma once

#include <span>
#include <string>

namespace ui {

struct StringEntry {
    int id;
    const char* text;
    const char* context = nullptr; // the translation context; none: never translated
};

// The program's string table. resources/ installs its entries once at start;
// every text is then loaded by number into a buffer of a given size, after
// translation, so that the buffer cuts the text that is shown.
// The texts are not copied: they must live as long as the program.
void InstallStringTable(std::span<const StringEntry> entries);

// The entry's text, translated when it has a context, cut to bufferSize - 1
// characters; empty when there is no such entry.
std::string LoadString(int id, int bufferSize);

} // namespace ui
