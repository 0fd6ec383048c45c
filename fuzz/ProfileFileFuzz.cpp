// The profile reader and writer on any file: a write reads back exactly as
// written, leaves every other key's value as it was and keeps every line it
// does not own (and the byte-order mark); a value with a line break is
// refused and leaves the file as it was; a batch of writes leaves the same
// bytes as the same writes one by one.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzSession.h"
#include "ui/profile/ProfileFile.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const std::string kFile = "FUZZ.INI";
constexpr int kBigBuffer = 1 << 20;

std::string Trimmed(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t\r\v\f");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\v\f") - begin + 1);
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The file's lines without their ends; CR, LF and CR LF each end a line, and
// a byte-order mark at the start belongs to no line.
std::vector<std::string> Lines(std::string_view bytes)
{
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

bool StartsWithMark(std::string_view bytes) { return bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark; }

// A name a program would write: no line break, bracket, equals sign or
// comment mark, and no blanks at its ends (reads trim them).
std::string Name(fuzz::FuzzInput& input)
{
    std::string name;
    for (char c : input.Text(12))
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')
            name += c;
    return name.empty() ? std::string("K") : name;
}

// Any value: blanks at its ends, quotes, NUL bytes and line breaks included.
std::string Value(fuzz::FuzzInput& input) { return input.Text(24); }

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// The (section, key) pairs a reader would look up in the file, taken loosely
// from its text; the reader's own answers are what is compared.
std::vector<std::pair<std::string, std::string>> KeysIn(const std::vector<std::string>& lines)
{
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    for (const std::string& raw : lines) {
        const std::string line = Trimmed(raw);
        if (!line.empty() && line.front() == '[') {
            const auto close = line.find(']');
            if (close != std::string::npos)
                section = Trimmed(line.substr(1, close - 1));
        } else if (const auto equals = line.find('='); equals != std::string::npos && keys.size() < 64) {
            keys.emplace_back(section, Trimmed(line.substr(0, equals)));
        }
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::string section = Name(input);
    const std::string key = Name(input);
    const std::string value = Value(input);
    // A few more entries for the batch write at the end.
    std::vector<ui::ProfileEntry> batch{{section, key, value}};
    for (int more = input.Byte() % 4; more > 0; --more) {
        std::string s = Name(input);
        std::string k = Name(input);
        batch.push_back({std::move(s), std::move(k), Value(input)});
    }
    const std::string before = input.RestAsText();
    fuzz::WriteSettingsFile(kFile, before);

    const std::vector<std::string> oldLines = Lines(before);
    const auto keys = KeysIn(oldLines);
    std::vector<std::string> oldValues;
    for (const auto& [s, k] : keys) {
        oldValues.push_back(ui::GetPrivateProfileString(s, k, "\x01missing", kBigBuffer, kFile));
        (void)ui::GetPrivateProfileInt(s, k, -7, kFile);
    }

    if (HasLineBreak(value)) {
        // The entry cannot be one line: it is refused, and the file stays as it was.
        fuzz::Check(!ui::WritePrivateProfileString(section, key, value, kFile), "a line break was written");
        fuzz::Check(fuzz::ReadSettingsFile(kFile) == before, "a refused write changed the file");
    } else {
        fuzz::Check(ui::WritePrivateProfileString(section, key, value, kFile), "the write failed");
        fuzz::Check(ui::GetPrivateProfileString(section, key, "\x01missing", kBigBuffer, kFile) == value,
                    "the written value does not read back");
        // A number reads back as that number, held to the range of an int.
        if (!value.empty() && value.size() < 18 &&
            value.find_first_not_of("0123456789", value[0] == '-' ? 1 : 0) == std::string::npos && value != "-") {
            const long long number = std::stoll(value);
            const int expected = static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
            fuzz::Check(ui::GetPrivateProfileInt(section, key, -7, kFile) == expected, "a number does not read back");
        }
    }

    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& [s, k] = keys[i];
        if (Lower(s) == Lower(section) && Lower(k) == Lower(key))
            continue;
        fuzz::Check(ui::GetPrivateProfileString(s, k, "\x01missing", kBigBuffer, kFile) == oldValues[i],
                    "another key's value changed");
    }

    // Every old line comes back in order, except the written key's own line,
    // and so does the byte-order mark.
    const std::string after = fuzz::ReadSettingsFile(kFile);
    fuzz::Check(StartsWithMark(after) == StartsWithMark(before), "the byte-order mark was lost or added");
    const std::vector<std::string> newLines = Lines(after);
    std::size_t at = 0;
    for (const std::string& line : oldLines) {
        const std::string text = Trimmed(line);
        const auto equals = text.find('=');
        if (equals != std::string::npos && Lower(Trimmed(text.substr(0, equals))) == Lower(key))
            continue;
        while (at < newLines.size() && newLines[at] != line)
            ++at;
        fuzz::Check(at < newLines.size(), "a line the write does not own was lost or changed");
        ++at;
    }

    // The batch leaves the bytes that the same entries written one by one
    // leave (a refused entry left out in both), and fails as they do.
    fuzz::WriteSettingsFile(kFile, before);
    bool allWritten = true;
    for (const ui::ProfileEntry& entry : batch)
        allWritten = ui::WritePrivateProfileString(entry.section, entry.key, entry.value, kFile) && allWritten;
    const std::string oneByOne = fuzz::ReadSettingsFile(kFile);
    fuzz::WriteSettingsFile(kFile, before);
    fuzz::Check(ui::WritePrivateProfileStrings(batch, kFile).ok == allWritten, "the batch's outcome differs");
    fuzz::Check(fuzz::ReadSettingsFile(kFile) == oneByOne, "the batch wrote other bytes than its entries one by one");
    return 0;
}
