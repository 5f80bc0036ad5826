/*
 * Reads, changes and writes a settings file in INI form, held in ini_ between the steps. load
 * notes in unusable_ why a file must be left alone, and save refuses to write while such a note
 * stands. Update runs the whole cycle under a file lock.
 */
#include "platform/PlacementSettings.h"

#include <QFile>

#include <fcntl.h>
#include <optional>
#include <vector>

#include "store/Errors.h"
#include "store/PosixFile.h"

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
    std::vector<unsigned char> data;
    try {
        // One byte more than the limit shows a file grown past it.
        data = posixfile::ReadWholeFile(QFile::encodeName(path_).toStdString(), kMaxFileSize + 1);
    } catch (const NotAFileError &) {
        unusable_ = QStringLiteral("not a regular file");
        return false;
    } catch (const LumoraError &) {
        // Other read failures leave unusable_ empty, so a later save may still write the file.
        return false;
    }
    if (data.size() > kMaxFileSize) {
        unusable_ = QStringLiteral("larger than %1 bytes").arg(kMaxFileSize);
        return false;
    }
    return loadText(reinterpret_cast<const char *>(data.data()), data.size());
}

bool PlacementSettings::loadText(const char *text, std::size_t size)
{
    ini_.Reset();
    if (ini_.LoadData(text, size) < 0) {
        // Drops whatever was read before the failure, so the settings are empty and not half
        // filled.
        ini_.Reset();
        return false;
    }
    return true;
}

std::optional<std::string> PlacementSettings::value(const QString &section, const char *key) const
{
    // The null default tells a missing key from one with an empty value. The text belongs to ini_,
    // so the caller gets a copy.
    const char *text = ini_.GetValue(section.toUtf8().constData(), key, nullptr);
    if (!text)
        return std::nullopt;
    return std::string(text);
}

void PlacementSettings::setValue(const QString &section, const char *key, const std::string &value)
{
    ini_.SetValue(section.toUtf8().constData(), key, value.c_str());
}

// error is written only on failure and must not be null.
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
    const std::string file = QFile::encodeName(path_).toStdString();
    try {
        posixfile::CreateFolders(posixfile::DirectoryOf(file));
        posixfile::ReplaceWholeFile(file, std::vector<unsigned char>(text.begin(), text.end()));
    } catch (const LumoraError &e) {
        *error = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

// change works on the values just loaded, so sections it doesn't touch are written back with the
// rest. It isn't called if the file cannot be locked.
bool PlacementSettings::Update(const QString &path, const std::function<void(PlacementSettings &)> &change,
                               QString *error)
{
    if (path.isEmpty()) {
        *error = QStringLiteral("no settings file");
        return false;
    }
    const std::string file = QFile::encodeName(path).toStdString();
    std::optional<posixfile::LockedFile> locked;
    try {
        posixfile::CreateFolders(posixfile::DirectoryOf(file));
        // O_RDONLY creates nothing, so a missing file is first made empty to have something to
        // lock.
        if (!posixfile::NameTaken(file))
            posixfile::CreateWholeFile(file, {});  // false: another made it meanwhile, which is as good
        locked.emplace(file, O_RDONLY);
    } catch (const NotAFileError &) {
        *error = QStringLiteral("not a regular file, left as it is");
        return false;
    } catch (const LumoraError &e) {
        *error = QString::fromStdString(e.what());
        return false;
    }
    PlacementSettings settings(path);
    settings.load();  // an unreadable file is started afresh; an unusable one is refused by save()
    change(settings);
    // locked lives until the function returns, so loading, changing and saving all happen while it
    // is held.
    return settings.save(error);
}
