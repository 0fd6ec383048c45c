#include "resources/StringTable.h"

#include "ui/resource/StringTable.h"

#include <array>

namespace resources {

namespace {

// The program's own texts, by number.
constexpr std::array kStrings{
    ui::StringEntry{0, "Sunday"},
    ui::StringEntry{1, "Monday"},
    ui::StringEntry{2, "Tuesday"},
    ui::StringEntry{3, "Wednesday"},
    ui::StringEntry{4, "Thursday"},
    ui::StringEntry{5, "Friday"},
    ui::StringEntry{6, "Saturday"},

    ui::StringEntry{96, "International Date Line East (-12)"},
    ui::StringEntry{97, "(-11)"},
    ui::StringEntry{98, "Guam Standard Time (-10)"},
    ui::StringEntry{99, "South Australia Standard Time (-9.5)"},
    ui::StringEntry{100, "Japanese Standard Time (-9)"},
    ui::StringEntry{101, "Moluccas Time (-8.5)"},
    ui::StringEntry{102, "China Coast Time (-8)"},
    ui::StringEntry{103, "Java Time (-7.5)"},
    ui::StringEntry{104, "South Sumatra Time (-7)"},
    ui::StringEntry{105, "North Sumatra Time (-6.5)"},
    ui::StringEntry{106, "Old USSR Zone 5 (-6)"},
    ui::StringEntry{107, "Indian Standard Time (-5.5)"},
    ui::StringEntry{108, "Old USSR Zone 4 (-5)"},
    ui::StringEntry{109, "Afghanistan Time (-4.5)"},
    ui::StringEntry{110, "Old USSR Zone 3 (-4)"},
    ui::StringEntry{111, "Iranian Time (-3.5)"},
    ui::StringEntry{112, "Baghdad Time (-3)"},
    ui::StringEntry{113, "Eastern European Time (-2)"},
    ui::StringEntry{114, "Central European Time (-1)"},
    ui::StringEntry{115, "Greenwich Mean Time (0)"},
    ui::StringEntry{116, "West Africa Time (+1)"},
    ui::StringEntry{117, "Azores Time (+2)"},
    ui::StringEntry{118, "Brazil Standard Time (+3)"},
    ui::StringEntry{119, "Newfoundland Time (+3.5)"},
    ui::StringEntry{120, "Atlantic Standard Time (+4)"},
    ui::StringEntry{121, "Eastern Standard Time (+5)"},
    ui::StringEntry{122, "Central Standard Time (+6)"},
    ui::StringEntry{123, "Mountain Standard Time (+7)"},
    ui::StringEntry{124, "Pacific Standard Time (+8)"},
    ui::StringEntry{125, "Yukon Standard Time (+9)"},
    ui::StringEntry{126, "Central Alaska Time (+10)"},
    ui::StringEntry{127, "Hawaiian Standard Time (+10.5)"},
    ui::StringEntry{128, "Nome Time / Bering Time (+11)"},
    ui::StringEntry{129, "International Date Line West (+12)"},

    ui::StringEntry{144, "Orla Vex"},
    ui::StringEntry{145, "OVEX.INI"},
    ui::StringEntry{146, "OVEX1.HLP"},
    ui::StringEntry{147, "WINHELP.HLP"},
    ui::StringEntry{149, "           Warning! As you proceed, \ryou will change your system date and time."},
    ui::StringEntry{150, "Cannot run Windows Control Panel"},
    ui::StringEntry{154, "No Timers Available - Program will terminate"},
    ui::StringEntry{156, "26"},
    ui::StringEntry{157, "Not enough memory to run Orla Vex."},
    ui::StringEntry{160, "Default"},
    ui::StringEntry{161, "Yes"},
    ui::StringEntry{162, "No"},
    ui::StringEntry{163, "None"},
    ui::StringEntry{164, ","},
    ui::StringEntry{165, " "},
    ui::StringEntry{166, "X"},
    ui::StringEntry{168, "AM"},
    ui::StringEntry{169, "PM"},
    ui::StringEntry{170, ":"},
    ui::StringEntry{171, "0"},
    ui::StringEntry{172, "0"},
    ui::StringEntry{173, "/"},
    ui::StringEntry{174, "m/d/yyyy"},
    ui::StringEntry{176, "Control Date/Time"},
    ui::StringEntry{179, "Orla"},
    ui::StringEntry{180, "Vex"},
    ui::StringEntry{199, "Orla Vex requires Windows 3.1 or later."},
};

} // namespace

void InstallStringTable() { ui::InstallStringTable(kStrings); }

} // namespace resources
