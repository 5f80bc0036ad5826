#pragma once
// Shared by the store tests: a data directory of its own per test, with the
// file names pointed at it and every seam reset, and small helpers for file
// bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "store/BirthdayFile.h"
#include "store/BirthdayRecord.h"
#include "store/CurrentState.h"
#include "store/DayNumber.h"
#include "store/Errors.h"
#include "store/FileHooks.h"
#include "tests/support/TestSupport.h"
#include "tests/support/BindTestFile.h"

// Packed by tools/make_fixtures.py.
inline QString FixturePath(const QString &name)
{
    return QStringLiteral(LUMORA_TEST_DATA "/store/") + name;
}

inline QByteArray RecordBytesOf(const std::vector<BirthdayRecord> &records)
{
    QByteArray bytes;
    for (const BirthdayRecord &record : records) {
        const RecordBytes one = SerializeRecord(record);
        bytes.append(reinterpret_cast<const char *>(one.data()), static_cast<qsizetype>(one.size()));
    }
    return bytes;
}

// Slots 0..count-1, those listed in `deleted` set to -1.
inline std::vector<BirthdayRecord> NumberedRecords(int count, const std::vector<int> &deleted = {})
{
    std::vector<BirthdayRecord> records;
    for (int k = 0; k < count; ++k)
        records.push_back(MakeRecord(static_cast<int16_t>(k), "Person " + std::to_string(k),
                                     Date(1950 + k, 1 + k % 12, 1 + k % 28)));
    for (int k : deleted)
        records[static_cast<std::size_t>(k)].Slot = kDeletedSlot;
    return records;
}

// The message of the LumoraError `action` throws; empty when it throws none.
template <typename Action>
QString ErrorOf(Action action)
{
    try {
        action();
    } catch (const LumoraError &error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

class StoreDir : TestSeams {
public:
    StoreDir()
    {
        BindTestFile(&ProgramFiles::birthdayFile, path("birthday.dat"));
        BindTestFile(&ProgramFiles::backupFile, path("Birthday.bak"));
    }

    bool isValid() const { return dir_.isValid(); }
    std::string path(const QString &name) const { return dir_.filePath(name).toStdString(); }
    QString qpath(const QString &name) const { return dir_.filePath(name); }

    bool exists(const QString &name) const { return QFile::exists(qpath(name)); }
    qint64 size(const QString &name) const { return QFileInfo(qpath(name)).size(); }

    QByteArray read(const QString &name) const
    {
        QFile file(qpath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(qpath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    bool writeRecords(const QString &name, const std::vector<BirthdayRecord> &records) const
    {
        return write(name, RecordBytesOf(records));
    }

    bool copyFixture(const QString &fixture, const QString &as = {}) const
    {
        return QFile::copy(FixturePath(fixture), qpath(as.isEmpty() ? fixture : as));
    }

    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private:
    QTemporaryDir dir_;
};

// Every file of a data directory with its bytes, to tell what a step changed.
using Snapshot = QMap<QString, QByteArray>;

inline Snapshot Take(const StoreDir &dir)
{
    Snapshot files;
    for (const QString &name : dir.files())
        files.insert(name, dir.read(name));
    return files;
}
