#pragma once
// The settings file as a whole: read, changed in memory, written back in one
// piece. Sections and keys it does not touch stay as they were.

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Debian's SimpleIni is built with ICU; the narrow-character class needs no converter.
#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#include <SimpleIni.h>

class PlacementSettings {
public:
    // Far more than every window's section; anything larger is no settings file of ours.
    static constexpr std::size_t kMaxFileSize = 1 << 20;

    explicit PlacementSettings(const QString &path);

    // False when the file is missing or cannot be read; the settings are then
    // empty. A FIFO, device or other non-regular file, or a file over
    // kMaxFileSize, is not read (nor waited for) and is never written over.
    bool load();
    // The text of a settings file, as load() reads it.
    bool loadText(const char *text, std::size_t size);
    std::optional<std::string> value(const QString &section, const char *key) const;
    void setValue(const QString &section, const char *key, const std::string &value);
    // Writes aside and renames, so a crash leaves either the old or the new file.
    bool save(QString *error);

    // Loads, changes and saves the file at path while holding its lock (made
    // empty first when missing), so that two programs sharing the settings
    // file lose neither's change. False, with error, when it cannot be kept.
    static bool Update(const QString &path, const std::function<void(PlacementSettings &)> &change, QString *error);

private:
    QString path_;
    QString unusable_;  // why the file at path_ must be left alone; empty when it may be written
    CSimpleIniA ini_;
};
