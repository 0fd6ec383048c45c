#pragma once

#include <string>
#include <string_view>

namespace ui {

// Texts live in buffers of a fixed size that include the terminator, so a
// buffer of n bytes holds at most n - 1 characters. Every place that fills such
// a buffer cuts its text here.
inline std::string FitToBuffer(std::string_view text, int bufferSize)
{
    if (bufferSize <= 0)
        return {};
    const auto room = static_cast<std::string_view::size_type>(bufferSize - 1);
    return std::string(text.substr(0, room));
}

} // namespace ui
