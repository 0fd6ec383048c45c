/*
 * Reads a file whole or not at all, and sorts failures into two kinds that callers tell apart. An
 * errno leaves the refusal empty; a refusal leaves the error 0 and carries the file's identity.
 * Bytes are set only on success, so an empty file still differs from a missing one.
 */
#include "ui/profile/RegularFile.h"

#include "ui/profile/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace ui {

namespace {

constexpr const char* kNotRegular = "not a regular file";

RegularFileRead ReadError(int error) { return {std::nullopt, error, {}, {}}; }

RegularFileRead Refused(const char* refusal, const struct stat& info)
{
    return {std::nullopt, 0, refusal, std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino)};
}

} // namespace

RegularFileRead ReadRegularFile(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return ReadError(errno);
    // A directory counts as an error, not a refusal, so reading settings from one prints nothing.
    if (S_ISDIR(info.st_mode))
        return ReadError(EISDIR);
    if (!S_ISREG(info.st_mode))
        return Refused(kNotRegular, info);
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return ReadError(errno);
    // The path may name another file since the first look; from here info describes the opened
    // one.
    if (::fstat(fd.get(), &info) != 0)
        return ReadError(errno);
    if (S_ISDIR(info.st_mode))
        return ReadError(EISDIR);
    if (!S_ISREG(info.st_mode))
        return Refused(kNotRegular, info);
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > kProfileSizeCap)
        return Refused(kTooLarge, info);
    std::string bytes;
    // Only a hint: the loop reads to end of file, whatever size was reported.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ReadError(errno);
        }
        if (got == 0)
            break;
        // A file that grows while it is read is held to the cap all the same.
        if (bytes.size() + static_cast<std::size_t>(got) > kProfileSizeCap)
            return Refused(kTooLarge, info);
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return {std::move(bytes), 0, {}, {}};
}

} // namespace ui
