/*
 * Reads a gettext .mo file into one buffer and answers lookups from it. The constructor checks the
 * size, the magic and the bounds of both tables, and sets the count last, so a failure on the way
 * leaves the catalogue empty. Find searches the originals through Entry, which reads its numbers
 * with Word in the file's byte order.
 */
#include "ui/resource/MessageCatalog.h"


#include <fstream>

namespace ui {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr std::size_t kHeaderSize = 28;
// The largest catalogue read: iso-codes' largest is under 1 MB.
constexpr std::size_t kMostBytes = 16u << 20;
constexpr const char* kLocaleFolder = "/usr/share/locale";

std::uint32_t Swap(std::uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
}

} // namespace

MessageCatalog::MessageCatalog(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return;
    const std::streamoff size = file.tellg();
    if (size < static_cast<std::streamoff>(kHeaderSize) || size > static_cast<std::streamoff>(kMostBytes))
        return;
    bytes_.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(bytes_.data(), size)) {
        bytes_.clear();
        return;
    }
    const std::uint32_t magic = Word(0);
    if (magic != kMagic) {
        swapped_ = true;
        // A file of the other byte order first reads as 0xde120495; with swapped_ set, Word turns
        // that into 0x950412de.
        if (Word(0) != kMagic || magic != kSwappedMagic) {
            bytes_.clear();
            return;
        }
    }
    const std::uint64_t count = Word(8);
    const std::uint64_t originals = Word(12);
    const std::uint64_t translations = Word(16);
    // Each table holds 8 bytes per text, a length and an offset: 3 texts from byte 28 need 52
    // bytes. The sums are 64-bit, so a huge count cannot wrap past the check.
    if (originals + count * 8 > bytes_.size() || translations + count * 8 > bytes_.size()) {
        bytes_.clear();
        return;
    }
    count_ = static_cast<std::uint32_t>(count);
    originals_ = originals;
    translations_ = translations;
}

std::uint32_t MessageCatalog::Word(std::size_t offset) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
    const std::uint32_t v = p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return swapped_ ? Swap(v) : v;
}

// The view points into bytes_, so it must not outlive the catalogue.
std::string_view MessageCatalog::Entry(std::size_t table, std::uint32_t index) const
{
    const std::uint64_t length = Word(table + index * 8u);
    const std::uint64_t offset = Word(table + index * 8u + 4);
    if (offset + length > bytes_.size())
        return {};
    return {bytes_.data() + offset, static_cast<std::size_t>(length)};
}

std::string_view MessageCatalog::Find(std::string_view original) const
{
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::string_view entry = Entry(originals_, middle);
        if (entry == original)
            return Entry(translations_, middle);
        // string_view compares bytes as unsigned, the order in which a .mo file sorts its
        // originals. Both tables run in parallel, so the index found here also picks the
        // translation.
        if (entry < original)
            low = middle + 1;
        else
            high = middle;
    }
    return {};
}

MessageCatalog SystemMessageCatalog(const std::string& domain, const std::string& language)
{
    std::vector<std::string> names{language};
    // The full name goes first, then the part before the separator: "de-AT" gives "de". A name
    // without one is tried once.
    if (const auto cut = language.find_first_of("_-@."); cut != std::string::npos)
        names.push_back(language.substr(0, cut));
    for (const std::string& name : names) {
        const std::string path = std::string(kLocaleFolder) + "/" + name + "/LC_MESSAGES/" + domain + ".mo";
        MessageCatalog catalog(path);
        if (!catalog.Empty())
            return catalog;
    }
    return {};
}

} // namespace ui
