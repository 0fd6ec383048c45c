#pragma once

#include <cstdint>

namespace ui {

// A colour as the program builds it: three 8-bit channels.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Colour{r, g, b}; }

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kWhite = RGB(255, 255, 255);

} // namespace ui
