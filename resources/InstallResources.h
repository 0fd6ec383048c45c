#pragma once

namespace resources {

// Installs the program's string table, menus, accelerators and dialog
// templates into the framework. Called once before the first window.
void InstallResources();

} // namespace resources
