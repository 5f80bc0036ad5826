#include "store/People.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "store/Cp1252.h"

struct People::Read {
    std::vector<BirthdayRecord> records;
    std::vector<int16_t> listOrder;
    // A name all in ASCII is the same in UTF-8 and is read from its record;
    // the other live names in UTF-8, one after another, with their slots
    // (ascending) and where each starts (and one past the last).
    std::string otherNames;
    std::vector<int16_t> otherSlots;
    std::vector<uint32_t> otherStarts;

    // The name of the live record at `position`.
    std::string_view name(std::size_t position) const
    {
        const std::string_view stored = std::string_view(records[position].Name).substr(0, kNameCapacity);
        if (std::all_of(stored.begin(), stored.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return stored;
        const auto found = std::lower_bound(otherSlots.begin(), otherSlots.end(), static_cast<int16_t>(position));
        const auto k = static_cast<std::size_t>(found - otherSlots.begin());
        return std::string_view(otherNames).substr(otherStarts[k], otherStarts[k + 1] - otherStarts[k]);
    }
};

// The records in position order, each live one's name in UTF-8 and, when
// listed, its place in the list's order: built in the one pass over the
// records, whether they come from the file's bytes or are at hand.
class PeopleBuilder final : public RecordSink {
public:
    explicit PeopleBuilder(bool listed) : listed_(listed) {}

    void Expect(std::size_t count) override
    {
        read_->records.reserve(count);
        if (listed_)
            order_.emplace(count);
    }

    void Take(const RecordView &record) override
    {
        read_->records.push_back(RecordOf(record));
        Note(record.Slot, record.Name, record.BirthDate);
    }

    void Add(const BirthdayRecord &record)
    {
        read_->records.push_back(record);
        Note(record.Slot, std::string_view(record.Name).substr(0, kNameCapacity), record.BirthDate);
    }

    People Finish(std::vector<int16_t> listOrder = {})
    {
        People::Read &read = *read_;
        read.otherStarts.push_back(static_cast<uint32_t>(read.otherNames.size()));
        read.otherNames.shrink_to_fit();
        read.otherSlots.shrink_to_fit();
        read.otherStarts.shrink_to_fit();
        if (order_)
            read.listOrder = order_->Finish([&read](int16_t slot) { return read.name(static_cast<std::size_t>(slot)); });
        else
            read.listOrder = std::move(listOrder);
        return People(std::move(read_));
    }

private:
    void Note(int16_t slot, std::string_view name, DayNumber birthDate)
    {
        if (slot < 0)
            return;
        // Written straight into the buffer, room for three bytes a letter;
        // taken back when every letter took one.
        std::string &names = read_->otherNames;
        const std::size_t at = names.size();
        names.resize(at + 3 * name.size());
        const auto end = static_cast<std::size_t>(PutCp1252AsUtf8(names.data() + at, name) - names.data());
        names.resize(end - at == name.size() ? at : end);
        if (end - at != name.size()) {
            read_->otherSlots.push_back(slot);
            read_->otherStarts.push_back(static_cast<uint32_t>(at));
        }
        if (order_)
            order_->Add(slot, name, birthDate);
    }

    bool listed_;
    std::shared_ptr<People::Read> read_ = std::make_shared<People::Read>();
    std::optional<ListOrderBuilder> order_;
};

// The entries of the list, made from the people when a row is asked for.
class People::Entries final : public ListEntries::Source {
public:
    Entries(std::shared_ptr<const Read> read, char dateSeparator)
        : read_(std::move(read)), dateSeparator_(dateSeparator)
    {
    }

    std::size_t size() const override { return read_->listOrder.size(); }

    char *put(std::size_t i, char *text) const override
    {
        const auto slot = static_cast<std::size_t>(read_->listOrder[i]);
        return PutListEntry(text, static_cast<int>(slot), read_->name(slot),
                            DecodeDate(read_->records[slot].BirthDate), dateSeparator_);
    }

private:
    std::shared_ptr<const Read> read_;
    char dateSeparator_;
};

People::People()
{
    static const std::shared_ptr<const Read> noOne = std::make_shared<const Read>();
    read_ = noOne;
}

People::People(std::shared_ptr<const Read> read) : read_(std::move(read)) {}

People::People(std::vector<BirthdayRecord> records, std::vector<int16_t> listOrder)
{
    PeopleBuilder builder(false);
    builder.Expect(records.size());
    for (const BirthdayRecord &record : records)
        builder.Add(record);
    *this = builder.Finish(std::move(listOrder));
}

const std::vector<BirthdayRecord> &People::records() const
{
    return read_->records;
}

const std::vector<int16_t> &People::listOrder() const
{
    return read_->listOrder;
}

const BirthdayRecord *People::person(long slot) const
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= read_->records.size())
        return nullptr;
    const BirthdayRecord &record = read_->records[static_cast<std::size_t>(slot)];
    return record.Slot >= 0 ? &record : nullptr;
}

std::string_view People::name(long slot) const
{
    return person(slot) ? read_->name(static_cast<std::size_t>(slot)) : std::string_view();
}

ListEntries People::entries(char dateSeparator) const
{
    return ListEntries(std::make_shared<const Entries>(read_, dateSeparator));
}

namespace {

PeopleRead ReadPeopleListed(const std::string &path, bool listed)
{
    PeopleBuilder builder(listed);
    PeopleRead read;
    read.contents = ReadBirthdays(path, builder);
    read.people = builder.Finish();
    return read;
}

}  // namespace

PeopleRead ReadPeople(const std::string &path, char dateSeparator)
{
    PeopleRead read = ReadPeopleListed(path, true);
    read.entries = read.people.entries(dateSeparator);
    return read;
}

PeopleRead ReadPeopleUnlisted(const std::string &path)
{
    return ReadPeopleListed(path, false);
}

ListEntries BuildSortedEntries(const std::vector<BirthdayRecord> &records, char dateSeparator)
{
    PeopleBuilder builder(true);
    builder.Expect(records.size());
    for (const BirthdayRecord &record : records)
        builder.Add(record);
    return builder.Finish().entries(dateSeparator);
}

BirthdayList ReadBirthdayList(const std::string &path, char dateSeparator)
{
    PeopleRead read = ReadPeople(path, dateSeparator);
    return {std::move(read.contents), std::move(read.entries)};
}
