#pragma once

namespace ui {

// Gives what the process has freed back to the system a moment from now,
// once the burst of work that freed it is over. The C library keeps freed
// memory for later allocations, in the main heap and in an arena for each
// thread that allocated (the fonts' reading, the base map's painters), and
// gives back only what lies at the top of a heap; a window's first picture
// on the screen ends such a burst, after which little of it is needed again.
void GiveBackFreedMemorySoon();

} // namespace ui
