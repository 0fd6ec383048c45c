/*
 * Walks the text once, building the current word piece by piece and storing it when an unquoted
 * blank or the end is reached. Quoted and bare pieces that touch join into one word, so a'b c'"d"
 * gives the single word ab cd.
 */
#include "ui/system/CommandWords.h"

namespace ui {

std::optional<std::vector<std::string>> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from the word's text so that '' still yields an empty argument, while blanks
    // alone yield none.
    bool inWord = false;
    std::size_t i = 0;
    const std::size_t size = commandLine.size();
    while (i < size) {
        const char c = commandLine[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is emptied before the next word.
            word.clear();
            inWord = false;
            ++i;
            continue;
        }
        inWord = true;
        if (c == '\\') {
            if (i + 1 >= size)
                return std::nullopt;
            word += commandLine[i + 1];
            i += 2;
        } else if (c == '\'') {
            const std::size_t end = commandLine.find('\'', i + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            word.append(commandLine.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '"') {
            ++i;
            for (;;) {
                if (i >= size)
                    return std::nullopt;
                const char q = commandLine[i];
                if (q == '"') {
                    ++i;
                    break;
                }
                // Before another character the backslash is kept: "a\n" stays a, backslash, n.
                if (q == '\\' && i + 1 < size) {
                    const char next = commandLine[i + 1];
                    if (next == '"' || next == '\\' || next == '$' || next == '`') {
                        word += next;
                        i += 2;
                        continue;
                    }
                }
                word += q;
                ++i;
            }
        } else {
            word += c;
            ++i;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

} // namespace ui
