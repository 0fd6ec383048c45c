#pragma once

#include <string>

namespace fuzz {

// Sets up what every harness runs in, once per process: the window system on
// Qt's offscreen platform (drawing text needs fonts), the program's string
// table and resources, and a private settings directory that is removed at
// exit, so no run reads or writes anybody's real settings.
void StartFuzzSession();

// Ends the session now, before the process's own teardown begins: a replay
// that returns from main ends it here, since at exit the toolkit's libraries
// may already have let go of what the session still holds (fonts drawn
// with). A fuzzer's exit() still ends it at exit.
void EndFuzzSession();

// The private settings directory of this process.
const std::string& FuzzSettingsDirectory();

// Writes bytes to a file of the settings directory, replacing it.
void WriteSettingsFile(const std::string& name, const std::string& bytes);

// Reads a file of the settings directory whole; empty when it is missing.
std::string ReadSettingsFile(const std::string& name);

// Ends the run with a message when a property that must hold does not; the
// fuzzer records the input as a finding.
void Check(bool holds, const char* what);

} // namespace fuzz
