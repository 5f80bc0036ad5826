#pragma once
// The file layer's only road to the operating system: POSIX calls that throw
// InOutError when they fail, each one counted for the fault hooks
// (store/FileHooks.h).

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace posixfile {

// Counts one call; the errno it must fail with, or 0 (store/FileHooks.cpp).
int NextCallFailure();
// How much of `size` bytes the write being made may put (store/FileHooks.cpp).
std::size_t WriteSizeAllowed(std::size_t size);
// Marks the call being made as a sync of a file's data (store/FileHooks.cpp).
void NoteSync();
// Tells the hooks that a writer found a lock taken (store/FileHooks.cpp).
void LockWaitBegins();

// An open file descriptor, closed by Close() or, after a failure, by the
// destructor (whose own failure is then of no interest).
class File {
public:
    // Regular files only, opened without waiting: a FIFO, device, folder or
    // socket of that name throws InOutError naming what it is.
    static File Open(const std::string &path, int flags, mode_t mode = 0666);
    File(File &&other) noexcept;
    File &operator=(File &&) = delete;
    ~File();

    off_t Size();
    // Reads until `size` bytes or the end of the file; returns the count.
    std::size_t ReadAt(off_t offset, void *buffer, std::size_t size);
    // The file from its start, at most `limit` bytes.
    std::vector<unsigned char> ReadAll(std::size_t limit);
    void WriteAt(off_t offset, const void *buffer, std::size_t size);
    void Truncate(off_t size);
    void Sync();
    void Close();
    // For the calls this class does not make itself (locks, modes).
    int descriptor() const { return fd_; }

private:
    explicit File(int fd) : fd_(fd) {}
    int fd_;
};

// True for an existing file; false when nothing has that name.
bool Exists(const std::string &path);
// False only when nothing at all has that name, not even a link to nothing.
bool NameTaken(const std::string &path);
// Makes a folder and those above it that are missing.
void CreateFolders(const std::string &path);
void Rename(const std::string &from, const std::string &to);
// False when the file could not be removed.
bool Remove(const std::string &path);
enum class EntryKind { File, Folder, NamedPipe, Device, Socket, LinkToNothing, Other };
struct DirectoryEntry {
    std::string name;
    EntryKind kind;  // of what a link leads to
};
// Every entry of a directory but "." and "..", in no particular order.
std::vector<DirectoryEntry> ListDirectory(const std::string &directory);
// "a folder, not a file", "a link to nothing"...; empty for a file.
std::string KindText(EntryKind kind);

// A file read from its start, at most `limit` bytes: open, read, close.
std::vector<unsigned char> ReadWholeFile(const std::string &path, std::size_t limit);

// What `path` names once its symbolic links are followed: the path itself
// when it is no link, the last link's target when that does not exist yet.
std::string FollowLinks(const std::string &path);

// A file being given new content in pieces. The target is `path` with its
// links followed, so a link keeps leading to the file, which is replaced in
// its own folder. The content is written under a name of its own there
// (target.PID.RANDOM.part) and put in place by Commit() only when complete;
// a failure, or a replacement dropped before Commit(), leaves the old file as
// it was and no part file behind, and so does a run ended by SIGINT, SIGTERM,
// SIGHUP or SIGPIPE once RemovePartFilesOnSignals() has been called.
// A target that is a folder, named pipe, device or socket is refused before
// anything is written. The new file keeps the old one's mode (and owner,
// where the user may give it). Part files of the target left by a run that
// has ended are removed first.
class Replacement {
public:
    explicit Replacement(const std::string &path);
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;
    ~Replacement();

    void Write(const void *data, std::size_t size);
    // Syncs and renames over the target. When the folder cannot be synced
    // after the rename, the InOutError says that the new file is in place.
    // With createOnly, a target that has come into being meanwhile is kept
    // and false returned (where the file system can tell).
    bool Commit(bool createOnly = false);

private:
    void Abandon();

    std::string path_;    // as given, for the messages
    std::string target_;  // links followed
    std::string partPath_;
    std::optional<File> file_;
    off_t written_ = 0;
};

// Gives `path` the content `data` through a Replacement.
void ReplaceWholeFile(const std::string &path, const std::vector<unsigned char> &data);
// The same for content made piece by piece: `produce` hands each piece to the
// sink it gets, which writes it on at the end of the part file, so that a
// long file is never held whole in memory.
using ByteSink = std::function<void(const void *bytes, std::size_t size)>;
void ReplaceWholeFileWith(const std::string &path, const std::function<void(const ByteSink &)> &produce);
// The same for a file that must not exist yet: false, and nothing changed,
// when another has created it meanwhile.
bool CreateWholeFile(const std::string &path, const std::vector<unsigned char> &data);

// Removes the part file being written when the run is ended by one of the
// signals named at Replacement, then ends the run as the signal would have.
// Signals that are ignored stay ignored.
void RemovePartFilesOnSignals();

// An exclusive advisory lock (flock) on an existing file, held while the
// object lives; every step that reads, changes and writes a file of several
// writers holds it from its first read to its last write. A holder that
// replaces the file (rename) leaves the lock on the old one: a waiter then
// takes it again on the file that now has the name. Another holder is waited
// for up to LockWaitMilliseconds(), then BusyError is thrown and nothing
// done. A file system without locks is used without them.
class LockedFile {
public:
    // The file opened with `flags` (O_RDONLY or O_RDWR) and locked.
    LockedFile(const std::string &path, int flags);
    File &file() { return file_; }

private:
    File file_;
};

// How long a writer waits for another's lock before it gives up: 10 seconds.
int LockWaitMilliseconds();

// Removes the part files of `path` that a run which has ended left behind.
void RemoveStalePartFiles(const std::string &path);

// A file name as the user can find it: valid UTF-8 as it is, any other byte
// written as \xHH.
std::string ShownFileName(const std::string &name);

// The directory part of a path ("." when it has none) and the rest.
std::string DirectoryOf(const std::string &path);
std::string BaseNameOf(const std::string &path);

}  // namespace posixfile
