#pragma once
// The file layer's only road to the operating system: POSIX calls that throw
// InOutError when they fail, each one counted for the fault hooks
// (store/FileHooks.h).

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace posixfile {

// Counts one call; the errno it must fail with, or 0 (store/FileHooks.cpp).
int NextCallFailure();

// An open file descriptor, closed by Close() or, after a failure, by the
// destructor (whose own failure is then of no interest).
class File {
public:
    static File Open(const std::string &path, int flags, mode_t mode = 0666);
    File(File &&other) noexcept;
    File &operator=(File &&) = delete;
    ~File();

    off_t Size();
    // Reads until `size` bytes or the end of the file; returns the count.
    std::size_t ReadAt(off_t offset, void *buffer, std::size_t size);
    // The whole file from its start.
    std::vector<unsigned char> ReadAll();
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
// Names of the regular files of a directory, in no particular order.
std::vector<std::string> ListFiles(const std::string &directory);
// Makes a rename in the directory durable, where the file system allows.
void SyncDirectoryQuietly(const std::string &directory);

// A whole file read from its start: open, read, close.
std::vector<unsigned char> ReadWholeFile(const std::string &path);
// Gives `path` the content `data`: written under a temporary name beside it,
// synced, and renamed over `path` only when complete, so that a failure
// leaves the old file as it was (and no temporary file behind).
void ReplaceWholeFile(const std::string &path, const std::vector<unsigned char> &data);

// The directory part of a path ("." when it has none) and the rest.
std::string DirectoryOf(const std::string &path);
std::string BaseNameOf(const std::string &path);

}  // namespace posixfile
