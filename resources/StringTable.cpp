#include "resources/StringTable.h"

#include "ui/resource/StringTable.h"
#include "ui/resource/Translation.h"

#include <array>

namespace resources {

namespace {

// The context the shown texts are translated in. The entries without one are
// never translated: file names, the city text of an empty clock slot (it is
// stored in the settings file as it stands), the regional settings'
// defaults, the characters the program measures or cuts at, and the
// program's name.
constexpr const char* kContext = "Strings";

// The program's own texts, by number.
constexpr std::array kStrings{
    //: Weekday on the map's date line. At most 13 characters.
    ui::StringEntry{0, QT_TRANSLATE_NOOP("Strings", "Sunday"), kContext},
    ui::StringEntry{1, QT_TRANSLATE_NOOP("Strings", "Monday"), kContext},
    ui::StringEntry{2, QT_TRANSLATE_NOOP("Strings", "Tuesday"), kContext},
    ui::StringEntry{3, QT_TRANSLATE_NOOP("Strings", "Wednesday"), kContext},
    ui::StringEntry{4, QT_TRANSLATE_NOOP("Strings", "Thursday"), kContext},
    ui::StringEntry{5, QT_TRANSLATE_NOOP("Strings", "Friday"), kContext},
    ui::StringEntry{6, QT_TRANSLATE_NOOP("Strings", "Saturday"), kContext},

    //: Time-zone name with its offset from UTC, as people write it. At most 39 characters.
    ui::StringEntry{96, QT_TRANSLATE_NOOP("Strings", "New Zealand Standard Time (UTC+12)"), kContext},
    ui::StringEntry{97, QT_TRANSLATE_NOOP("Strings", "Solomon Islands Time (UTC+11)"), kContext},
    ui::StringEntry{98, QT_TRANSLATE_NOOP("Strings", "Chamorro Standard Time (UTC+10)"), kContext},
    ui::StringEntry{99, QT_TRANSLATE_NOOP("Strings", "Australian Central Time (UTC+9:30)"), kContext},
    ui::StringEntry{100, QT_TRANSLATE_NOOP("Strings", "Japan Standard Time (UTC+9)"), kContext},
    ui::StringEntry{101, QT_TRANSLATE_NOOP("Strings", "Moluccas Time (UTC+8:30)"), kContext},
    ui::StringEntry{102, QT_TRANSLATE_NOOP("Strings", "China Standard Time (UTC+8)"), kContext},
    ui::StringEntry{103, QT_TRANSLATE_NOOP("Strings", "Java Time (UTC+7:30)"), kContext},
    ui::StringEntry{104, QT_TRANSLATE_NOOP("Strings", "Western Indonesia Time (UTC+7)"), kContext},
    ui::StringEntry{105, QT_TRANSLATE_NOOP("Strings", "Myanmar Time (UTC+6:30)"), kContext},
    ui::StringEntry{106, QT_TRANSLATE_NOOP("Strings", "Omsk Time (UTC+6)"), kContext},
    ui::StringEntry{107, QT_TRANSLATE_NOOP("Strings", "India Standard Time (UTC+5:30)"), kContext},
    ui::StringEntry{108, QT_TRANSLATE_NOOP("Strings", "Yekaterinburg Time (UTC+5)"), kContext},
    ui::StringEntry{109, QT_TRANSLATE_NOOP("Strings", "Afghanistan Time (UTC+4:30)"), kContext},
    ui::StringEntry{110, QT_TRANSLATE_NOOP("Strings", "Samara Time (UTC+4)"), kContext},
    ui::StringEntry{111, QT_TRANSLATE_NOOP("Strings", "Iran Standard Time (UTC+3:30)"), kContext},
    ui::StringEntry{112, QT_TRANSLATE_NOOP("Strings", "Arabia Standard Time (UTC+3)"), kContext},
    ui::StringEntry{113, QT_TRANSLATE_NOOP("Strings", "Eastern European Time (UTC+2)"), kContext},
    ui::StringEntry{114, QT_TRANSLATE_NOOP("Strings", "Central European Time (UTC+1)"), kContext},
    ui::StringEntry{115, QT_TRANSLATE_NOOP("Strings", "Greenwich Mean Time (UTC)"), kContext},
    ui::StringEntry{116, QT_TRANSLATE_NOOP("Strings", "Cape Verde Time (UTC-1)"), kContext},
    ui::StringEntry{117, QT_TRANSLATE_NOOP("Strings", "Fernando de Noronha Time (UTC-2)"), kContext},
    ui::StringEntry{118, QT_TRANSLATE_NOOP("Strings", "Brasília Time (UTC-3)"), kContext},
    ui::StringEntry{119, QT_TRANSLATE_NOOP("Strings", "Newfoundland Standard Time (UTC-3:30)"), kContext},
    ui::StringEntry{120, QT_TRANSLATE_NOOP("Strings", "Atlantic Standard Time (UTC-4)"), kContext},
    ui::StringEntry{121, QT_TRANSLATE_NOOP("Strings", "Eastern Standard Time (UTC-5)"), kContext},
    ui::StringEntry{122, QT_TRANSLATE_NOOP("Strings", "Central Standard Time (UTC-6)"), kContext},
    ui::StringEntry{123, QT_TRANSLATE_NOOP("Strings", "Mountain Standard Time (UTC-7)"), kContext},
    ui::StringEntry{124, QT_TRANSLATE_NOOP("Strings", "Pacific Standard Time (UTC-8)"), kContext},
    ui::StringEntry{125, QT_TRANSLATE_NOOP("Strings", "Alaska Standard Time (UTC-9)"), kContext},
    ui::StringEntry{126, QT_TRANSLATE_NOOP("Strings", "Hawaii-Aleutian Standard Time (UTC-10)"), kContext},
    ui::StringEntry{127, QT_TRANSLATE_NOOP("Strings", "Old Hawaii Time (UTC-10:30)"), kContext},
    ui::StringEntry{128, QT_TRANSLATE_NOOP("Strings", "Samoa Standard Time (UTC-11)"), kContext},
    ui::StringEntry{129, QT_TRANSLATE_NOOP("Strings", "International Date Line West (UTC-12)"), kContext},

    ui::StringEntry{144, "Orla Vex"},
    ui::StringEntry{145, "OVEX.INI"},
    ui::StringEntry{146, "OVEX1.HLP"},
    ui::StringEntry{147, "WINHELP.HLP"},
    //: Set Date/Time warning. At most 79 characters.
    ui::StringEntry{
        149,
        QT_TRANSLATE_NOOP("Strings", "This opens the system's date and time settings to change the date and time."),
        kContext},
    //: %1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.
    ui::StringEntry{150,
                    QT_TRANSLATE_NOOP("Strings", "Cannot start a date and time tool (tried %1). Set "
                                                 "ORLAVEX_DATETIME_TOOL to the command line of the one to use."),
                    kContext},
    //: At most 119 characters.
    ui::StringEntry{154, QT_TRANSLATE_NOOP("Strings", "No Timers Available - Program will terminate"), kContext},
    ui::StringEntry{156, "26"},
    //: At most 79 characters.
    ui::StringEntry{157, QT_TRANSLATE_NOOP("Strings", "Not enough memory to run Orla Vex."), kContext},
    //: Daylight-saving choice of a clock: the city's own rule. At most 13 characters.
    ui::StringEntry{160, QT_TRANSLATE_NOOP("Strings", "Default"), kContext},
    //: Daylight-saving choice of a clock: always on. At most 13 characters.
    ui::StringEntry{161, QT_TRANSLATE_NOOP("Strings", "Yes"), kContext},
    //: Daylight-saving choice of a clock: always off. At most 13 characters.
    ui::StringEntry{162, QT_TRANSLATE_NOOP("Strings", "No"), kContext},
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
    //: At most 79 characters.
    ui::StringEntry{199, QT_TRANSLATE_NOOP("Strings", "Orla Vex cannot run on this version of the system."), kContext},
};

} // namespace

void InstallStringTable() { ui::InstallStringTable(kStrings); }

} // namespace resources
