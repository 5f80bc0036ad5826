#include "app/CommandSupport.h"

#include <cmath>
#include <ostream>

#include "store/BirthdayFile.h"
#include "store/Cp1252.h"

namespace {

// A whole number of at most nine digits, an optional minus first.
std::optional<long> WholeNumber(const std::string &text)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    if (!AllDigits(digits) || digits.size() > 9)
        return std::nullopt;
    const long value = std::stol(digits);
    return negative ? -value : value;
}

DayNumber DateOption(const std::string &text)
{
    if (const auto date = ParseIsoDate(text))
        return *date;
    throw UsageError("'" + text + "' is not a valid date (yyyy-mm-dd)");
}

}  // namespace

People ReadCommandPeople(const CommandContext &context, bool inListOrder)
{
    const std::string &path = context.setting.birthdayFile;
    PeopleRead read;
    try {
        read = inListOrder ? ReadPeople(path, '-') : ReadPeopleUnlisted(path);
    } catch (const LumoraError &e) {
        throw LumoraError(path + ": " + e.what());
    }
    for (const std::string &problem : DamageTexts(read.contents))
        context.err << "lumora " << context.word << ": warning: " << problem << "\n";
    return std::move(read.people);
}

std::optional<BirthdayRecord> ChosenPerson(const CommandContext &context, const std::vector<BirthdayRecord> &records)
{
    const bool bySlot = context.arguments.has("--slot");
    const bool byName = context.arguments.has("--name");
    if (bySlot && byName)
        throw UsageError("give --slot or --name, not both");
    if (bySlot)
        return RecordInSlot(records, context.arguments.value("--slot"));
    if (byName) {
        const std::string name = context.arguments.value("--name");
        std::vector<const BirthdayRecord *> found;
        for (const BirthdayRecord &record : records)
            if (record.Slot >= 0 && Cp1252ToUtf8(record.Name) == name)
                found.push_back(&record);
        if (found.empty())
            throw UsageError("no birthday has the name \"" + name + "\"");
        if (found.size() > 1) {
            std::string slots;
            for (const BirthdayRecord *record : found)
                slots += (slots.empty() ? "" : ", ") + std::to_string(record->Slot);
            throw UsageError(std::to_string(found.size()) + " birthdays have the name \"" + name + "\" (slots " +
                             slots + "); choose one with --slot");
        }
        return *found.front();
    }
    return std::nullopt;
}

BirthdayRecord RequiredPerson(const CommandContext &context, const std::vector<BirthdayRecord> &records)
{
    if (auto person = ChosenPerson(context, records))
        return *person;
    throw UsageError("give --slot N or --name NAME");
}

BirthdayRecord RecordInSlot(const std::vector<BirthdayRecord> &records, const std::string &text)
{
    const auto slot = WholeNumber(text);
    if (!slot)
        throw UsageError("--slot needs a whole number, not '" + text + "'");
    for (const BirthdayRecord &record : records)
        if (record.Slot >= 0 && record.Slot == *slot)
            return record;
    throw UsageError("no birthday has slot " + text);
}

DayRange ChosenRange(const CommandContext &context, int defaultDays)
{
    DayRange range{std::floor(context.setting.now), defaultDays};
    if (context.arguments.has("--from"))
        range.from = DateOption(context.arguments.value("--from"));
    if (context.arguments.has("--days")) {
        const std::string text = context.arguments.value("--days");
        const auto days = WholeNumber(text);
        if (!days || *days < 1 || *days > kMostCommandDays)
            throw UsageError("--days needs a whole number from 1 to " + std::to_string(kMostCommandDays) + ", not '" +
                             text + "'");
        range.days = static_cast<int>(*days);
    }
    if (range.from + range.days - 1 > kLastDayNumber)
        throw UsageError("the range goes past 9999-12-31");
    return range;
}
