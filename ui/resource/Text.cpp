#include "ui/resource/Text.h"

#include <cstddef>

namespace ui {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes a sequence that starts with this lead byte announces; 1 for
// a byte that starts no sequence.
std::size_t AnnouncedLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

// The length in bytes of the character that starts at `at`: the announced
// length when that many continuation bytes follow, otherwise the lone byte.
std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    const std::size_t announced = AnnouncedLength(static_cast<unsigned char>(text[at]));
    if (announced == 1 || at + announced > text.size())
        return 1;
    for (std::size_t i = 1; i < announced; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i])))
            return 1;
    return announced;
}

} // namespace

std::string FitToBuffer(std::string_view text, int bufferSize)
{
    if (bufferSize <= 0)
        return {};
    int room = bufferSize - 1;
    std::size_t end = 0;
    while (room > 0 && end < text.size()) {
        end += CharacterLength(text, end);
        --room;
    }
    return std::string(text.substr(0, end));
}

} // namespace ui
