// The command words and their table.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>

#include "app/CommandLine.h"
#include "app/CommandSupport.h"
#include "chart/CalendarFile.h"
#include "chart/CriticalDays.h"
#include "chart/CycleModel.h"
#include "store/Cp1252.h"
#include "store/ListEntry.h"

namespace {

const CommandOption kSlot{"--slot"};
const CommandOption kName{"--name"};
const CommandOption kFrom{"--from"};
const CommandOption kDays{"--days"};

std::string LanguageCode(int16_t language)
{
    switch (language) {
    case English: return "en";
    case French: return "fr";
    case Spanish: return "es";
    }
    return std::to_string(language);
}

DayNumber BirthDateOf(const BirthdayRecord &record)
{
    if (!DecodeDate(record.BirthDate))
        throw LumoraError("the birth date of slot " + std::to_string(record.Slot) + " is not a date");
    return std::floor(record.BirthDate);
}

int ListCommand(const CommandContext &context)
{
    const std::vector<BirthdayRecord> records = ReadCommandRecords(context);
    std::vector<std::size_t> live;
    std::vector<std::string> entries(records.size());
    for (std::size_t k = 0; k < records.size(); ++k)
        if (records[k].Slot >= 0) {
            live.push_back(k);
            entries[k] = BuildListEntry(records[k], '-');
        }
    // The main list's order.
    std::stable_sort(live.begin(), live.end(),
                     [&](std::size_t a, std::size_t b) { return EntryLess(entries[a], entries[b]); });
    for (std::size_t k : live) {
        const BirthdayRecord &record = records[k];
        context.out << record.Slot << '\t' << IsoDate(record.BirthDate) << '\t' << Cp1252ToUtf8(record.Name) << '\t'
                    << LanguageCode(record.Language) << '\t' << record.SpanDays << '\n';
    }
    return kCommandDone;
}

int ValuesCommand(const CommandContext &context)
{
    const std::vector<BirthdayRecord> records = ReadCommandRecords(context);
    const BirthdayRecord person = RequiredPerson(context, records);
    const DayRange range = ChosenRange(context);
    const DayNumber birthDate = BirthDateOf(person);
    context.out << CsvRow({"date", "physical", "emotional", "intellectual"});
    for (int k = 0; k < range.days; ++k) {
        const DayNumber date = range.from + k;
        const double dayCount = date - birthDate;
        context.out << CsvRow({IsoDate(date), std::to_string(RhythmValue(Physical, dayCount)),
                               std::to_string(RhythmValue(Emotional, dayCount)),
                               std::to_string(RhythmValue(Intellectual, dayCount))});
    }
    return kCommandDone;
}

int CriticalCommand(const CommandContext &context)
{
    const std::vector<BirthdayRecord> records = ReadCommandRecords(context);
    const std::optional<BirthdayRecord> person = ChosenPerson(context, records);
    const DayRange range = ChosenRange(context);
    const std::vector<CriticalDay> days =
        person ? PersonCriticalDays(person->Slot, BirthDateOf(*person), range.from, range.days)
               : ListCriticalDays(records, range.from, range.days);
    std::vector<std::string> names(kMaxRecords);
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        if (record->Slot >= 0)
            names[static_cast<std::size_t>(record->Slot)] = Cp1252ToUtf8(record->Name);
    context.out << CsvRow({"date", "slot", "name", "rhythms"});
    for (const CriticalDay &day : days)
        context.out << CsvRow({IsoDate(day.Date), std::to_string(day.Slot),
                               names[static_cast<std::size_t>(day.Slot)], RhythmNames(day.Rhythms, "+")});
    return kCommandDone;
}

int ExportIcsCommand(const CommandContext &context)
{
    const std::vector<BirthdayRecord> records = ReadCommandRecords(context);
    const DayRange range = ChosenRange(context);
    const std::string &path = context.arguments.positional().front();
    try {
        WriteCalendarFile(path, records, range.from, range.days, context.setting.now);
    } catch (const LumoraError &e) {
        throw LumoraError(path + ": " + e.what());
    }
    return kCommandDone;
}

}  // namespace

const std::vector<CommandWord> &CommandWords()
{
    static const std::vector<CommandWord> words = {
        {"list", "", "one line per birthday, in the list's order", {}, {}, &ListCommand},
        {"values", "(--slot N | --name NAME) [--from DATE] [--days D]",
         "CSV: the three rhythms' values, day by day",
         {kSlot, kName, kFrom, kDays}, {}, &ValuesCommand},
        {"critical", "[--slot N | --name NAME] [--from DATE] [--days D]",
         "CSV: the critical days of one person or everyone",
         {kSlot, kName, kFrom, kDays}, {}, &CriticalCommand},
        {"export-ics", "FILE [--from DATE] [--days D]",
         "iCalendar file: everyone's critical days and birthdays",
         {kFrom, kDays}, {"calendar file to write (FILE)"}, &ExportIcsCommand},
    };
    return words;
}
