#pragma once
// The file layer's only road to the operating system: POSIX calls that throw
// InOutError when they fail, each one counted for the fault hooks
// (store/FileHooks.h).

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace posixfile {

// Counts one call; the errno it must fail with, or 0 (store/FileHooks.cpp).
int NextCallFailure();
// How much of `size` bytes the write being made may put (store/FileHooks.cpp).
std::size_t WriteSizeAllowed(std::size_t size);
// Marks the call being made as a sync of a file's data (store/FileHooks.cpp).
void NoteSync();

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

private:
    explicit File(int fd) : fd_(fd) {}
    int fd_;
};

// True for an existing file; false when nothing has that name.
bool Exists(const std::string &path);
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
// Gives `path` the content `data`: written under a name of its own beside it
// (path.PID.RANDOM.part), synced, and renamed over `path` only when complete,
// so that a failure leaves the old file as it was and no part file behind.
// Part files of `path` left by a run that has ended are removed first. When
// the folder cannot be synced after the rename, the InOutError says that the
// new file is in place.
void ReplaceWholeFile(const std::string &path, const std::vector<unsigned char> &data);
// The same for content made piece by piece: `produce` hands each piece to the
// sink it gets, which writes it on at the end of the part file, so that a
// long file is never held whole in memory.
using ByteSink = std::function<void(const void *bytes, std::size_t size)>;
void ReplaceWholeFileWith(const std::string &path, const std::function<void(const ByteSink &)> &produce);

// Removes the part files of `path` that a run which has ended left behind.
void RemoveStalePartFiles(const std::string &path);

// A file name as the user can find it: valid UTF-8 as it is, any other byte
// written as \xHH.
std::string ShownFileName(const std::string &name);

// The directory part of a path ("." when it has none) and the rest.
std::string DirectoryOf(const std::string &path);
std::string BaseNameOf(const std::string &path);

}  // namespace posixfile
