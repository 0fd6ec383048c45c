#pragma once

#include <optional>
#include <string>

namespace ui {

// The system's profile: the WIN.INI of the settings directory. For the
// regional settings (section "intl") a key that the file does not hold is
// answered from the system locale, so the file overrides the locale key by
// key; only a key that neither knows gets the caller's default.
int GetProfileInt(const std::string& section, const std::string& key, int defaultValue);

// As above for a text, cut to bufferSize - 1 characters.
std::string GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, int bufferSize);

// The value that a locale gives a regional-settings key ("iTime", "sTime",
// "s1159", "s2359", "iTLZero", "sDate", "sShortDate", in any letter case);
// nothing for another key or when the locale's formats do not show it. The
// locale is named as Qt names locales ("de_DE"); an empty name means the
// system's locale.
std::optional<std::string> LocaleIntlValue(const std::string& key, const std::string& localeName = {});

} // namespace ui
