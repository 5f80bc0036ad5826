/*
 * Reads, writes, locks and replaces regular files through POSIX calls, turning errno into
 * exceptions. File owns one descriptor, and the rest builds on it. A Replacement fills a part file
 * beside the target, and Commit syncs, closes and renames it over the target, which keeps its old
 * content until then; a failure before the rename ends in Abandon. The part file's path is also
 * kept in one static buffer for the signal handler, so it serves one replacement at a time.
 * LockedFile opens again until its lock and the path belong to the same file.
 */
#include "store/PosixFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include "store/Errors.h"
#include "store/UserText.h"
#include "store/Utf8.h"

namespace posixfile {

namespace {

// Runs one system call through the fault hook, retrying when a signal
// interrupts it.
template <typename Call>
auto Hooked(Call call) -> decltype(call())
{
    // An injected error looks like a real one, -1 with errno set, and the call itself is not made.
    // It is asked for once, not for each retry.
    if (const int error = NextCallFailure()) {
        errno = error;
        return -1;
    }
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

EntryKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISFIFO(mode))
        return EntryKind::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return EntryKind::Device;
    if (S_ISSOCK(mode))
        return EntryKind::Socket;
    return EntryKind::Other;
}

[[noreturn]] void ThrowNotAFile(const std::string &path, mode_t mode)
{
    throw NotAFileError(UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1 is %2"),
                                    {ShownFileName(BaseNameOf(path)), KindText(KindOfMode(mode))}));
}

// The errno of a failed sync of the folder, or 0. A folder that cannot be
// opened, or a file system that cannot sync folders, gives 0: nothing to do.
int SyncDirectory(const std::string &directory)
{
    const int fd = Hooked([&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        return 0;
    int error = 0;
    if (Hooked([&] { return ::fsync(fd); }) != 0 && errno != EINVAL && errno != ENOTSUP)
        error = errno;
    ::close(fd);
    return error;
}

constexpr const char *kPartSuffix = ".part";

bool EndsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The process id in "base.PID.HEX.part", or 0 when the name is not of that form.
pid_t PartFileProcess(const std::string &name, const std::string &base)
{
    // Takes apart the name CreatePartFile makes, so the two must change together. With base
    // "list", "list.4321.0a1b2c3d.part" leaves "4321.0a1b2c3d": the dot is at 4, 13 - 4 - 1 = 8
    // digits follow it, and the process is 4321.
    const std::string start = base + ".";
    if (name.rfind(start, 0) != 0 || !EndsWith(name, kPartSuffix))
        return 0;
    const std::string middle = name.substr(start.size(), name.size() - start.size() - std::strlen(kPartSuffix));
    const auto dot = middle.find('.');
    // At most nine digits before the dot, so the number fits pid_t and stol cannot overflow.
    if (dot == std::string::npos || dot == 0 || dot > 9 || middle.size() - dot - 1 != 8)
        return 0;
    if (!std::all_of(middle.begin(), middle.begin() + static_cast<long>(dot), ::isdigit) ||
        !std::all_of(middle.begin() + static_cast<long>(dot) + 1, middle.end(), ::isxdigit))
        return 0;
    return static_cast<pid_t>(std::stol(middle.substr(0, dot)));
}

}  // namespace

// Part files of `path` whose writer is gone: the fixed name of older runs, or
// one named after a process that no longer runs (or after this one, which
// writes one file at a time). Best effort: what cannot be removed stays.
void RemoveStalePartFiles(const std::string &path)
{
    const std::string directory = DirectoryOf(path);
    const std::string base = BaseNameOf(path);
    std::vector<DirectoryEntry> entries;
    try {
        entries = ListDirectory(directory);
    } catch (const InOutError &) {
        return;
    }
    for (const DirectoryEntry &entry : entries) {
        if (entry.kind != EntryKind::File)
            continue;
        const pid_t writer = PartFileProcess(entry.name, base);
        // Signal 0 sends nothing and just tests for the process. ESRCH proves it gone; EPERM means
        // it runs under another user, so its part file is kept.
        const bool ended = writer > 0 && (writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH));
        if (entry.name == base + kPartSuffix || ended)
            Remove(directory + "/" + entry.name);
    }
}

namespace {

// A new part file beside `path`, under a name no other writer uses.
File CreatePartFile(const std::string &path, std::string &partPath, mode_t mode)
{
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0;; ++attempt) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
        const std::string candidate = path + "." + std::to_string(::getpid()) + "." + tag + kPartSuffix;
        try {
            // O_EXCL gives EEXIST when the name is taken, even by a link, so an existing file is
            // never opened here.
            File file = File::Open(candidate, O_WRONLY | O_CREAT | O_EXCL, mode);
            partPath = candidate;
            return file;
        } catch (const InOutError &error) {
            if (error.code() == IoCodeFromErrno(EEXIST)) {
                if (attempt < 10)
                    continue;
                throw;
            }
            // Created, then found wanting: the name was free, so the file is ours.
            Remove(candidate);
            throw;
        }
    }
}

}  // namespace

File File::Open(const std::string &path, int flags, mode_t mode)
{
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever.
    const int fd = Hooked([&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode); });
    if (fd < 0) {
        const int error = errno;
        struct stat info {};
        // A folder opened for writing gives EISDIR, a socket or a FIFO without a reader ENXIO;
        // stat then tells the kind for the message.
        if ((error == EISDIR || error == ENXIO) && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            ThrowNotAFile(path, info.st_mode);
        errno = error;
        ThrowIoErrorFromErrno();
    }
    // From here the File owns the descriptor, so a throw below closes it.
    File file(fd);
    struct stat info {};
    if (Hooked([&] { return ::fstat(fd, &info); }) != 0)
        ThrowIoErrorFromErrno();
    // Asked of the open descriptor, so it holds for the file really opened, whatever the path
    // names by now. A folder opened for reading is refused here.
    if (!S_ISREG(info.st_mode))
        ThrowNotAFile(path, info.st_mode);
    return file;
}

File::File(File &&other) noexcept : fd_(other.fd_)
{
    // Without this both destructors would close the same number, which may have been given to
    // another file in between.
    other.fd_ = -1;
}

File::~File()
{
    if (fd_ >= 0)
        ::close(fd_);
}

off_t File::Size()
{
    struct stat info {};
    if (Hooked([&] { return ::fstat(fd_, &info); }) != 0)
        ThrowIoErrorFromErrno();
    return info.st_size;
}

// Goes on after short reads, so a result below size means the end of the file was reached.
std::size_t File::ReadAt(off_t offset, void *buffer, std::size_t size)
{
    auto *bytes = static_cast<unsigned char *>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = Hooked([&] {
            return ::pread(fd_, bytes + done, size - done, offset + static_cast<off_t>(done));
        });
        if (got < 0)
            ThrowIoErrorFromErrno();
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// Returns at most limit bytes. For a file of 100 bytes the buffer is 101: the read gives 100, the
// buffer is not full, and the loop ends. If the file has grown meanwhile, the buffer fills and
// doubles, up to the limit.
std::vector<unsigned char> File::ReadAll(std::size_t limit)
{
    // One byte more than the size, so that the end shows in the first pass.
    std::vector<unsigned char> data(std::min(static_cast<std::size_t>(Size()) + 1, limit));
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            if (used == limit)
                break;
            data.resize(std::min(data.size() * 2, limit));
        }
        const std::size_t got = ReadAt(static_cast<off_t>(used), data.data() + used, data.size() - used);
        used += got;
        if (used < data.size())
            break;
    }
    data.resize(used);
    return data;
}

void File::WriteAt(off_t offset, const void *buffer, std::size_t size)
{
    const auto *bytes = static_cast<const unsigned char *>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = Hooked([&] {
            return ::pwrite(fd_, bytes + done, WriteSizeAllowed(size - done), offset + static_cast<off_t>(done));
        });
        if (put < 0)
            ThrowIoErrorFromErrno();
        // No progress and no errno: reported as a full disk, since trying again could go on for
        // ever.
        if (put == 0)
            throw InOutError(kDiskFull);
        done += static_cast<std::size_t>(put);
    }
}

void File::Truncate(off_t size)
{
    if (Hooked([&] { return ::ftruncate(fd_, size); }) != 0)
        ThrowIoErrorFromErrno();
}

void File::Sync()
{
    if (Hooked([&] {
            NoteSync();
            return ::fsync(fd_);
        }) != 0)
        ThrowIoErrorFromErrno();
}

void File::Close()
{
    // The descriptor is released even when the call is made to fail; close
    // is never retried, the descriptor is gone after the first attempt.
    const int injected = NextCallFailure();
    int result = ::close(fd_);
    // Cleared before the throw below, so that the destructor does not close the number again.
    fd_ = -1;
    if (injected) {
        errno = injected;
        result = -1;
    }
    if (result != 0)
        ThrowIoErrorFromErrno();
}

// Follows links, so one that leads nowhere does not exist. Errors that leave the question open are
// thrown.
bool Exists(const std::string &path)
{
    struct stat info {};
    if (Hooked([&] { return ::stat(path.c_str(), &info); }) == 0)
        return true;
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    ThrowIoErrorFromErrno();
}

// Looks at the name itself: a link to nothing is taken here, though Exists answers false for it.
bool NameTaken(const std::string &path)
{
    struct stat info {};
    if (Hooked([&] { return ::lstat(path.c_str(), &info); }) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    ThrowIoErrorFromErrno();
}

// Tries the deepest folder first and goes up only on ENOENT. For "a/b/c" with just "a" there, the
// first mkdir fails, the recursion makes "a/b", and the second mkdir makes "a/b/c".
void CreateFolders(const std::string &path)
{
    if (path.empty() || path == "/" || path == ".")
        return;
    if (Hooked([&] { return ::mkdir(path.c_str(), 0777); }) == 0 || errno == EEXIST)
        return;
    if (errno != ENOENT)
        ThrowIoErrorFromErrno();
    CreateFolders(DirectoryOf(path));
    if (Hooked([&] { return ::mkdir(path.c_str(), 0777); }) != 0 && errno != EEXIST)
        ThrowIoErrorFromErrno();
}

void Rename(const std::string &from, const std::string &to)
{
    if (Hooked([&] { return ::rename(from.c_str(), to.c_str()); }) != 0)
        ThrowIoErrorFromErrno();
}

// Answers false on failure, for a missing file too, instead of throwing, so that clean-up and
// destructors can call it.
bool Remove(const std::string &path)
{
    return Hooked([&] { return ::unlink(path.c_str()); }) == 0;
}

std::vector<DirectoryEntry> ListDirectory(const std::string &directory)
{
    const int fd = Hooked([&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        ThrowIoErrorFromErrno();
    // On success dir owns fd and closedir closes it; on failure it has to be closed here.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        errno = error;
        ThrowIoErrorFromErrno();
    }
    std::vector<DirectoryEntry> entries;
    for (;;) {
        // readdir returns null both at the end and on an error; only errno, set to 0 before, tells
        // them apart.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        EntryKind kind = EntryKind::Other;
        switch (entry->d_type) {
        case DT_REG: kind = EntryKind::File; break;
        case DT_DIR: kind = EntryKind::Folder; break;
        case DT_FIFO: kind = EntryKind::NamedPipe; break;
        case DT_CHR:
        case DT_BLK: kind = EntryKind::Device; break;
        case DT_SOCK: kind = EntryKind::Socket; break;
        default: {  // a link, or a file system that does not say
            struct stat info {};
            // Takes the kind of what a link leads to. When that fails, a link becomes
            // LinkToNothing and anything else stays Other.
            if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0)
                kind = KindOfMode(info.st_mode);
            else if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
                kind = EntryKind::LinkToNothing;
        }
        }
        entries.push_back({name, kind});
        errno = 0;
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        errno = readError;
        ThrowIoErrorFromErrno();
    }
    return entries;
}

std::string KindText(EntryKind kind)
{
    switch (kind) {
    case EntryKind::File: return {};
    case EntryKind::Folder: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "a folder, not a file"));
    case EntryKind::NamedPipe: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "a named pipe, not a file"));
    case EntryKind::Device: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "a device, not a file"));
    case EntryKind::Socket: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "a socket, not a file"));
    case EntryKind::LinkToNothing: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "a link to nothing"));
    case EntryKind::Other: break;
    }
    return UserText(QT_TRANSLATE_NOOP("CoreMessages", "not a regular file"));
}

std::vector<unsigned char> ReadWholeFile(const std::string &path, std::size_t limit)
{
    File file = File::Open(path, O_RDONLY);
    std::vector<unsigned char> data = file.ReadAll(limit);
    // Closed by hand so that an error is thrown; the destructor would drop it.
    file.Close();
    return data;
}

namespace {

// The part file being written, for the signal handler: a fixed buffer, as a
// handler may not allocate.
char partFileOnSignal[PATH_MAX];
volatile sig_atomic_t partFileSet = 0;

void NotePartFile(const std::string &path)
{
    // Cleared while the buffer changes, or a signal in the middle could remove a file under a
    // half-copied name.
    partFileSet = 0;
    if (path.size() >= sizeof partFileOnSignal)
        return;
    std::memcpy(partFileOnSignal, path.c_str(), path.size() + 1);
    partFileSet = 1;
}

extern "C" void RemovePartFileAndEnd(int signal)
{
    // Uses just calls allowed in a signal handler. With the default action back, the raised signal
    // ends the process as if never caught, so its parent sees the true cause.
    if (partFileSet)
        ::unlink(partFileOnSignal);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

[[noreturn]] void ThrowErrno(int error)
{
    errno = error;
    ThrowIoErrorFromErrno();
}

}  // namespace

// Finds the file a replacement must be written to so that a link stays a link: the first name in
// the chain that is no link, or that does not exist yet.
std::string FollowLinks(const std::string &path)
{
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (Hooked([&] { return ::lstat(current.c_str(), &info); }) != 0) {
            if (errno == ENOENT)
                return current;
            ThrowIoErrorFromErrno();
        }
        if (!S_ISLNK(info.st_mode))
            return current;
        std::vector<char> target(PATH_MAX);
        const ssize_t length = Hooked([&] { return ::readlink(current.c_str(), target.data(), target.size()); });
        if (length < 0)
            ThrowIoErrorFromErrno();
        // readlink does not say when it cuts the target, so a full buffer is taken as cut.
        if (static_cast<std::size_t>(length) >= target.size())
            ThrowErrno(ENAMETOOLONG);
        const std::string to(target.data(), static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: "/x/a/list" leading to "../b/list"
        // becomes "/x/a/../b/list".
        current = !to.empty() && to.front() == '/' ? to : DirectoryOf(current) + "/" + to;
    }
    ThrowErrno(ELOOP);
}

// Leaves the target's content alone: checks it, clears stale part files and opens a new one with
// its mode. The part file lies in the target's folder because rename works only within one file
// system.
Replacement::Replacement(const std::string &path) : path_(path), target_(FollowLinks(path))
{
    struct stat old {};
    const bool exists = Hooked([&] { return ::stat(target_.c_str(), &old); }) == 0;
    if (!exists && errno != ENOENT)
        ThrowIoErrorFromErrno();
    if (exists && !S_ISREG(old.st_mode))
        ThrowNotAFile(path_, old.st_mode);
    RemoveStalePartFiles(target_);
    // Drops the type bits: 0100644 & 07777 gives 0644. A new file gets 0666 less the umask.
    const mode_t mode = exists ? (old.st_mode & 07777) : 0666;
    file_.emplace(CreatePartFile(target_, partPath_, mode));
    NotePartFile(partPath_);
    if (!exists)
        return;
    try {
        // The owner only where the user may give it; the mode exactly, past the umask.
        const int fd = file_->descriptor();
        // A failure is accepted. It comes before fchmod because a change of owner can clear the
        // set-user-ID and set-group-ID bits.
        Hooked([&] { return ::fchown(fd, old.st_uid, old.st_gid); });
        if (Hooked([&] { return ::fchmod(fd, mode); }) != 0)
            ThrowIoErrorFromErrno();
    } catch (...) {
        // The destructor does not run when the constructor throws, so the part file is removed
        // here.
        Abandon();
        throw;
    }
}

Replacement::~Replacement()
{
    Abandon();
}

// May be called more than once: an empty partPath_ means nothing is left to remove, after an
// earlier Abandon or a finished rename.
void Replacement::Abandon()
{
    file_.reset();
    if (partPath_.empty())
        return;
    partFileSet = 0;
    Remove(partPath_);
    partPath_.clear();
}

void Replacement::Write(const void *data, std::size_t size)
{
    // file_ is gone after a failed Write and after Commit, whatever its outcome, so one object
    // serves one replacement.
    if (!file_)
        throw InOutError(kInvalidFilename);
    try {
        file_->WriteAt(written_, data, size);
    } catch (...) {
        Abandon();
        throw;
    }
    written_ += static_cast<off_t>(size);
}

bool Replacement::Commit(bool createOnly)
{
    if (!file_)
        throw InOutError(kInvalidFilename);
    try {
        // Must come before the rename: otherwise a crash could leave the target's name on content
        // that never reached the disk.
        file_->Sync();
        file_->Close();
        file_.reset();
        bool renamed = false;
        if (createOnly) {
            // RENAME_NOREPLACE tests the name and renames in one step. The three errors let
            // through below are taken to mean that it is not supported, and the plain rename is
            // used.
            if (Hooked([&] {
                    return ::renameat2(AT_FDCWD, partPath_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE);
                }) == 0)
                renamed = true;
            else if (errno == EEXIST) {
                Abandon();
                return false;
            } else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
                ThrowIoErrorFromErrno();
            }
        }
        if (!renamed)
            Rename(partPath_, target_);
    } catch (...) {
        Abandon();
        throw;
    }
    partFileSet = 0;
    partPath_.clear();
    // A throw from here does not mean the old file is still there: the new one has its place, and
    // only the folder's sync failed.
    if (const int error = SyncDirectory(DirectoryOf(target_))) {
        const int code = IoCodeFromErrno(error);
        throw InOutError(code,
                         UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                       "%1: the new %2 is in place, but may not be safe on disk yet"),
                                     {IoErrorMessage(code), ShownFileName(BaseNameOf(path_))}));
    }
    return true;
}

void ReplaceWholeFile(const std::string &path, const std::vector<unsigned char> &data)
{
    Replacement replacement(path);
    replacement.Write(data.data(), data.size());
    replacement.Commit();
}

void ReplaceWholeFileWith(const std::string &path, const std::function<void(const ByteSink &)> &produce)
{
    Replacement replacement(path);
    // If produce throws, the destructor removes the part file and the target stays as it was. The
    // sink refers to a local object, so it must not be kept after produce returns.
    produce([&replacement](const void *bytes, std::size_t size) { replacement.Write(bytes, size); });
    replacement.Commit();
}

bool CreateWholeFile(const std::string &path, const std::vector<unsigned char> &data)
{
    Replacement replacement(path);
    replacement.Write(data.data(), data.size());
    return replacement.Commit(/*createOnly=*/true);
}

void RemovePartFilesOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        struct sigaction old {};
        // An ignored signal stays ignored, as under nohup, where catching SIGHUP would end a run
        // meant to go on.
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = RemovePartFileAndEnd;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

namespace {

// Errors of a file system that keeps no locks (or not for this kind of open).
bool NoLocksHere(int error)
{
    return error == ENOLCK || error == ENOTSUP || error == ENOSYS || error == EINVAL || error == EBADF;
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes an exclusive flock, which belongs to the open file and ends when the returned File is
// closed. Where the file system keeps no locks, the file is returned without one.
File OpenLocked(const std::string &path, int flags)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(LockWaitMilliseconds());
    bool waiting = false;
    // Short at first: most steps hold the lock for a record's write.
    auto pause = std::chrono::microseconds(500);
    for (;;) {
        File file = File::Open(path, flags);
        const int fd = file.descriptor();
        if (Hooked([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
            if (errno != EWOULDBLOCK) {
                if (NoLocksHere(errno))
                    return file;
                ThrowIoErrorFromErrno();
            }
            // Tested after an attempt, so one is made even with a wait of 0.
            if (Clock::now() >= deadline)
                throw BusyError(ShownFileName(BaseNameOf(path)));
            if (!waiting) {
                waiting = true;
                LockWaitBegins();
            }
            std::this_thread::sleep_for(pause);
            // Pauses run 0.5, 1, 2, 4, 8 and 16 milliseconds, then stay at 20.
            pause = std::min(pause * 2, std::chrono::microseconds(20000));
            continue;  // opened again: the holder may put a new file in its place
        }
        struct stat held {};
        struct stat named {};
        if (Hooked([&] { return ::fstat(fd, &held); }) != 0)
            ThrowIoErrorFromErrno();
        // A name gone for the moment is no error: named keeps its zeros, does not match, and the
        // path is opened again.
        if (Hooked([&] { return ::stat(path.c_str(), &named); }) != 0 && errno != ENOENT)
            ThrowIoErrorFromErrno();
        if (SameFile(held, named))
            return file;
        // The holder replaced the file: the lock just taken is on the old one.
    }
}

}  // namespace

LockedFile::LockedFile(const std::string &path, int flags) : file_(OpenLocked(path, flags)) {}

// "list" gives ".", "/list" gives "/" and "a/b" gives "a"; the result is never empty, so it can be
// opened as a folder.
std::string DirectoryOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ShownFileName(const std::string &name)
{
    std::string shown;
    std::size_t at = 0;
    while (at < name.size()) {
        const std::size_t start = at;
        const long cp = DecodeUtf8(name, at);
        if (cp >= 0x20 && cp != 0x7F) {
            shown.append(name, start, at - start);
            continue;
        }
        // Undecodable, or a control character that would break the message.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(name[start]));
        shown += escaped;
        // Goes on right after the one escaped byte, wherever DecodeUtf8 left off, so a good
        // character behind a bad byte is still shown.
        at = start + 1;
    }
    return shown;
}

}  // namespace posixfile
