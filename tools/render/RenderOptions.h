#pragma once

#include "ui/SystemClock.h"

#include <optional>
#include <string>
#include <vector>

namespace render {

struct RenderOptions {
    std::optional<ui::LocalDateTime> at; // the computer's local wall-clock time; none: now
    int width = 1280;
    int height = 800;
    std::string output = "orlavex.png";
    bool printSun = false;
    bool printClocks = false;
};

struct ParseResult {
    std::optional<RenderOptions> options;
    std::string error; // one line naming the argument, when options is empty
};

ParseResult ParseRenderOptions(const std::vector<std::string>& arguments);

inline constexpr const char* kUsage =
    "usage: orlavex-render [--at \"YYYY-MM-DD HH:MM:SS\"] [--size WxH] [--output FILE.png] [--print-sun] "
    "[--print-clocks]";

} // namespace render
