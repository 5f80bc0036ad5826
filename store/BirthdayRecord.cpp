/*
 * Turns records into packed bytes and back, one byte at a time, so that the layout depends neither
 * on the machine's byte order nor on struct padding. The 57-byte and 55-byte forms share PutFields
 * and ViewFields; the longer one only puts a slot in front. Reading passes through a RecordView,
 * whose name still points into the caller's bytes, and FieldsOf makes the copy that may outlive
 * them.
 */
#include "store/BirthdayRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The 57-byte record is a 2-byte slot number followed by the 55 bytes of the
// legacy record; offsets below count from the start of those 55 bytes.
constexpr std::size_t kFieldsStart = 2;
constexpr std::size_t kSpanDaysOffset = 0;
constexpr std::size_t kSpanOffset = 2;
constexpr std::size_t kLanguageOffset = 4;
constexpr std::size_t kNameOffset = 6;
// The name takes bytes 6 to 46, a length byte and 40 characters; the date fills 47 to 54, the end
// of the 55.
constexpr std::size_t kBirthDateOffset = 47;

void PutInt16(unsigned char *at, int16_t value)
{
    const auto bits = static_cast<uint16_t>(value);
    at[0] = static_cast<unsigned char>(bits & 0xFF);
    at[1] = static_cast<unsigned char>(bits >> 8);
}

int16_t GetInt16(const unsigned char *at)
{
    // The bytes FF FF combine to 65,535, which the last cast turns into -1, the mark of a deleted
    // record.
    return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}

void PutDouble(unsigned char *at, double value)
{
    auto bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        at[i] = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
}

double GetDouble(const unsigned char *at)
{
    uint64_t bits = 0;
    // Starts with the highest byte, which PutDouble wrote last, so that each shift moves the bytes
    // already read up towards their places.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | at[i];
    return std::bit_cast<double>(bits);
}

// Counted string of capacity 40; the unused tail is zeroed by the caller.
void PutName(unsigned char *at, const std::string &name)
{
    // The cut keeps the copy from running into the birth date: of a 45-byte name, 40 bytes are
    // stored and the length byte says 40.
    const std::size_t length = std::min(name.size(), kNameCapacity);
    at[0] = static_cast<unsigned char>(length);
    std::memcpy(at + 1, name.data(), length);
}

// Fills all but the slot, which the legacy record lacks.
void ViewFields(const unsigned char *base, RecordView &view)
{
    view.SpanDays = GetInt16(base + kSpanDaysOffset);
    view.Span = GetInt16(base + kSpanOffset);
    view.Language = GetInt16(base + kLanguageOffset);
    std::size_t length = base[kNameOffset];
    view.NameLengthDamaged = length > kNameCapacity;
    if (view.NameLengthDamaged)
        length = kNameCapacity;
    // Nothing is copied, so the view's name is valid only while the bytes at `base` stay in place
    // and unchanged.
    view.Name = std::string_view(reinterpret_cast<const char *>(base + kNameOffset + 1), length);
    view.BirthDate = GetDouble(base + kBirthDateOffset);
}

void PutFields(unsigned char *base, int16_t spanDays, int16_t span, int16_t language, const std::string &name,
               DayNumber birthDate)
{
    PutInt16(base + kSpanDaysOffset, spanDays);
    PutInt16(base + kSpanOffset, span);
    PutInt16(base + kLanguageOffset, language);
    PutName(base + kNameOffset, name);
    PutDouble(base + kBirthDateOffset, birthDate);
}

// The fields both record kinds share, copied out of view.
template <typename Record>
Record FieldsOf(const RecordView &view)
{
    // The slot is not set here, as the legacy record has none; RecordOf adds it.
    Record record;
    record.SpanDays = view.SpanDays;
    record.Span = view.Span;
    record.Language = view.Language;
    record.Name = std::string(view.Name);
    record.BirthDate = view.BirthDate;
    return record;
}

}  // namespace

RecordBytes SerializeRecord(const BirthdayRecord &record)
{
    // The braces zero the array, which PutName counts on: "Ann" leaves 37 zero bytes behind it.
    RecordBytes bytes{};
    PutInt16(bytes.data(), record.Slot);
    PutFields(bytes.data() + kFieldsStart, record.SpanDays, record.Span, record.Language, record.Name,
              record.BirthDate);
    return bytes;
}

LegacyRecordBytes SerializeLegacyRecord(const LegacyBirthdayRecord &record)
{
    LegacyRecordBytes bytes{};
    PutFields(bytes.data(), record.SpanDays, record.Span, record.Language, record.Name, record.BirthDate);
    return bytes;
}

RecordView ViewRecord(const unsigned char *bytes)
{
    RecordView view;
    view.Slot = GetInt16(bytes);
    ViewFields(bytes + kFieldsStart, view);
    return view;
}

LegacyBirthdayRecord ParseLegacyRecord(const unsigned char *bytes, bool *nameLengthDamaged)
{
    RecordView view;
    ViewFields(bytes, view);
    if (nameLengthDamaged)
        *nameLengthDamaged = view.NameLengthDamaged;
    return FieldsOf<LegacyBirthdayRecord>(view);
}

BirthdayRecord RecordOf(const RecordView &view)
{
    BirthdayRecord record = FieldsOf<BirthdayRecord>(view);
    record.Slot = view.Slot;
    return record;
}

BirthdayRecord ParseRecord(const unsigned char *bytes, bool *nameLengthDamaged)
{
    const RecordView view = ViewRecord(bytes);
    if (nameLengthDamaged)
        *nameLengthDamaged = view.NameLengthDamaged;
    return RecordOf(view);
}

int StoredLegacyNameLength(const unsigned char *bytes)
{
    return bytes[kNameOffset];
}

int StoredNameLength(const unsigned char *bytes)
{
    // Skips the slot, so the length is byte 8 of the 57.
    return StoredLegacyNameLength(bytes + kFieldsStart);
}

BirthdayRecord FromLegacy(const LegacyBirthdayRecord &legacy, int16_t slot)
{
    BirthdayRecord record;
    record.Slot = slot;
    record.SpanDays = legacy.SpanDays;
    record.Span = legacy.Span;
    record.Language = legacy.Language;
    // Starting at 0, substr accepts an empty name too, and a name of up to 40 bytes comes through
    // whole.
    record.Name = legacy.Name.substr(0, kNameCapacity);
    record.BirthDate = legacy.BirthDate;
    return record;
}
