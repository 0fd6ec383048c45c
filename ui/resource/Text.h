#pragma once

#include <string>
#include <string_view>

namespace ui {

// Texts live in buffers of a fixed size that include the terminator, so a
// buffer of n holds at most n - 1 characters; every place that fills such a
// buffer cuts its text here, and nowhere else. Texts are UTF-8 and the
// buffer counts characters, not bytes, so a cut never falls inside a
// character: a lead byte with its continuation bytes is one character, and
// any byte that does not belong to such a sequence counts as one of its own
// and is kept as it is.
std::string FitToBuffer(std::string_view text, int bufferSize);

} // namespace ui
