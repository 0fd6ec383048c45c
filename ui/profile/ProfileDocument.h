#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ui {

// The text of a profile (INI) file, parsed once, that answers reads and takes
// edits without parsing again. Every byte that an edit does not touch is put
// back as it was: comments, unknown lines, garbage, NUL bytes, invalid UTF-8,
// the byte-order mark and each line's own line end.
//
// Reading rules: a line ends at LF, CR LF or a lone CR. A UTF-8 byte-order
// mark at the start is not part of the first line. Section and key names
// match without regard to (ASCII) letter case and with blanks trimmed; the
// first of duplicate keys wins, and a key is found in any section of its
// name, the first such section first.
//
// Values: a reader takes a value without the blanks at its ends and, when
// it then stands inside a pair of matching quotes (" or '), without them, so
// that files whose values are quoted read as their authors meant.
//
// Edit rules, the same for one key or many: an existing key's line is
// replaced by "key=value" (its line end kept); a missing key goes after the
// last non-blank line of the first section of that name; a missing section
// is added at the end of the file. Added lines take the file's line-end
// style (that of its first line end; LF for a file without one), except that
// a line added in CR style right before a blank line's LF ends in CR LF, as
// the two would otherwise read as one line end. A value is
// written as it stands, except one that would not read back so (blanks at
// its ends, or a pair of matching quotes around it), which is written inside
// double quotes; what is written therefore always reads back exactly. An
// entry whose section, key or value holds a line break cannot be one line:
// it is refused and the document left as it was.
class ProfileDocument {
public:
    explicit ProfileDocument(std::string_view bytes = {});
    ProfileDocument(ProfileDocument&&) = default;
    ProfileDocument& operator=(ProfileDocument&&) = default;
    ProfileDocument(const ProfileDocument&) = delete;
    ProfileDocument& operator=(const ProfileDocument&) = delete;

    // The value as written, blanks trimmed; none when the key is missing.
    std::optional<std::string> RawValue(std::string_view section, std::string_view key) const;
    // The value as a reader takes it: without a pair of matching quotes around it.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Sets one key by the edit rules above; false, with nothing changed,
    // for an entry that holds a line break.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // Removes every line of the key in the sections of that name, with
    // nothing else changed; false when there was none.
    bool Remove(std::string_view section, std::string_view key);

    // The whole file as it now stands.
    std::string Text() const;

    // How many documents this process has parsed (for tests of how often a file is read).
    static long ParseCount();

private:
    enum class Ending : unsigned char { None, LF, CR, CRLF };
    struct Line {
        std::string text; // without its line end
        Ending ending = Ending::None;
    };
    using LineList = std::list<Line>;

    static std::string_view EndingText(Ending ending);
    static std::string IndexName(std::string_view section, std::string_view key);
    void Index(LineList::iterator line, std::string& currentSection, bool& inSection, bool& firstOfName);
    void IndexAll();

    std::string bom_;
    Ending style_ = Ending::LF;
    LineList lines_;
    // The first line that holds each (section, key), by lower-case "section\0key".
    std::unordered_map<std::string, LineList::iterator> keys_;
    // The last non-blank line of the first section of each name (its header
    // when it has none), where a missing key of that section goes.
    std::unordered_map<std::string, LineList::iterator> sectionEnds_;
};

} // namespace ui
