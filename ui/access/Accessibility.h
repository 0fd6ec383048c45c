#pragma once

// Room ui/access: what assistive technology reads of windows and regions.
// It may include its own headers, ui/window and the rooms below it, and Qt.

#include "ui/access/AccessibleRole.h"

#include <string>

namespace ui {

class TWindow;

// What assistive technology (a screen reader, a braille display) reads of a
// window: its role, its name and its description. Qt carries them to the
// desktop's accessibility interface (AT-SPI on Linux); nothing on the screen
// changes.
//
// Publishing the texts a window already has tells nobody. A changed name is
// announced to listeners once (a name-changed event), a changed description
// once (a description-changed event), so a window may publish on every
// paint and listeners hear only what changed. A window without a native
// window (before Create, after Destroy) publishes nothing.
void PublishAccessible(TWindow& window, AccessibleRole role, const std::string& name,
                       const std::string& description);

// Leaves a window out of the accessible tree: its parent lists no object
// for it. For windows that only decorate and carry nothing to read.
void HideFromAccessibility(TWindow& window);

// Makes every native window's accessible object one of ours, so that windows
// can publish texts and carry regions. Done by whoever makes the application
// object (the platform, a test's main), before the first native window is
// made; installing again does nothing more.
void InstallAccessibility();

} // namespace ui
