/*
 * Holds a profile as a list of lines with their line ends, plus two maps of iterators into that
 * list: where a key is first found and where a section's missing key goes. The constructor cuts
 * the bytes into lines and indexes them as it goes; reads look up a line and split it again, so
 * the line's text is the one copy of a value. Edits change the list and must keep both maps in
 * step: Set patches them, while Remove rebuilds them. Text joins the lines back together.
 */
#include "ui/profile/ProfileDocument.h"

#include <algorithm>
#include <atomic>

namespace ui {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Atomic, so that documents built on several threads are all counted.
std::atomic<long> parseCount{0};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsQuoted(std::string_view text)
{
    // The size test keeps a lone quote from counting as its own partner, and lets Value cut two
    // characters.
    return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// The text to write after "key=" so that a reader takes exactly this value:
// the value itself, or the value in double quotes when a reader would trim
// it or take quotes of its own away.
void AppendWritten(std::string& out, std::string_view value)
{
    // A value "a" that has its own quotes is written as ""a"", and reading takes off just the
    // outer pair. An empty value needs no quotes.
    const bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
    if (quote)
        out.push_back('"');
    out.append(value);
    if (quote)
        out.push_back('"');
}

void AppendLower(std::string& out, std::string_view name)
{
    // Bytes outside A to Z, those of UTF-8 letters included, pass unchanged, so such letters match
    // in the same case only.
    for (const char c : name)
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
}

std::string Lower(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    AppendLower(out, name);
    return out;
}

// The section a line opens, if it is a header: "[name]" with blanks allowed around.
std::optional<std::string_view> HeaderName(std::string_view text)
{
    text = Trim(text);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    // What follows the first bracket is ignored: "[a] x" opens section a. A line "[a=b" is neither
    // a header nor, by KeyOf, a key.
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

// Both are views into the line they were cut from, so they must not outlive a change to its text.
struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key and value of a line of the form key=value; comment lines (";") hold none.
std::optional<KeyLine> KeyOf(std::string_view text)
{
    text = Trim(text);
    if (text.empty() || text.front() == ';' || text.front() == '[')
        return std::nullopt;
    // The first equals sign splits the line: "a=b=c" has key "a" and value "b=c".
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

} // namespace

ProfileDocument::ProfileDocument(std::string_view bytes)
{
    ++parseCount;
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bom_ = kByteOrderMark;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    bool styleSeen = false;
    std::string section;
    bool inSection = false;
    bool firstOfName = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // With no further line break the search gives npos, which min turns into the size; that
        // last line keeps Ending::None.
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        Line line;
        line.text.assign(bytes.substr(start, end - start));
        std::size_t next = end;
        if (end < bytes.size()) {
            if (bytes[end] == '\n') {
                line.ending = Ending::LF;
                next = end + 1;
            } else if (end + 1 < bytes.size() && bytes[end + 1] == '\n') {
                line.ending = Ending::CRLF;
                next = end + 2;
            } else {
                line.ending = Ending::CR;
                next = end + 1;
            }
            if (!styleSeen) {
                style_ = line.ending;
                styleSeen = true;
            }
        }
        start = next;
        lines_.push_back(std::move(line));
        // Indexed once it is in the list, since the maps keep the iterator; list nodes do not move
        // when more lines are added.
        Index(std::prev(lines_.end()), section, inSection, firstOfName);
    }
}

// Enters one line in the maps. Lines must come in file order, with the three reference arguments
// carried from call to call, because first come wins in both maps.
void ProfileDocument::Index(LineList::iterator line, std::string& currentSection, bool& inSection, bool& firstOfName)
{
    if (const auto header = HeaderName(line->text)) {
        currentSection = Lower(*header);
        inSection = true;
        // The header itself is the first end of its section. For a later section of the same name
        // nothing is inserted and firstOfName turns false, so its lines cannot move that end.
        firstOfName = sectionEnds_.try_emplace(currentSection, line).second;
        return;
    }
    if (!inSection)
        return; // lines before the first header belong to no section
    if (const auto keyLine = KeyOf(line->text)) {
        std::string name = currentSection;
        name.push_back('\0');
        AppendLower(name, keyLine->key);
        keys_.try_emplace(std::move(name), line);
    }
    // Comments and unknown lines move the end too, so a new key goes below them but above the
    // blank lines that close the section.
    if (firstOfName && !Trim(line->text).empty())
        sectionEnds_[currentSection] = line;
}

void ProfileDocument::IndexAll()
{
    // Cleared first, because try_emplace would otherwise keep old entries, some of which may refer
    // to erased lines.
    keys_.clear();
    sectionEnds_.clear();
    std::string section;
    bool inSection = false;
    bool firstOfName = false;
    for (auto line = lines_.begin(); line != lines_.end(); ++line)
        Index(line, section, inSection, firstOfName);
}

bool ProfileDocument::Remove(std::string_view section, std::string_view key)
{
    const std::string wantedSection = Lower(Trim(section));
    const std::string wantedKey = Lower(Trim(key));
    std::string current;
    bool inSection = false;
    bool removed = false;
    // Walks all lines instead of asking keys_, which knows just the first of duplicate keys.
    for (auto line = lines_.begin(); line != lines_.end();) {
        if (const auto header = HeaderName(line->text)) {
            current = Lower(*header);
            inSection = true;
        } else if (inSection && current == wantedSection) {
            const auto keyLine = KeyOf(line->text);
            if (keyLine && Lower(keyLine->key) == wantedKey) {
                line = lines_.erase(line);
                removed = true;
                continue;
            }
        }
        ++line;
    }
    // An erased line may have been the end of its section as well as a key's line, so both maps
    // are built anew.
    if (removed)
        IndexAll();
    return removed;
}

std::string ProfileDocument::IndexName(std::string_view section, std::string_view key)
{
    // Must build the name just as Index does, lower case with a NUL between the parts, or lookups
    // would miss.
    std::string name = Lower(Trim(section));
    name.push_back('\0');
    AppendLower(name, Trim(key));
    return name;
}

std::optional<std::string> ProfileDocument::RawValue(std::string_view section, std::string_view key) const
{
    const auto found = keys_.find(IndexName(section, key));
    if (found == keys_.end())
        return std::nullopt;
    return std::string(KeyOf(found->second->text)->value);
}

std::optional<std::string> ProfileDocument::Value(std::string_view section, std::string_view key) const
{
    std::optional<std::string> value = RawValue(section, key);
    if (value && IsQuoted(*value))
        *value = value->substr(1, value->size() - 2);
    return value;
}

bool ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    // A line break would end the line early and make the rest of the entry
    // lines of their own, read as other keys or sections.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return false;
    std::string entry;
    // Three more for the equals sign and the two quotes a value may need.
    entry.reserve(key.size() + 3 + value.size());
    entry.append(key).append("=");
    AppendWritten(entry, value);

    std::string name = IndexName(section, key);
    if (const auto found = keys_.find(name); found != keys_.end()) {
        // The line stays in its place with its own line end, so iterators to it remain good. The
        // key takes the caller's spelling: setting "Size" over "size=1" rewrites the name too.
        found->second->text = std::move(entry);
        return true;
    }
    const std::string sectionName = Lower(Trim(section));
    if (const auto end = sectionEnds_.find(sectionName); end != sectionEnds_.end()) {
        LineList::iterator anchor = end->second;
        // The file's last line may have no line end; without one the added line would run on from
        // it.
        if (anchor->ending == Ending::None)
            anchor->ending = style_;
        const auto next = std::next(anchor);
        // A lone CR right before a blank line's LF would read as one CR LF,
        // and the blank line would be gone: the added line ends in CR LF there.
        Ending ending = style_;
        if (ending == Ending::CR && next != lines_.end() && next->text.empty() && next->ending == Ending::LF)
            ending = Ending::CRLF;
        const auto added = lines_.insert(next, Line{std::move(entry), ending});
        // The added line is the new end, so keys added one after another stand in the order they
        // were set.
        end->second = added;
        keys_.emplace(std::move(name), added);
        return true;
    }
    // As above, an unfinished last line must be ended before the header, which would otherwise
    // become part of it.
    if (!lines_.empty() && lines_.back().ending == Ending::None)
        lines_.back().ending = style_;
    // Built piece by piece: GCC 12 warns, wrongly, of overlapping copies in
    // an optimised "[" + std::string&&.
    std::string header = "[";
    header += section;
    header += ']';
    lines_.push_back(Line{std::move(header), style_});
    const auto added = lines_.insert(lines_.end(), Line{std::move(entry), style_});
    // The end is the entry's line, not the header, so the next missing key goes below this one.
    sectionEnds_.emplace(sectionName, added);
    keys_.emplace(std::move(name), added);
    return true;
}

std::string_view ProfileDocument::EndingText(Ending ending)
{
    switch (ending) {
    case Ending::LF:
        return "\n";
    case Ending::CR:
        return "\r";
    case Ending::CRLF:
        return "\r\n";
    case Ending::None:
        break;
    }
    return {};
}

std::string ProfileDocument::Text() const
{
    // Two is the longest line end, so the reserved size is enough and appending does not
    // reallocate.
    std::size_t size = bom_.size();
    for (const Line& line : lines_)
        size += line.text.size() + 2;
    std::string out;
    out.reserve(size);
    out += bom_;
    for (const Line& line : lines_)
        out.append(line.text).append(EndingText(line.ending));
    return out;
}

long ProfileDocument::ParseCount() { return parseCount.load(); }

} // namespace ui
