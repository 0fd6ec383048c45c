#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A compiled message catalogue of the desktop's translations (a gettext .mo
// file), read whole and looked up in place: the originals are sorted, so a
// text is found by binary search. Other programs' translations (the
// countries' names of iso-codes) come this way, without a generated C
// locale, which gettext itself would need.
//
// A file that is missing, too large, or damaged gives an empty catalogue;
// an entry that points outside the file is never read.
class MessageCatalog {
public:
    MessageCatalog() = default;
    explicit MessageCatalog(const std::string& path);

    bool Empty() const { return count_ == 0; }
    // The translation of the text; empty when the catalogue has none.
    std::string_view Find(std::string_view original) const;

private:
    std::uint32_t Word(std::size_t offset) const;
    std::string_view Entry(std::size_t table, std::uint32_t index) const;

    std::vector<char> bytes_;
    bool swapped_ = false;
    std::uint32_t count_ = 0;
    std::size_t originals_ = 0;
    std::size_t translations_ = 0;
};

// The catalogue of that domain in the desktop's translations for a language
// ("pt_BR" tries pt_BR, then pt); empty when it has none.
MessageCatalog SystemMessageCatalog(const std::string& domain, const std::string& language);

} // namespace ui
