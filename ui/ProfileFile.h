#pragma once

#include <string>

namespace ui {

// Profile (INI) files. An unqualified file name lives in the settings
// directory; reads match section and key names without regard to letter case
// and trim blanks; a write changes only its own key and replaces the file
// atomically, so a failed write leaves the old file whole.

// $XDG_CONFIG_HOME/orlavex, or ~/.config/orlavex.
std::string SettingsDirectory();

// The full path of a profile file name (unqualified names go to the settings directory).
std::string ProfilePath(const std::string& fileName);

// The integer at the start of the value (optional sign, then digits); the
// default when the key is missing or its value does not start with a number.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName);

// The value, or the default when the key is missing, cut to bufferSize - 1 characters.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int bufferSize,
                                    const std::string& fileName);

// Sets one key, creating the file, section or key when missing. False when
// the file could not be written; the old file is then left as it was.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName);

} // namespace ui
