#pragma once

namespace resources {

// Makes the main window's menu "OPTIONS" and the accelerators "ACCELERATORS_1" known.
void InstallMenusAndAccelerators();

} // namespace resources
