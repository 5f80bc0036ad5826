#include "store/PosixFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/Errors.h"

namespace posixfile {

namespace {

// Runs one system call through the fault hook, retrying when a signal
// interrupts it.
template <typename Call>
auto Hooked(Call call) -> decltype(call())
{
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

}  // namespace

File File::Open(const std::string &path, int flags, mode_t mode)
{
    const int fd = Hooked([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
    if (fd < 0)
        ThrowIoErrorFromErrno();
    return File(fd);
}

File::File(File &&other) noexcept : fd_(other.fd_)
{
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

std::vector<unsigned char> File::ReadAll()
{
    // One byte more than the size, so that the end shows in the first pass.
    std::vector<unsigned char> data(static_cast<std::size_t>(Size()) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == data.size())
            data.resize(data.size() * 2);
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
            return ::pwrite(fd_, bytes + done, size - done, offset + static_cast<off_t>(done));
        });
        if (put < 0)
            ThrowIoErrorFromErrno();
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
    if (Hooked([&] { return ::fsync(fd_); }) != 0)
        ThrowIoErrorFromErrno();
}

void File::Close()
{
    // The descriptor is released even when the call is made to fail; close
    // is never retried, the descriptor is gone after the first attempt.
    const int injected = NextCallFailure();
    int result = ::close(fd_);
    fd_ = -1;
    if (injected) {
        errno = injected;
        result = -1;
    }
    if (result != 0)
        ThrowIoErrorFromErrno();
}

bool Exists(const std::string &path)
{
    struct stat info {};
    if (Hooked([&] { return ::stat(path.c_str(), &info); }) == 0)
        return true;
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    ThrowIoErrorFromErrno();
}

void Rename(const std::string &from, const std::string &to)
{
    if (Hooked([&] { return ::rename(from.c_str(), to.c_str()); }) != 0)
        ThrowIoErrorFromErrno();
}

bool Remove(const std::string &path)
{
    return Hooked([&] { return ::unlink(path.c_str()); }) == 0;
}

std::vector<std::string> ListFiles(const std::string &directory)
{
    const int fd = Hooked([&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        ThrowIoErrorFromErrno();
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        errno = error;
        ThrowIoErrorFromErrno();
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info {};
            regular = ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (regular)
            names.emplace_back(entry->d_name);
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        errno = readError;
        ThrowIoErrorFromErrno();
    }
    return names;
}

void SyncDirectoryQuietly(const std::string &directory)
{
    const int fd = Hooked([&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        return;
    Hooked([&] { return ::fsync(fd); });
    ::close(fd);
}

std::vector<unsigned char> ReadWholeFile(const std::string &path)
{
    File file = File::Open(path, O_RDONLY);
    std::vector<unsigned char> data = file.ReadAll();
    file.Close();
    return data;
}

void ReplaceWholeFile(const std::string &path, const std::vector<unsigned char> &data)
{
    const std::string aside = path + ".part";
    try {
        File file = File::Open(aside, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAt(0, data.data(), data.size());
        file.Sync();
        file.Close();
        Rename(aside, path);
    } catch (...) {
        Remove(aside);
        throw;
    }
    SyncDirectoryQuietly(DirectoryOf(path));
}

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

}  // namespace posixfile
