#pragma once
// The records of the birthday file (57 bytes) and of the older single-birthday
// files (55 bytes), little-endian and packed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/DayNumber.h"

constexpr std::size_t kBirthdayRecordSize = 57;
constexpr std::size_t kLegacyRecordSize = 55;
constexpr std::size_t kNameCapacity = 40;    // characters a record holds
constexpr std::size_t kTypedNameLimit = 30;  // characters the editor lets one type
constexpr int kMaxRecords = 32768;           // slots are signed 16-bit
constexpr int16_t kDeletedSlot = -1;

using RecordBytes = std::array<unsigned char, kBirthdayRecordSize>;
using LegacyRecordBytes = std::array<unsigned char, kLegacyRecordSize>;

struct BirthdayRecord {
    int16_t Slot = 0;
    int16_t SpanDays = 31;
    int16_t Span = 0;
    int16_t Language = 0;
    // The name's characters as stored: Windows-1252 bytes, at most 40.
    std::string Name;
    DayNumber BirthDate = 0;

    bool operator==(const BirthdayRecord &) const = default;
};

struct LegacyBirthdayRecord {
    int16_t SpanDays = 31;
    int16_t Span = 0;
    int16_t Language = 0;
    std::string Name;  // Windows-1252 bytes, at most 40
    DayNumber BirthDate = 0;
};

// Bytes after the name's last character are written as zeros; a name longer
// than 40 bytes is cut.
RecordBytes SerializeRecord(const BirthdayRecord &record);
LegacyRecordBytes SerializeLegacyRecord(const LegacyBirthdayRecord &record);

// A record's fields read in place, the name left in the bytes, for a reader
// that keeps no copy of them. The name is read as ParseRecord reads it.
struct RecordView {
    int16_t Slot = 0;
    int16_t SpanDays = 0;
    int16_t Span = 0;
    int16_t Language = 0;
    std::string_view Name;  // Windows-1252 bytes, at most 40
    DayNumber BirthDate = 0;
    bool NameLengthDamaged = false;
};
RecordView ViewRecord(const unsigned char *bytes);
BirthdayRecord RecordOf(const RecordView &view);

// A length byte over 40 is read as 40, so a damaged record never reads
// outside itself; nameLengthDamaged tells the caller.
BirthdayRecord ParseRecord(const unsigned char *bytes, bool *nameLengthDamaged = nullptr);
LegacyBirthdayRecord ParseLegacyRecord(const unsigned char *bytes, bool *nameLengthDamaged = nullptr);

// The name's length byte as stored, over 40 when damaged (for messages).
int StoredNameLength(const unsigned char *bytes);
int StoredLegacyNameLength(const unsigned char *bytes);

BirthdayRecord FromLegacy(const LegacyBirthdayRecord &legacy, int16_t slot);
