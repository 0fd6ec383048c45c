#include "RenderOptions.h"

#include <cstdio>

namespace render {

namespace {

constexpr int kLargestSide = 16384;

bool IsRealDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<ui::LocalDateTime> ParseMoment(const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                    &end) != 6)
        return std::nullopt;
    if (!IsRealDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return std::nullopt;
    return ui::LocalDateTime{year, month, day, ui::WeekdayOf(year, month, day), hour, minute, second, 0};
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    char end = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2)
        return false;
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

} // namespace

ParseResult ParseRenderOptions(const std::vector<std::string>& arguments)
{
    RenderOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--print-sun") {
            options.printSun = true;
        } else if (argument == "--print-clocks") {
            options.printClocks = true;
        } else if (argument == "--at" || argument == "--size" || argument == "--output") {
            if (!hasValue)
                return {std::nullopt, argument + " needs a value"};
            const std::string& value = arguments[++i];
            if (argument == "--at") {
                options.at = ParseMoment(value);
                if (!options.at)
                    return {std::nullopt, "--at: \"" + value + "\" is not a time of the form \"YYYY-MM-DD HH:MM:SS\""};
            } else if (argument == "--size") {
                if (!ParseSize(value, options.width, options.height))
                    return {std::nullopt, "--size: \"" + value + "\" is not WxH with sides from 1 to 16384"};
            } else {
                if (value.empty())
                    return {std::nullopt, "--output: the file name is empty"};
                options.output = value;
            }
        } else {
            return {std::nullopt, "unknown argument \"" + argument + "\""};
        }
    }
    return {options, {}};
}

} // namespace render
