#include "platform/PlacementSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

enum class ReadResult { Read, Failed, Unusable };

// Opened without blocking, so that a FIFO cannot hold the start up; only a
// regular file of at most `limit` bytes is read.
ReadResult ReadSettingsFile(const QString &path, std::size_t limit, std::vector<char> &data, QString &why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ReadResult::Failed;
    struct stat info {};
    ReadResult result = ReadResult::Read;
    if (::fstat(fd, &info) != 0) {
        result = ReadResult::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        why = QStringLiteral("not a regular file");
        result = ReadResult::Unusable;
    } else {
        data.resize(limit + 1);  // one byte more shows a file grown past the limit
        std::size_t used = 0;
        while (used < data.size()) {
            const ssize_t got = ::read(fd, data.data() + used, data.size() - used);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result = ReadResult::Failed;
                break;
            }
            if (got == 0)
                break;
            used += static_cast<std::size_t>(got);
        }
        data.resize(used);
        if (used > limit) {
            why = QStringLiteral("larger than %1 bytes").arg(limit);
            result = ReadResult::Unusable;
        }
    }
    ::close(fd);
    return result;
}

}  // namespace

PlacementSettings::PlacementSettings(const QString &path)
    : path_(path), ini_(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false)
{
    ini_.SetSpaces(false);  // "Key=Value", as Windows writes it
}

bool PlacementSettings::load()
{
    ini_.Reset();
    unusable_.clear();
    if (path_.isEmpty())
        return false;
    std::vector<char> data;
    if (ReadSettingsFile(path_, kMaxFileSize, data, unusable_) != ReadResult::Read)
        return false;
    return loadText(data.data(), data.size());
}

bool PlacementSettings::loadText(const char *text, std::size_t size)
{
    ini_.Reset();
    if (ini_.LoadData(text, size) < 0) {
        ini_.Reset();
        return false;
    }
    return true;
}

std::optional<std::string> PlacementSettings::value(const QString &section, const char *key) const
{
    const char *text = ini_.GetValue(section.toUtf8().constData(), key, nullptr);
    if (!text)
        return std::nullopt;
    return std::string(text);
}

void PlacementSettings::setValue(const QString &section, const char *key, const std::string &value)
{
    ini_.SetValue(section.toUtf8().constData(), key, value.c_str());
}

bool PlacementSettings::save(QString *error)
{
    if (!unusable_.isEmpty()) {
        *error = unusable_ + ", left as it is";
        return false;
    }
    std::string text;
    if (ini_.Save(text, /*addSignature=*/false) < 0) {
        *error = QStringLiteral("cannot format the settings");
        return false;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())
        || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
