#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// A help file in the program's own plain-text format:
//
//   ; a comment line
//   = contents Orla Vex Help        <- the contents page and its title
//   Text of the page. Blank lines separate paragraphs.
//   [[100|Map Features]] links to topic 100, [[contents|Contents]] back.
//   = 100 Map Features              <- a topic: its context number and title
//   ...
struct HelpPage {
    std::string title;
    std::vector<std::string> paragraphs;
};

struct HelpFile {
    std::optional<HelpPage> contents;
    std::map<std::uint32_t, HelpPage> topics;
};

// Reads a help file's text; lines outside any page and malformed headings are ignored.
HelpFile ParseHelpFile(const std::string& text);

// A page as HTML for the help window: paragraphs escaped, links as "topic:N" and "topic:contents".
std::string HelpPageHtml(const HelpPage& page);

} // namespace ui
