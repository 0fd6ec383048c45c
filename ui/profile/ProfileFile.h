#pragma once

// Room ui/profile: profile documents (the parse that keeps every byte),
// profile files (locked, atomic writes) and the system profile. It may
// include its own headers, ui/resource, Qt and POSIX.

#include "ui/profile/RegularFile.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ui {

// Profile (INI) files. An unqualified file name lives in the settings
// directory; reads match section and key names without regard to letter case
// and trim blanks; LF, CR LF and a lone CR all end a line, and a UTF-8
// byte-order mark is not part of the first line (ui/ProfileDocument.h has the
// rules in full).
//
// Reads: a file is parsed once and its parse kept, so the many reads of a
// start-up cost one parse; every read still looks at the file's bytes, so a
// file changed by anyone is never answered from an old parse.
//
// Writes: every write takes an advisory lock (flock on "<name>.lock" beside
// the file's name, in the settings directory for an unqualified name), reads
// the file afresh, parses it once, applies its edits in order and replaces
// the file atomically (a temporary file in the target's directory, flushed to
// disk, then renamed over it). Two processes' writes therefore follow each
// other whole, and a crash or kill at any moment leaves the old file or the
// new one, never a mix. A symlinked file keeps its link: the link's target is
// replaced. The file's permissions, line-end style, byte-order mark and every
// line the edits do not own are kept. Nothing is written when the edits leave
// the file as it was.

// Only regular files are read (a symlink to one is fine), without ever
// blocking in the open, and only up to kProfileSizeCap bytes. A FIFO, a
// device or a larger file reads as if every key were missing: every read
// gives its default, and one line on standard error names the file and why
// ("orlavex: settings not read from <path>: not a regular file"). A write
// refuses to replace such a file, and refuses to make a file larger than
// the cap, so that nothing the file holds is lost to a save.
//
// A write waits about two seconds for another process's lock; when the lock
// is still held, it fails with "locked by another process" and the file is
// left as it was.

// $XDG_CONFIG_HOME/orlavex, or ~/.config/orlavex.
std::string SettingsDirectory();

// The full path of a profile file name (unqualified names go to the settings directory).
std::string ProfilePath(const std::string& fileName);

// The integer at the start of the value (optional sign, then digits), held to
// the range of int; the default when the key is missing or its value does not
// start with a number.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName);

// The value, or the default when the key is missing, cut to bufferSize - 1
// characters. A cut value may end in a blank; written back, it is quoted
// (see below), so it reads the same again.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int bufferSize,
                                    const std::string& fileName);

class ProfileDocument;

// One reading of a file for a set of keys that belong together (the main
// window's settings at its start): the file is read and parsed once, when
// the reading is made, and every key is answered from that moment's file by
// the rules of the two reads above.
class ProfileReading {
public:
    explicit ProfileReading(const std::string& fileName);
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    std::string GetString(const std::string& section, const std::string& key, const std::string& defaultValue,
                          int bufferSize) const;

private:
    std::shared_ptr<const ProfileDocument> document_; // null when the file was not read
};

// One key to set.
struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
};

// The outcome of a write: on failure, the file that could not be written and
// why, in words ("Permission denied", "Is a directory", ...).
struct ProfileWriteResult {
    bool ok = true;
    std::string path;
    std::string reason;
    explicit operator bool() const { return ok; }
};

// Sets every entry, in order, as one write: one lock, one parse, one atomic
// replacement. The file then holds exactly what the same entries written one
// by one with WritePrivateProfileString would have left. Every value written
// reads back exactly (a value with blanks at its ends or in quotes of its
// own is written in double quotes). An entry with a line break in its
// section, key or value is refused: it is left out, the others are written,
// and the result is a failure that names it. On any other failure the old
// file is left as it was.
ProfileWriteResult WritePrivateProfileStrings(std::span<const ProfileEntry> entries, const std::string& fileName);

// One key to remove.
struct ProfileKey {
    std::string section;
    std::string key;
};

// Removes every line of each key (in every section of its name) as one
// write, with the same lock and atomic replacement as a write. A file that
// holds none of them is left untouched, and a missing file stays missing.
ProfileWriteResult RemovePrivateProfileKeys(std::span<const ProfileKey> keys, const std::string& fileName);

// Sets one key, creating the file, section or key when missing (a batch of
// one). False when the file could not be written or the entry was refused;
// the old file is then left as it was.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName);

// Removes the temporary files that writes interrupted by a crash or a kill
// left beside the file. Takes the write lock without waiting: when another
// process is writing just then, its temporary file is not stale and nothing
// is removed. For the program's start.
void RemoveStaleProfileTemporaries(const std::string& fileName);

// The names of a file's lock file and of its temporary files (the latter
// begin with this prefix and end in six random characters), for tests.
std::string ProfileLockPath(const std::string& fileName);
std::string ProfileTemporaryPrefix(const std::string& fileName);

} // namespace ui
