// Any help file text: parsed into pages, each page turned into the help
// window's HTML, in which the file's own text can never open a tag.
#include "fuzz/FuzzSession.h"
#include "ui/help/HelpFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Every '<' of a page's HTML must open one of the tags the page writer makes.
void CheckOnlyOwnTags(const std::string& html)
{
    static constexpr std::string_view kTags[] = {"<h2>", "</h2>", "<p>", "</p>", "<a href=\"topic:", "</a>"};
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        bool own = false;
        for (std::string_view tag : kTags)
            own = own || std::string_view(html).substr(at, tag.size()) == tag;
        fuzz::Check(own, "the file's text opened a tag of its own");
        if (std::string_view(html).substr(at, 15) == "<a href=\"topic:") {
            const auto close = html.find("\">", at);
            fuzz::Check(close != std::string::npos && html.find('"', at + 15) == close,
                        "a link's target broke out of its quotes");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ui::HelpFile file = ui::ParseHelpFile(std::string(reinterpret_cast<const char*>(data), size));
    if (file.contents)
        CheckOnlyOwnTags(ui::HelpPageHtml(*file.contents));
    for (const auto& [number, page] : file.topics)
        CheckOnlyOwnTags(ui::HelpPageHtml(page));
    return 0;
}
