#pragma once
// A full birthday file (32,768 records, one in ten deleted unless allLive)
// in a folder.

#include <QString>
#include <cstdio>
#include <random>
#include <string>

#include "store/BirthdayRecord.h"

// With `varied`, the names (Windows-1252 bytes) hold accented letters, the
// letters of 0x80-0x9F, and commas, quotes, semicolons and backslashes, some
// up to the 40-byte limit.
inline void WriteFullBirthdayFile(const QString &path, bool varied = false, bool allLive = false)
{
    std::FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
    std::mt19937 random(7);
    const char *names[] = {"Ada", "Bruno", "Chlo\xE9", "Dmitri", "Eva", "Farid", "Grace", "Hugo"};
    const char *firsts[] = {"Zo\xEB",
                            "\x8A"
                            "arka",
                            "\x8C"
                            "dipe",
                            "\x9Eofia",
                            "Fran\xE7ois",
                            "\x9Fvette",
                            "\xC9va",
                            "Ada"};
    const char *lasts[] = {"O'Neil",
                           "Lee, Jr.",
                           "\"Bo\"",
                           "Dupont; fils",
                           "A\\B",
                           "M\xFCller",
                           "\x85",
                           ("l\x92"
                            "Ami")};
    for (int slot = 0; slot < kMaxRecords; ++slot) {
        BirthdayRecord record;
        record.Slot = static_cast<int16_t>(slot % 10 == 9 && !allLive ? -1 : slot);
        record.Name = std::string(names[random() % 8]) + " " + std::to_string(random() % 100000);
        if (varied) {
            record.Name = std::string(firsts[random() % 8]) + " " + lasts[random() % 8] + " " + record.Name;
            if (slot % 20 == 0)
                record.Name = (record.Name + " \xC0\xC9\xCE\xD5\xDC\xE0\xE9\xEE\xF5\xFC\x80\x99\x93\x94").substr(0, 40);
        }
        record.BirthDate = 693596 + static_cast<double>(random() % 40000);  // 1900 .. 2009
        const RecordBytes bytes = SerializeRecord(record);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    }
    std::fclose(file);
}
