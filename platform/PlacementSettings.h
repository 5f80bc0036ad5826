#pragma once
// The settings file as a whole: read, changed in memory, written back in one
// piece. Sections and keys it does not touch stay as they were.

#include <QString>
#include <optional>
#include <string>

// Debian's SimpleIni is built with ICU; the narrow-character class needs no converter.
#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#include <SimpleIni.h>

class PlacementSettings {
public:
    explicit PlacementSettings(const QString &path);

    // False when the file is missing or cannot be read; the settings are then empty.
    bool load();
    std::optional<std::string> value(const QString &section, const char *key) const;
    void setValue(const QString &section, const char *key, const std::string &value);
    // Writes aside and renames, so a crash leaves either the old or the new file.
    bool save(QString *error);

private:
    QString path_;
    CSimpleIniA ini_;
};
