#include "time/LocalCountryName.h"

#include "ui/resource/MessageCatalog.h"
#include "ui/resource/Translation.h"

#include <array>
#include <map>
#include <utility>

namespace worldtime {

namespace {

// The city table's English names of the countries whose ISO name differs;
// every other country's name is its ISO name or the common name that the
// ISO names' translations also hold.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kIsoNames{{
    {"Brunei", "Brunei Darussalam"},
    {"Caribbean Netherlands", "Bonaire, Sint Eustatius and Saba"},
    {"DR Congo", "Congo, The Democratic Republic of the"},
    {"Falkland Islands", "Falkland Islands (Malvinas)"},
    {"Ivory Coast", "Côte d'Ivoire"},
    {"Micronesia", "Micronesia, Federated States of"},
    {"Palestine", "Palestine, State of"},
    {"Reunion", "Réunion"},
    {"Russia", "Russian Federation"},
    {"Saint Helena", "Saint Helena, Ascension and Tristan da Cunha"},
    {"Saint Martin", "Saint Martin (French part)"},
    {"Sint Maarten", "Sint Maarten (Dutch part)"},
    {"Turkey", "Türkiye"},
    {"US Virgin Islands", "Virgin Islands, U.S."},
    {"Vatican City", "Holy See (Vatican City State)"},
}};

// The catalogue of the program's language, read when first needed and kept
// per language.
const ui::MessageCatalog& CountryCatalog()
{
    static std::map<std::string, ui::MessageCatalog> catalogs;
    const std::string language = ui::ProgramLanguage();
    auto found = catalogs.find(language);
    if (found == catalogs.end()) {
        ui::MessageCatalog catalog;
        if (language != "en")
            catalog = ui::SystemMessageCatalog("iso_3166-1", language);
        found = catalogs.emplace(language, std::move(catalog)).first;
    }
    return found->second;
}

} // namespace

std::string LocalCountryName(std::string_view english, const ui::MessageCatalog& countries)
{
    std::string_view iso = english;
    for (const auto& [name, isoName] : kIsoNames)
        if (name == english)
            iso = isoName;
    std::string_view local = countries.Find(iso);
    if (local.empty())
        return std::string(english);
    // Within a city's name a comma parts the city, region and country, so an
    // ISO name written inverted ("Russie, Fédération de") keeps its first
    // part; the Democratic Republic of the Congo would then read as its
    // neighbour, so it keeps the table's name.
    if (const std::size_t comma = local.find(", "); comma != std::string_view::npos) {
        if (english == "DR Congo")
            return std::string(english);
        local = local.substr(0, comma);
    }
    return std::string(local);
}

std::string LocalCountryName(std::string_view english)
{
    // A list names the same few hundred countries many thousand times.
    static std::map<std::string, std::map<std::string, std::string, std::less<>>> known;
    auto& names = known[ui::ProgramLanguage()];
    auto found = names.find(english);
    if (found == names.end())
        found = names.emplace(std::string(english), LocalCountryName(english, CountryCatalog())).first;
    return found->second;
}

std::string ShownCityName(std::string_view name, const ui::MessageCatalog& countries)
{
    // The table writes "city, country" or "city, region, country"; a name
    // whose country did not fit ends in a short form ("USA"), which has no
    // translation and so stays.
    const std::size_t comma = name.rfind(", ");
    if (comma == std::string_view::npos || countries.Empty())
        return std::string(name);
    return std::string(name.substr(0, comma + 2)) + LocalCountryName(name.substr(comma + 2), countries);
}

std::string ShownCityName(std::string_view name)
{
    const std::size_t comma = name.rfind(", ");
    if (comma == std::string_view::npos || CountryCatalog().Empty())
        return std::string(name);
    return std::string(name.substr(0, comma + 2)) + LocalCountryName(name.substr(comma + 2));
}

} // namespace worldtime
