#pragma once

#include <string>
#include <string_view>

namespace ui {
class MessageCatalog;
}

namespace worldtime {

// The country's name in the program's language, from the desktop's
// translations of the ISO country names (iso-codes); the English name as
// the city table writes it when they have none, or while the program is in
// English.
std::string LocalCountryName(std::string_view english);
// The same from a given catalogue of ISO country names.
std::string LocalCountryName(std::string_view english, const ui::MessageCatalog& countries);

// A city's name as a list shows it to the user: the country at its end in
// the program's language ("Tokyo, Japan" reads "Tokyo, Japon" in French).
// The city and its region stay as the table writes them, and the name
// itself (what is stored and searched) never changes.
std::string ShownCityName(std::string_view name);
std::string ShownCityName(std::string_view name, const ui::MessageCatalog& countries);

} // namespace worldtime
