/*
 * Reads help text into pages and renders a page as HTML, as two separate steps. Parsing goes line
 * by line, joins text lines into paragraphs and stores them on the page that the last heading
 * opened. Link marks stay in the paragraphs as written until rendering, so the text can be
 * translated in between.
 */
#include "ui/help/HelpFile.h"

#include <QString>
#include <QStringList>

#include <charconv>
#include <sstream>

namespace ui {

namespace {

std::string Trimmed(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

std::string Escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

// Turns "[[target|label]]" into links and escapes everything else.
std::string ParagraphHtml(const std::string& paragraph)
{
    std::string html;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        // An opening mark with no closing one after it is no link: the rest of the paragraph,
        // marks included, becomes plain escaped text.
        const auto open = paragraph.find("[[", at);
        const auto close = open == std::string::npos ? std::string::npos : paragraph.find("]]", open);
        if (close == std::string::npos) {
            html += Escaped(paragraph.substr(at));
            break;
        }
        html += Escaped(paragraph.substr(at, open - at));
        const std::string link = paragraph.substr(open + 2, close - open - 2);
        const auto bar = link.find('|');
        // In "[[100|Map Features]]" the bar is at 3, giving target "100" and label "Map Features";
        // without a bar the whole link serves as both.
        const std::string target = Trimmed(link.substr(0, bar));
        const std::string label = bar == std::string::npos ? target : link.substr(bar + 1);
        html += "<a href=\"topic:" + Escaped(target) + "\">" + Escaped(label) + "</a>";
        at = close + 2;
    }
    return html;
}

} // namespace

HelpFile ParseHelpFile(const std::string& text)
{
    HelpFile file;
    // Points into file, whose map nodes stay put as topics are added; null while no page is open,
    // which makes endParagraph drop the text.
    HelpPage* page = nullptr;
    std::string paragraph;
    const auto endParagraph = [&] {
        if (page && !paragraph.empty())
            page->paragraphs.push_back(paragraph);
        paragraph.clear();
    };

    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        const std::string line = Trimmed(raw);
        // Skipped before the blank-line test, so a comment inside a paragraph does not split it.
        if (!line.empty() && line.front() == ';')
            continue;
        if (line.rfind("= ", 0) == 0) {
            // Must run before page changes, or the last paragraph would land on the next page.
            endParagraph();
            page = nullptr;
            const std::string heading = Trimmed(line.substr(2));
            const auto space = heading.find(' ');
            const std::string id = heading.substr(0, space);
            const std::string title = space == std::string::npos ? std::string() : Trimmed(heading.substr(space));
            if (id == "contents") {
                file.contents = HelpPage{title, {}};
                page = &*file.contents;
            } else {
                std::uint32_t number = 0;
                const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
                // The whole id must be a number that fits: "12a" opens no page, and a repeated
                // number starts its page afresh.
                if (error == std::errc() && end == id.data() + id.size())
                    page = &(file.topics[number] = HelpPage{title, {}});
            }
            continue;
        }
        if (line.empty()) {
            endParagraph();
            continue;
        }
        if (!paragraph.empty())
            paragraph += ' ';
        paragraph += line;
    }
    endParagraph();
    return file;
}

std::string HelpPageHtml(const HelpPage& page)
{
    std::string html = "<h2>" + Escaped(page.title) + "</h2>";
    for (const std::string& paragraph : page.paragraphs)
        html += "<p>" + ParagraphHtml(paragraph) + "</p>";
    return html;
}

} // namespace ui
