#pragma once
// A full birthday file (32,768 records, one in ten deleted) in a folder.

#include <QString>
#include <cstdio>
#include <random>
#include <string>

#include "store/BirthdayRecord.h"

inline void WriteFullBirthdayFile(const QString &path)
{
    std::FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
    std::mt19937 random(7);
    const char *names[] = {"Ada", "Bruno", "Chloé", "Dmitri", "Eva", "Farid", "Grace", "Hugo"};
    for (int slot = 0; slot < kMaxRecords; ++slot) {
        BirthdayRecord record;
        record.Slot = static_cast<int16_t>(slot % 10 == 9 ? -1 : slot);
        record.Name = std::string(names[random() % 8]) + " " + std::to_string(random() % 100000);
        record.BirthDate = 693596 + static_cast<double>(random() % 40000);  // 1900 .. 2009
        const RecordBytes bytes = SerializeRecord(record);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    }
    std::fclose(file);
}
