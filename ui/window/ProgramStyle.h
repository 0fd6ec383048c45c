#pragma once

class QStyle;

namespace ui {

// The program's style: the style the toolkit chose for the desktop, looking
// and behaving the same, except that the menu bar's extension button gets its
// icon without the toolkit's image-format plugins. Left to the style, making
// a menu bar reads that icon with the format detected from its contents,
// which loads every installed image plugin (and the image libraries behind
// them) only to ask each whether it reads PNG; the same PNG images are read
// here as PNG.
//
// The icon is given this way only over the style whose icon it is known to
// be; over any other style, everything is the style's own.
QStyle* NewProgramStyle();

// Makes the program's style the application's, once the application object
// exists and before the first window; nothing when the toolkit's style cannot
// be made a second time.
void InstallProgramStyle();

} // namespace ui
