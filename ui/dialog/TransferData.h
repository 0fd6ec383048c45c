#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Transfer data of a list box: its strings in order and the selected ones.
class ListData {
public:
    void AddString(const std::string& text, bool selected = false)
    {
        Strings.push_back(text);
        if (selected)
            SelectedStrings.push_back(text);
    }
    // Makes the string the only selected one.
    void SelectString(const std::string& text) { SelectedStrings = {text}; }
    std::string GetSelString() const { return SelectedStrings.empty() ? std::string() : SelectedStrings.front(); }

    std::vector<std::string> Strings;
    std::vector<std::string> SelectedStrings;
};

// Transfer data of a drop-down list: its strings and the selected one.
class ComboData {
public:
    void AddString(const std::string& text, bool selected = false)
    {
        Strings.push_back(text);
        if (selected)
            Selection = text;
    }

    std::vector<std::string> Strings;
    std::string Selection;
};

// Transfer data of a scroll bar: its range and position.
struct ScrollData {
    std::int16_t Low = 0;
    std::int16_t High = 0;
    std::int16_t Pos = 0;
};

} // namespace ui
