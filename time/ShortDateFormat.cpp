#include "time/ShortDateFormat.h"

#include "ui/resource/Text.h"

#include <array>
#include <optional>
#include <string_view>

namespace worldtime {

namespace {

// The scan for separators looks no further than this into the pattern.
constexpr std::size_t kScanLimit = 13;
constexpr int kFieldCount = 3;

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The pattern's character at a position, or a zero character past its end.
char At(std::string_view pattern, std::size_t position)
{
    return position < pattern.size() ? pattern[position] : '\0';
}

// Appends a number, with a leading zero below 10 when asked for.
void AppendNumber(std::string& text, int value, bool padded)
{
    if (padded && value < 10)
        text += '0';
    text += std::to_string(value);
}

} // namespace

std::string FormatShortDate(int day, int month, int year, const IntlSettings& intl)
{
    const std::string_view pattern = intl.sShortDate;

    // Field 0 starts at the pattern's first character, fields 1 and 2 just
    // after the first and the second separator. An empty separator text
    // matches nothing, so the later fields then have no start.
    std::array<std::optional<std::size_t>, kFieldCount> starts{std::size_t{0}, std::nullopt, std::nullopt};
    if (!intl.sDate.empty()) {
        const char separator = intl.sDate.front();
        int found = 0;
        for (std::size_t position = 0; position < pattern.size() && position < kScanLimit && found < 2;
             ++position) {
            if (pattern[position] == separator)
                starts[static_cast<std::size_t>(++found)] = position + 1;
        }
    }

    std::string text;
    for (std::size_t field = 0; field < starts.size(); ++field) {
        if (const std::optional<std::size_t> start = starts[field]) {
            const char kind = Lower(At(pattern, *start));
            const bool doubled = Lower(At(pattern, *start + 1)) == kind;
            if (kind == 'm') {
                AppendNumber(text, month, doubled);
            } else if (kind == 'd') {
                AppendNumber(text, day, doubled);
            } else if (kind == 'y') {
                if (Lower(At(pattern, *start + 2)) == 'y')
                    text += std::to_string(year);
                else
                    AppendNumber(text, year % 100, true);
            }
        }
        if (field + 1 < starts.size())
            text += intl.sDate;
    }
    return ui::FitToBuffer(text, kShortDateBufferSize);
}

} // namespace worldtime
