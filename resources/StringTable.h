#pragma once

namespace resources {

// Puts the program's texts into the framework's string table.
void InstallStringTable();

} // namespace resources
