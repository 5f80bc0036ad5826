#include "platform/PlacementSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

PlacementSettings::PlacementSettings(const QString &path)
    : path_(path), ini_(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false)
{
    ini_.SetSpaces(false);  // "Key=Value", as Windows writes it
}

bool PlacementSettings::load()
{
    ini_.Reset();
    QFile file(path_);
    if (path_.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (ini_.LoadData(data.constData(), static_cast<size_t>(data.size())) < 0) {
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
