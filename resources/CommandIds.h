/*
 * Holds the command numbers and resource names that the menu and accelerator tables are built
 * from.
 */
#pragma once

namespace resources {

// The main window's menu commands.
inline constexpr unsigned CM_FILEEXIT = 24340;
inline constexpr unsigned CM_MAPFEATURES = 201;
inline constexpr unsigned CM_COLORS = 205;
inline constexpr unsigned CM_CLOCKS = 301;
inline constexpr unsigned CM_TIMEZONE = 302;
inline constexpr unsigned CM_SETDATETIME = 306;
inline constexpr unsigned CM_HELPCONTENTS = 501;
inline constexpr unsigned CM_HELPONHELP = 502;
inline constexpr unsigned CM_ABOUT = 503;

inline constexpr const char* kMainMenuName = "OPTIONS";
inline constexpr const char* kAcceleratorsName = "ACCELERATORS_1";
// The dialog templates write this name out as a literal, so a change here must be repeated there.
inline constexpr const char* kIconName = "rezicon";

} // namespace resources
