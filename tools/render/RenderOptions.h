#pragma once

#include "ui/system/SystemClock.h"

#include <optional>
#include <string>
#include <vector>

namespace render {

inline constexpr int kLargestSide = 16384;
inline constexpr long long kLargestPicture = 134'217'728; // pixels, 16384 x 8192
inline constexpr double kLargestScale = 4.0;

struct RenderOptions {
    std::optional<ui::LocalDateTime> at; // the computer's local wall-clock time; none: now
    int width = 1280;                    // the client area, in pixels
    int height = 800;
    double scale = 1.0; // device pixels per pixel, as on a HiDPI screen: the picture is scale times the size
    std::string output = "orlavex.png";
    bool writePicture = true; // false when only --print-... options ask for text
    bool printSun = false;
    bool printClocks = false;
};

struct ParseResult {
    std::optional<RenderOptions> options; // render with these
    std::string text;                     // else the help or the version, for standard output (status 0)
    std::string error;                    // else one line naming the wrong argument (status 2)
};

// The arguments after the program's name.
ParseResult ParseRenderOptions(const std::vector<std::string>& arguments);

// The picture formats that can be written, by suffix, in lower case.
std::vector<std::string> WritablePictureFormats();

std::string RenderHelpText();

} // namespace render
