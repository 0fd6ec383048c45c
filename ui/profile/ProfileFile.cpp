#include "ui/profile/ProfileFile.h"

#include "ui/profile/Descriptor.h"
#include "ui/profile/ProfileDocument.h"
#include "ui/profile/RegularFile.h"
#include "ui/resource/Text.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <utility>

// Plain POSIX calls on purpose: a write must be possible when the window
// system's session has already gone (the program saves its settings then
// too), and the lock and the flush to disk need them anyway.

namespace ui {

namespace {

constexpr int kMaxSymlinkHops = 40;
constexpr const char* kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 6;
// How long a write waits for another process's write to end, and how often
// it looks. A write of ours holds the lock for milliseconds; a lock held for
// seconds is a process that hangs or keeps it on purpose, and a program
// waiting on it forever would have dead menus and ignore its exit requests.
constexpr long kLockWaitMilliseconds = 2000;
constexpr long kLockPollMilliseconds = 20;

std::string ErrorText(int error) { return std::strerror(error); }

std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}


bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// The file a path finally names: symlinks followed (relative targets from
// the link's own directory). A dangling link names the file it would point
// at, which a write then creates.
std::optional<std::string> ResolveLinks(std::string path, int& error)
{
    for (int hop = 0; hop < kMaxSymlinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            error = errno;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : DirectoryOf(path) + "/" + target;
    }
    error = ELOOP;
    return std::nullopt;
}

bool MakeDirectories(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) || (errno = ENOTDIR, false);
    const std::string parent = DirectoryOf(path);
    if (parent != path && !MakeDirectories(parent))
        return false;
    return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

// The advisory lock that every write of a file takes, held while it lives.
// It waits for another holder up to the given time, trying without blocking
// and sleeping in between, so that the wait always ends; held() is then
// false and error() EWOULDBLOCK.
class WriteLock {
public:
    WriteLock(const std::string& lockPath, long waitMilliseconds)
    {
        Descriptor fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (fd.get() < 0) {
            error_ = errno;
            return;
        }
        timespec start {};
        ::clock_gettime(CLOCK_MONOTONIC, &start);
        for (;;) {
            if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
                break;
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK || ElapsedMilliseconds(start) >= waitMilliseconds) {
                error_ = errno;
                return;
            }
            const timespec pause{0, kLockPollMilliseconds * 1000000L};
            ::nanosleep(&pause, nullptr); // a signal cuts it short: the time is looked at again
        }
        fd_ = fd.release();
    }
    ~WriteLock()
    {
        if (fd_ >= 0)
            ::close(fd_); // closing the last descriptor releases the lock
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    bool held() const { return fd_ >= 0; }
    int error() const { return error_; }

private:
    static long ElapsedMilliseconds(const timespec& start)
    {
        timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        return (now.tv_sec - start.tv_sec) * 1000L + (now.tv_nsec - start.tv_nsec) / 1000000L;
    }

    int fd_ = -1;
    int error_ = 0;
};

std::string TemporaryPrefixFor(const std::string& target)
{
    return DirectoryOf(target) + "/." + NameOf(target) + kTemporaryInfix;
}

// Removes the temporary files of interrupted writes of this target. Only to
// be called with the write lock held, when no write is under way.
void RemoveTemporaries(const std::string& target)
{
    const std::string directory = DirectoryOf(target);
    // Built piece by piece: GCC 12 warns, wrongly, of overlapping copies in
    // an optimised "." + std::string&&.
    std::string prefix = ".";
    prefix += NameOf(target);
    prefix += kTemporaryInfix;
    DIR* dir = ::opendir(directory.c_str());
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + kTemporaryRandomLength && name.compare(0, prefix.size(), prefix) == 0)
            stale.push_back(directory + "/" + name);
    }
    ::closedir(dir);
    for (const std::string& path : stale)
        ::unlink(path.c_str());
}

// Creates a new, empty temporary file beside the target.
int CreateTemporary(const std::string& target, std::string& path)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Seeded afresh on every call: this may run from exit(), after static objects have gone.
    std::mt19937 random{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = TemporaryPrefixFor(target);
        for (std::size_t i = 0; i < kTemporaryRandomLength; ++i)
            path.push_back(kLetters[pick(random)]);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

ProfileWriteResult Failure(const std::string& path, const std::string& reason) { return {false, path, reason}; }

// Replaces the target with the given bytes: a temporary file in the same
// directory, written and flushed, then renamed over it, then the directory
// flushed so that the rename itself survives a power cut.
ProfileWriteResult Replace(const std::string& target, const std::string& bytes, const struct stat* old)
{
    std::string temporary;
    Descriptor fd(CreateTemporary(target, temporary));
    if (fd.get() < 0)
        return Failure(target, ErrorText(errno));
    const auto abandon = [&](int error) {
        ::unlink(temporary.c_str());
        return Failure(target, ErrorText(error));
    };
    if (old)
        ::fchmod(fd.get(), old->st_mode & 07777);
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0)
        return abandon(errno);
    if (::close(fd.release()) != 0)
        return abandon(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return abandon(errno);
    Descriptor directory(::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
    return {};
}

// The last parse of each file read, with the bytes it was made from. A read
// whose bytes are the same uses the parse again.
struct CachedParse {
    std::string bytes;
    // Shared with the readings made from it, which keep it when a later read
    // parses the file anew.
    std::shared_ptr<const ProfileDocument> document;
};
std::map<std::string, CachedParse>& Cache()
{
    static auto* cache = new std::map<std::string, CachedParse>; // outlives every exit path
    return *cache;
}

// The files whose refusal has been said on standard error, with the reason
// and the file refused: a start reads dozens of keys, and one line per file
// is enough. Said again for another reason or another file at the path, or
// once the path has been read since.
std::map<std::string, std::string>& RefusalsSaid()
{
    static auto* said = new std::map<std::string, std::string>; // outlives every exit path
    return *said;
}

void SayRefusal(const std::string& path, const RegularFileRead& read)
{
    std::string& said = RefusalsSaid()[path];
    const std::string now = read.refusal + "\n" + read.identity;
    if (said == now)
        return;
    said = now;
    std::fprintf(stderr, "orlavex: settings not read from %s: %s\n", path.c_str(), read.refusal.c_str());
    std::fflush(stderr);
}

std::shared_ptr<const ProfileDocument> Parsed(const std::string& path)
{
    RegularFileRead read = ReadRegularFile(path);
    if (!read.refusal.empty())
        SayRefusal(path, read);
    else
        RefusalsSaid().erase(path);
    if (!read.bytes) {
        Cache().erase(path);
        return nullptr;
    }
    CachedParse& cached = Cache()[path];
    if (!cached.document || cached.bytes != *read.bytes) {
        cached.document = std::make_shared<const ProfileDocument>(*read.bytes);
        cached.bytes = std::move(*read.bytes);
    }
    return cached.document;
}

std::optional<std::string> ValueIn(const ProfileDocument* document, const std::string& section, const std::string& key)
{
    return document ? document->Value(section, key) : std::nullopt;
}

// The integer at the start of a value, by GetPrivateProfileInt's rules.
int IntOf(const std::optional<std::string>& value, int defaultValue)
{
    if (!value)
        return defaultValue;
    const char* text = value->c_str();
    const char* digits = text + ((*text == '-' || *text == '+') ? 1 : 0);
    if (!std::isdigit(static_cast<unsigned char>(*digits)))
        return defaultValue;
    errno = 0;
    const long long number = std::strtoll(text, nullptr, 10); // saturates at the long long range
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

std::string StringOf(const std::optional<std::string>& value, const std::string& defaultValue, int bufferSize)
{
    return FitToBuffer(value ? *value : defaultValue, bufferSize);
}

} // namespace

std::string SettingsDirectory()
{
    std::string base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        base = config;
    else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = ::getpwuid(::getuid());
            home = user ? user->pw_dir : "/";
        }
        base = std::string(home) + "/.config";
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return (base == "/" ? std::string() : base) + "/orlavex";
}

std::string ProfilePath(const std::string& fileName)
{
    if (fileName.find('/') != std::string::npos)
        return fileName;
    return SettingsDirectory() + "/" + fileName;
}

std::string ProfileLockPath(const std::string& fileName) { return ProfilePath(fileName) + ".lock"; }

std::string ProfileTemporaryPrefix(const std::string& fileName)
{
    int error = 0;
    const auto target = ResolveLinks(ProfilePath(fileName), error);
    return TemporaryPrefixFor(target.value_or(ProfilePath(fileName)));
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName)
{
    return ProfileReading(fileName).GetInt(section, key, defaultValue);
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int bufferSize,
                                    const std::string& fileName)
{
    return ProfileReading(fileName).GetString(section, key, defaultValue, bufferSize);
}

ProfileReading::ProfileReading(const std::string& fileName) : document_(Parsed(ProfilePath(fileName))) {}

int ProfileReading::GetInt(const std::string& section, const std::string& key, int defaultValue) const
{
    return IntOf(ValueIn(document_.get(), section, key), defaultValue);
}

std::string ProfileReading::GetString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue, int bufferSize) const
{
    return StringOf(ValueIn(document_.get(), section, key), defaultValue, bufferSize);
}

namespace {

// One change of a file under its lock: the edit works on the parsed file and
// says whether it refused part of its work; a file that comes out unchanged
// is not written, and a missing file is made only when asked.
using ProfileEdit = std::function<ProfileWriteResult(ProfileDocument&, const std::string& path)>;

ProfileWriteResult EditProfileFile(const std::string& fileName, bool makeMissingFile, const ProfileEdit& edit)
{
    const std::string path = ProfilePath(fileName);
    if (!MakeDirectories(DirectoryOf(path)))
        return Failure(path, ErrorText(errno));
    const WriteLock lock(ProfileLockPath(fileName), kLockWaitMilliseconds);
    if (!lock.held() && lock.error() == EWOULDBLOCK)
        return Failure(path, "locked by another process");
    if (!lock.held())
        return Failure(path, "cannot lock " + ProfileLockPath(fileName) + ": " + ErrorText(lock.error()));

    int error = 0;
    const auto target = ResolveLinks(path, error);
    if (!target)
        return Failure(path, ErrorText(error));
    RemoveTemporaries(*target);

    struct stat old {};
    const bool exists = ::stat(target->c_str(), &old) == 0;
    RegularFileRead read = ReadRegularFile(*target);
    // A file that could not be read is never replaced: what it holds would be lost.
    if (!read.refusal.empty())
        return Failure(path, read.refusal);
    if (!read.bytes && read.error != ENOENT)
        return Failure(path, ErrorText(read.error));
    const bool hadFile = read.bytes.has_value();
    const std::string before = hadFile ? std::move(*read.bytes) : std::string();

    auto document = std::make_unique<ProfileDocument>(before);
    const ProfileWriteResult refused = edit(*document, path);
    std::string after = document->Text();
    if ((hadFile || !makeMissingFile) && after == before)
        return refused;
    // Nor is a file written that the next read would refuse.
    if (after.size() > kProfileSizeCap)
        return Failure(path, std::string("would grow ") + kTooLarge);

    ProfileWriteResult result = Replace(*target, after, exists ? &old : nullptr);
    if (!result.ok) {
        result.path = path;
        return result;
    }
    Cache()[path] = CachedParse{std::move(after), std::move(document)};
    return refused;
}

} // namespace

ProfileWriteResult WritePrivateProfileStrings(std::span<const ProfileEntry> entries, const std::string& fileName)
{
    return EditProfileFile(fileName, true, [entries](ProfileDocument& document, const std::string& path) {
        ProfileWriteResult refused;
        for (const ProfileEntry& entry : entries)
            if (!document.Set(entry.section, entry.key, entry.value) && refused.ok)
                refused = Failure(path, "[" + entry.section + "] " + entry.key + ": a line break cannot be written");
        return refused;
    });
}

ProfileWriteResult RemovePrivateProfileKeys(std::span<const ProfileKey> keys, const std::string& fileName)
{
    return EditProfileFile(fileName, false, [keys](ProfileDocument& document, const std::string&) {
        for (const ProfileKey& key : keys)
            document.Remove(key.section, key.key);
        return ProfileWriteResult{};
    });
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName)
{
    const ProfileEntry entry{section, key, value};
    return WritePrivateProfileStrings(std::span(&entry, 1), fileName).ok;
}

void RemoveStaleProfileTemporaries(const std::string& fileName)
{
    const WriteLock lock(ProfileLockPath(fileName), 0);
    if (!lock.held())
        return;
    int error = 0;
    if (const auto target = ResolveLinks(ProfilePath(fileName), error))
        RemoveTemporaries(*target);
}

} // namespace ui
