// A stand-in for the program's settings writes, run as its own process by
// the settings process tests so that it can be killed at any moment, or run
// beside another copy of itself.
//
//   settings-writer loop          prints "ready", then writes exit sets A and B in turn until killed
//   settings-writer exit A|B      waits for a line on standard input, then writes exit set A or B once
//   settings-writer colours       waits for a line, then writes the Colors dialog's keys once
#include "app/SettingsFile.h"
#include "tests/app/processes/ExitSets.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string file = "OVEX.INI";
    if (mode == "loop") {
        std::printf("ready\n");
        std::fflush(stdout);
        for (long i = 0;; ++i)
            app::WriteExitSettings(file, settings_test::ExitSet(i % 2 == 0 ? 'A' : 'B'));
    }
    std::string go;
    std::getline(std::cin, go);
    if (mode == "exit" && argc > 2)
        return app::WriteExitSettings(file, settings_test::ExitSet(argv[2][0])) ? 0 : 1;
    if (mode == "colours")
        return app::WriteColourSettings(file, map::MapLook{.DayColor = 11, .NightMask = 22, .CityBackground = true}) ? 0 : 1;
    return 2;
}
