/*
 * Reads and changes single keys in INI files without disturbing the rest of the text. Each call
 * loads the file afresh and Parse splits it into lines that keep their raw bytes beside the
 * section, key and value found in them; nothing is cached between calls. The getters go through
 * ReadValue and fall back to the caller's default. The writer edits the same list of lines, joins
 * it again and puts it in place through a QSaveFile. FindKey serves both sides, so a write changes
 * the very line that a read would have found.
 */
#include "ui/ProfileFile.h"

#include "ui/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

namespace {

// One line of the file as it stands, with what a reader needs to know of it.
// The raw bytes are kept so that a write puts every other line back unchanged.
struct Line {
    std::string raw;        // without its line ending
    std::string ending;     // "\n", "\r\n" or "" for a last line without one
    std::string section;    // the name when the line opens a section
    std::string key;        // the key when the line holds one
    std::string value;      // its value, blanks trimmed
    // Flags of their own, since the strings cannot tell: "[]" opens a section with an empty name
    // and "=5" holds an empty key. At most one of the two is set; blank lines, comments and
    // malformed lines have neither.
    bool opensSection = false;
    bool holdsKey = false;
};

// The result is a view into the caller's text and lasts no longer than that text.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Compares byte by byte. The casts matter because tolower is undefined for negative values, which
// a plain char above 127 can be.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Every byte ends up in some line's raw text or ending, so joining them in order gives the file
// back exactly. Empty input gives no lines, and a final newline does not add an empty one.
std::vector<Line> Parse(const std::string& bytes)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t newline = bytes.find('\n', start);
        const std::size_t end = newline == std::string::npos ? bytes.size() : newline;
        const bool carriageReturn = end > start && bytes[end - 1] == '\r';
        Line line;
        // The line "Size = 10\r\n" is kept as raw "Size = 10" and ending "\r\n", and yields the
        // key "Size" and the value "10".
        line.raw.assign(bytes, start, end - start - (carriageReturn ? 1 : 0));
        line.ending = std::string(carriageReturn ? "\r" : "") + (newline == std::string::npos ? "" : "\n");
        start = newline == std::string::npos ? bytes.size() : newline + 1;
        const std::string_view text = Trim(line.raw);
        if (!text.empty() && text.front() == '[') {
            const std::size_t close = text.find(']');
            // Text after the bracket is ignored. Without a closing bracket the line is neither a
            // section nor a key, even if it has an equals sign, and the current section goes on.
            if (close != std::string_view::npos) {
                line.opensSection = true;
                line.section = std::string(Trim(text.substr(1, close - 1)));
            }
        } else if (!text.empty() && text.front() != ';') {
            // Only the first equals sign divides, so "a=b=c" has the value "b=c". A semicolon
            // starts a comment only at the front of a line; later on it belongs to the value.
            const std::size_t equals = text.find('=');
            if (equals != std::string_view::npos) {
                line.holdsKey = true;
                line.key = std::string(Trim(text.substr(0, equals)));
                line.value = std::string(Trim(text.substr(equals + 1)));
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// A file that cannot be opened gives no value, an empty one gives an empty string; the writer
// depends on the difference. Opened without text translation, so carriage returns arrive as they
// are.
std::optional<std::string> ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

// The index of the first line that holds the key within a section of that
// name; the first of duplicate keys (or sections) wins.
std::optional<std::size_t> FindKey(const std::vector<Line>& lines, std::string_view section, std::string_view key)
{
    // Keys ahead of the first section header never match. If the first section of that name lacks
    // the key, later ones of the same name are searched too.
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].opensSection)
            inSection = SameName(lines[i].section, section);
        else if (inSection && lines[i].holdsKey && SameName(lines[i].key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> ReadValue(const std::string& section, const std::string& key, const std::string& fileName)
{
    const auto bytes = ReadAll(ProfilePath(fileName));
    if (!bytes)
        return std::nullopt;
    const std::vector<Line> lines = Parse(*bytes);
    const auto found = FindKey(lines, section, key);
    if (!found)
        return std::nullopt;
    std::string value = lines[*found].value;
    // A value in matching quotes reads without them.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::string SettingsDirectory()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative path here would depend on the current directory, so it counts as unset.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/orlavex")).toStdString();
}

std::string ProfilePath(const std::string& fileName)
{
    const QString name = QString::fromStdString(fileName);
    // Any slash makes the name a path used as given, so "./a.ini" is relative to the current
    // directory.
    if (name.contains(QLatin1Char('/')))
        return fileName;
    return (QString::fromStdString(SettingsDirectory()) + QLatin1Char('/') + name).toStdString();
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName)
{
    const auto value = ReadValue(section, key, fileName);
    if (!value)
        return defaultValue;
    const char* text = value->c_str();
    const char* digits = text + ((*text == '-' || *text == '+') ? 1 : 0);
    // Checked before the conversion because strtoll returns 0 for text without a number, which
    // would look like a real 0. "-5 px" passes and gives -5; "px", "-" and an empty value give the
    // default.
    if (!std::isdigit(static_cast<unsigned char>(*digits)))
        return defaultValue;
    errno = 0;
    const long long number = std::strtoll(text, nullptr, 10);
    // strtoll stops at the limits of long long and the clamp narrows to int, so 99999999999 reads
    // as 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int bufferSize,
                                    const std::string& fileName)
{
    const auto value = ReadValue(section, key, fileName);
    // The default is cut to the buffer as well.
    return FitToBuffer(value ? *value : defaultValue, bufferSize);
}

// The directory is made first, then the old text is read, edited in memory and written out whole.
// A missing file counts as empty text, which the same steps turn into a new file.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName)
{
    const std::string path = ProfilePath(fileName);
    const QFileInfo info(QString::fromStdString(path));
    if (!QDir().mkpath(info.absolutePath()))
        return false;

    std::string bytes;
    if (info.exists()) {
        const auto existing = ReadAll(path);
        if (!existing)
            return false; // an unreadable file is never replaced by a partial one
        bytes = *existing;
    }
    std::vector<Line> lines = Parse(bytes);
    // New lines take the first line ending found in the file, so a file with "\r\n" stays uniform.
    const std::string newline = [&] {
        for (const Line& line : lines)
            if (!line.ending.empty())
                return line.ending;
        return std::string("\n");
    }();
    const std::string entry = key + "=" + value;

    if (const auto found = FindKey(lines, section, key)) {
        // The old ending stays, but the rest of the line is replaced: "size = 10" becomes
        // "Size=12" when the caller writes the key that way.
        lines[*found].raw = entry;
    } else {
        // The end of the first section of that name: after its last non-blank line.
        std::optional<std::size_t> insertAfter;
        bool inSection = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].opensSection) {
                if (inSection)
                    break;
                inSection = SameName(lines[i].section, section);
                // Starting at the header itself places the first key of an empty section right
                // below it. For "[A]", "x=1", a blank line and "[B]", the new key goes after "x=1"
                // and the blank line still separates the sections.
                if (inSection)
                    insertAfter = i;
            } else if (inSection && !Trim(lines[i].raw).empty()) {
                insertAfter = i;
            }
        }
        // Otherwise a line added after an unterminated last line would run on in the same line.
        if (!lines.empty() && lines.back().ending.empty())
            lines.back().ending = newline;
        if (insertAfter) {
            Line added;
            added.raw = entry;
            added.ending = newline;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAfter) + 1, added);
        } else {
            Line header;
            header.raw = "[" + section + "]";
            header.ending = newline;
            Line added;
            added.raw = entry;
            added.ending = newline;
            lines.push_back(header);
            lines.push_back(added);
        }
    }

    std::string out;
    for (const Line& line : lines)
        out += line.raw + line.ending;

    // QSaveFile writes to a temporary file and puts it in place of the old one only in commit(),
    // so each early return leaves the old file untouched.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ui
