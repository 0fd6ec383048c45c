#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ui {

// The most a settings file may hold to be read at all.
inline constexpr std::size_t kProfileSizeCap = 16u * 1024u * 1024u;

// The whole file, or why it was not read: an errno (ENOENT for a missing
// file), or for a file that is there but no profile to read, a reason in
// words ("not a regular file", "larger than 16 MiB") and which file it was.
struct RegularFileRead {
    std::optional<std::string> bytes;
    int error = 0;
    std::string refusal;
    std::string identity; // of the file refused: device and inode
};

// Reads a regular file of at most kProfileSizeCap bytes (through any links)
// without ever blocking: a FIFO would block until someone wrote to it, and a
// device such as /dev/zero never ends. The type is looked at before the
// open, so that no device is even opened, and again on the descriptor
// opened without blocking, which is what counts.
RegularFileRead ReadRegularFile(const std::string& path);

// The reason a file larger than the cap is refused.
inline constexpr const char* kTooLarge = "larger than 16 MiB";

} // namespace ui
