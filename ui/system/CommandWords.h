#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Splits a command line into a program and its arguments as a POSIX shell
// would split words, without running one (so nothing is expanded, globbed or
// redirected): blanks separate words; 'single quotes' keep everything
// literally; "double quotes" keep everything except that a backslash before
// " \ $ or ` stands for that character; outside quotes a backslash keeps the
// next character. None for an unterminated quote or a trailing backslash.
std::optional<std::vector<std::string>> SplitCommandLine(std::string_view commandLine);

} // namespace ui
