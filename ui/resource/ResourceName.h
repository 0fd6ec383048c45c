#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace ui {

// The key a named resource is installed and looked up under: names match
// whatever their case, as a resource script's names do.
inline std::string ResourceNameKey(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

} // namespace ui
