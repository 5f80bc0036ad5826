// The command words and their table.

#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/CommandLine.h"
#include "app/CommandSupport.h"
#include "app/CommandText.h"
#include "cycles/CalendarFile.h"
#include "cycles/Compatibility.h"
#include "cycles/CriticalDays.h"
#include "cycles/CycleModel.h"
#include "cycles/ExtraCycles.h"
#include "store/BirthdayFile.h"
#include "contacts/ContactImport.h"
#include "lang/Languages.h"
#include "contacts/TextCoding.h"
#include "store/PosixFile.h"
#include "cycles/UpcomingBirthdays.h"

namespace {

// These options are shared by the table at the end of the file. The second value is false for the
// plain flags, which the handlers only test with has(), and the third is true for the option whose
// repeats are read with values().
const CommandOption kSlot{"--slot"};
const CommandOption kName{"--name"};
const CommandOption kFrom{"--from"};
const CommandOption kDays{"--days"};
const CommandOption kDryRun{"--dry-run", false};
const CommandOption kExtra{"--extra", false};
// Has the same spelling as kSlot but may be given more than once. A word lists one or the other,
// never both, since both answer to --slot.
const CommandOption kSlots{"--slot", true, true};
const CommandOption kYear{"--year"};

// Upcoming birthdays look a month ahead unless told otherwise.
constexpr int kUpcomingDays = 30;

// A language number without a row in the table is printed as a decimal number, so the column is
// filled for unknown languages too.
std::string LanguageCode(int16_t language)
{
    if (const LanguageRow *row = LanguageRowOf(language))
        return row->Code;
    return std::to_string(language);
}

// Gives the birth date as a whole day, so that differences from other whole days count full days.
// A stored value with a fraction is rounded down: 36526.75 becomes 36526.
DayNumber BirthDateOf(const BirthdayRecord &record)
{
    // The check comes first because floor would accept a number that stands for no date, and the
    // cycles would then be counted from it without notice.
    if (!DecodeDate(record.BirthDate))
        throw LumoraError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "the birth date of slot %1 is not a date"),
                                         {std::to_string(record.Slot)}));
    return std::floor(record.BirthDate);
}

// Writes tab-separated columns without a heading. The name goes through WithoutControlCharacters
// because a tab or line break inside it would split the row for whoever reads the output.
int ListCommand(const CommandContext &context)
{
    const People people = ReadCommandPeople(context, true);
    for (const int16_t slot : people.listOrder()) {
        // The order holds slots, not positions in the list, so each slot is looked up again to get
        // its record.
        const BirthdayRecord &record = *people.person(slot);
        context.out << record.Slot << '\t' << IsoDate(record.BirthDate) << '\t'
                    << WithoutControlCharacters(people.name(slot)) << '\t' << LanguageCode(record.Language) << '\t'
                    << record.SpanDays << '\n';
    }
    return kCommandDone;
}

// One row per day, from range.from to range.from + range.days - 1. The person, the range and the
// birth date are all settled before the heading is written, so an error in any of them leaves
// standard output empty.
int ValuesCommand(const CommandContext &context)
{
    const People people = ReadCommandPeople(context);
    const std::vector<BirthdayRecord> &records = people.records();
    const BirthdayRecord person = RequiredPerson(context, records);
    const DayRange range = ChosenRange(context);
    const DayNumber birthDate = BirthDateOf(person);
    const bool extra = context.arguments.has("--extra");
    // The heading and the fields of each row are built apart and must keep the same order. With
    // --extra, ExtraCycleValues has to give its values in the order of ExtraCycleRows, or they
    // land under the wrong key.
    std::vector<std::string> heading = {"date", "physical", "emotional", "intellectual"};
    if (extra)
        for (const ExtraCycleRow &row : ExtraCycleRows())
            heading.push_back(row.Key);
    context.out << CsvRow(heading);
    for (int k = 0; k < range.days; ++k) {
        const DayNumber date = range.from + k;
        // Days lived on that date: 0 on the day of birth and negative before it, as --from may lie
        // earlier than the birth date.
        const double dayCount = date - birthDate;
        std::vector<std::string> fields = {IsoDate(date), std::to_string(RhythmValue(Physical, dayCount)),
                                           std::to_string(RhythmValue(Emotional, dayCount)),
                                           std::to_string(RhythmValue(Intellectual, dayCount))};
        if (extra)
            for (const std::int16_t value : ExtraCycleValues(dayCount))
                fields.push_back(std::to_string(value));
        context.out << CsvRow(fields);
    }
    return kCommandDone;
}

// Without a person chosen, the rows cover everyone. Both ways end in writeDay, which joins texts
// prepared beforehand, because a long range over many people repeats the same names and rhythm
// sets on many rows.
int CriticalCommand(const CommandContext &context)
{
    const People people = ReadCommandPeople(context);
    const std::vector<BirthdayRecord> &records = people.records();
    const std::optional<BirthdayRecord> person = ChosenPerson(context, records);
    const DayRange range = ChosenRange(context);
    // Each person's ",slot,name," and each rhythm set's last field, written once.
    std::vector<std::string> personFields(records.size());
    // The position in records serves as the slot number here, and writeDay looks the text up by
    // the slot of the critical day, so the two must agree.
    for (std::size_t slot = 0; slot < records.size(); ++slot) {
        std::string &fields = personFields[slot];
        fields.append(",").append(std::to_string(slot)).append(",");
        AppendCsvField(fields, WithoutControlCharacters(people.name(static_cast<long>(slot))));
        fields += ',';
    }
    // Indexed by the rhythm set itself, a number from 1 to 7 for the combinations of three
    // rhythms. Entry 0, the empty set, stays blank because a critical day has at least one rhythm.
    std::string rhythmFields[8];
    for (RhythmSet rhythms = 1; rhythms < 8; ++rhythms)
        rhythmFields[rhythms] = CsvField(RhythmNames(rhythms, "+")).append(kCsvLineEnd);

    ChunkedOutput out(context.out);
    out.append(CsvRow({"date", "slot", "name", "rhythms"}));
    // A day's date once for all of its rows.
    const auto writeDay = [&](const CriticalDay *first, std::size_t count) {
        // Exactly the ten characters of yyyy-mm-dd with no closing zero, hence the explicit length
        // when it is appended.
        char date[10];
        PutIsoDate(date, DecodeDate(first->Date).value());
        // The rows of one call share the date of the first, so a caller may only pass days that
        // fall on the same date. For slot 3 a row is made of the date, ",3,name," and the rhythms
        // with their line end.
        for (const CriticalDay *day = first; day != first + count; ++day) {
            out.append({date, sizeof date});
            out.append(personFields[static_cast<std::size_t>(day->Slot)]);
            out.append(rhythmFields[day->Rhythms]);
        }
    };
    // For one person the days are passed on singly, which meets the same-date rule without
    // grouping them. BirthDateOf makes an unreadable birth date an error here.
    if (person)
        for (const CriticalDay &day : PersonCriticalDays(person->Slot, BirthDateOf(*person), range.from, range.days))
            writeDay(&day, 1);
    else
        VisitCriticalDays(records, range.from, range.days, writeDay);
    return kCommandDone;
}

// The table gives this word one file argument, and front() relies on it: on an empty list it would
// be undefined.
int ExportIcsCommand(const CommandContext &context)
{
    const People people = ReadCommandPeople(context);
    const std::vector<BirthdayRecord> &records = people.records();
    const DayRange range = ChosenRange(context);
    const std::string &path = context.arguments.positional().front();
    if (path == "-") {  // standard output, as for the other words
        context.out << BuildCalendar(records, range.from, range.days, context.setting.now);
        return kCommandDone;
    }
    try {
        WriteCalendarFile(path, records, range.from, range.days, context.setting.now);
    } catch (const LumoraError &e) {
        // The path is put in front because the message has to tell which file could not be
        // written. Other kinds of exception pass through unchanged.
        throw LumoraError(path + ": " + e.what());
    }
    return kCommandDone;
}

// Looks kUpcomingDays ahead when --days is not given. The heading is written first, so a range
// without birthdays still gives a valid CSV of one line.
int UpcomingCommand(const CommandContext &context)
{
    const People people = ReadCommandPeople(context);
    const std::vector<BirthdayRecord> &records = people.records();
    const DayRange range = ChosenRange(context, kUpcomingDays);
    context.out << CsvRow({"date", "slot", "name", "age"});
    for (const UpcomingBirthday &birthday : UpcomingBirthdays(records, range.from, range.days))
        context.out << CsvRow({IsoDate(birthday.Date), std::to_string(birthday.Slot),
                               WithoutControlCharacters(people.name(birthday.Slot)), std::to_string(birthday.Age)});
    return kCommandDone;
}

int CompatibilityCommand(const CommandContext &context)
{
    // The count is checked before the birthday file is read, so a wrong command line is reported
    // as such even when the file cannot be read. None, one or three slots are all refused.
    const std::vector<std::string> slots = context.arguments.values("--slot");
    if (slots.size() != 2)
        throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords",
                                                          "give --slot twice, once for each of the two people")));
    const People people = ReadCommandPeople(context);
    const std::vector<BirthdayRecord> &records = people.records();
    const BirthdayRecord first = RecordInSlot(records, slots[0]);
    const BirthdayRecord second = RecordInSlot(records, slots[1]);
    // Both birth dates are whole days here, so the time of day in a record has no influence on the
    // percentages.
    const Compatibility figures = CompatibilityOf(BirthDateOf(first), BirthDateOf(second));
    context.out << CsvRow({"rhythm", "percent"}) << CsvRow({"physical", std::to_string(figures.Physical)})
                << CsvRow({"emotional", std::to_string(figures.Emotional)})
                << CsvRow({"intellectual", std::to_string(figures.Intellectual)})
                << CsvRow({"mean", std::to_string(figures.Mean)});
    return kCommandDone;
}

// Where the person's birthday is shown: yyyy-mm-dd, --mm-dd without a
// year, the text as written when it is not a date, empty when none.
std::string FoundBirthday(const FoundContact &contact)
{
    // Text that could not be read as a date wins over the fields, so the user sees what the
    // address book really holds.
    if (!contact.unreadBirthday.empty())
        return contact.unreadBirthday;
    // Month 0 marks a contact without a birthday; a missing year alone is marked by year 0.
    if (contact.month == 0)
        return {};
    char text[10];
    // Year 0 is written as four zeros and then cut. For 7 March, "0000-03-07" gets a dash at index
    // 3 and the last seven characters give "--03-07".
    PutIsoDate(text, {contact.year, contact.month, contact.day});
    if (contact.year == 0)
        text[3] = '-';  // --mm-dd
    return contact.year == 0 ? std::string(text + 3, 7) : std::string(text, 10);
}

// Warnings and the columns read go to the error stream, which keeps standard output to one line
// per contact. The contact file is read and found to have people before the birthday file is
// prepared, so a useless input changes nothing.
int ImportCommand(const CommandContext &context)
{
    const std::string &path = context.arguments.positional().front();
    const ContactFile found = ReadContactFile(path);
    for (const std::string &problem : found.problems)
        context.err << "lumora " << context.word << ": "
                    << CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "warning: %1"), {path + ", " + problem})
                    << "\n";
    if (!found.columns.empty())
        context.err << "lumora " << context.word << ": " << path << ": "
                    << CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "columns read: %1"),
                                      {ColumnListText(found.columns)})
                    << "\n";
    if (found.contacts.empty())
        throw LumoraError(path + ": " + CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "no people found")));
    const bool dryRun = context.arguments.has("--dry-run");
    // A dry run must leave the disk as it is, so the birthday file is not prepared for it.
    if (!dryRun)
        PrepareCommandBirthdayFile(context);
    const People people = ReadCommandPeople(context);
    const std::vector<BirthdayRecord> &records = people.records();
    // The verdicts are reached for all contacts together, against the records as they stood before
    // the first one is appended.
    const std::vector<ImportCandidate> candidates = JudgeContacts(found.contacts, records);
    // The dry run stops where the real one would: at a full birthday file.
    std::size_t room = records.size() < std::size_t(kMaxRecords) ? kMaxRecords - records.size() : 0;
    int added = 0;
    for (const ImportCandidate &candidate : candidates) {
        const bool adding = candidate.verdict == ImportVerdict::Add;
        if (adding) {
            // Candidates are appended one by one, so those before a failure stay in the file and
            // the message can say how many. With room for 2 in a dry run, the third one to add
            // finds room at 0 and throws, reporting 2 added before.
            try {
                if (!dryRun)
                    AppendCandidates({&candidate});
                else if (room-- == 0)
                    throw FileFullError(kMaxRecords);
            } catch (const LumoraError &e) {
                throw LumoraError(context.setting.birthdayFile + ": " + e.what() + " " +
                                  CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "(%1 added before)"),
                                                 {std::to_string(added)}));
            }
        }
        // Adds 1 or 0, and only after the append has succeeded, so the count in the error message
        // leaves out the candidate that failed.
        added += adding;
        // Written after the append, so a line saying "added" is not printed for a person who did
        // not get in. A dry run prints the same word.
        context.out << (adding ? CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "added"))
                               : CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "skipped: %1"),
                                                {CommandText(VerdictText(candidate.verdict), "ImportVerdict")}))
                    << '\t' << FoundBirthday(candidate.contact) << '\t'
                    << WithoutControlCharacters(candidate.contact.name) << '\n';
    }
    return kCommandDone;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. Its texts are only marked for translation, so whoever shows them has to translate them. A
// null handler means the word cannot be run from here, and callers must test for it before
// calling.
const std::vector<CommandWord> &CommandWords()
{
    static const std::vector<CommandWord> words = {
        {"list", "", QT_TRANSLATE_NOOP("CommandWords", "one line per birthday, in the list's order"), {}, {}, &ListCommand},
        {"values",
         "(--slot N | --name NAME) [--from DATE] [--days D] [--extra]",
         QT_TRANSLATE_NOOP("CommandWords",
                           "CSV: the three rhythms' values, day by day (--extra: and the extra cycles')"),
         {kSlot, kName, kFrom, kDays, kExtra},
         {},
         &ValuesCommand},
        {"critical",
         "[--slot N | --name NAME] [--from DATE] [--days D]",
         QT_TRANSLATE_NOOP("CommandWords", "CSV: the critical days of one person or everyone"),
         {kSlot, kName, kFrom, kDays},
         {},
         &CriticalCommand},
        {"export-ics",
         "FILE [--from DATE] [--days D]",
         QT_TRANSLATE_NOOP("CommandWords",
                           "iCalendar file (- for standard output): everyone's critical days and birthdays"),
         {kFrom, kDays},
         {QT_TRANSLATE_NOOP("CommandWords", "calendar file to write (FILE)")},
         &ExportIcsCommand},
        {"upcoming",
         "[--from DATE] [--days D]",
         QT_TRANSLATE_NOOP("CommandWords", "CSV: everyone's birthdays to come, by date then slot (D default 30)"),
         {kFrom, kDays},
         {},
         &UpcomingCommand},
        {"compatibility",
         "--slot A --slot B",
         QT_TRANSLATE_NOOP("CommandWords", "CSV: how far two people's rhythms agree, per rhythm and mean"),
         {kSlots},
         {},
         &CompatibilityCommand},
        {"import",
         "FILE [--dry-run]",
         QT_TRANSLATE_NOOP(
             "CommandWords",
             "people from a vCard or CSV file: one line each, added or skipped and why; appended unless --dry-run"),
         {kDryRun},
         {QT_TRANSLATE_NOOP("CommandWords", "address book file to read (FILE)")},
         &ImportCommand},
        // Pages drawn with Qt's PDF writer: the window program runs it.
        {"planner",
         "--year YYYY [--slot N]... FILE",
         QT_TRANSLATE_NOOP("CommandWords",
                           "PDF (- for standard output): a year planner, a month a page, of everyone or the slots given"),
         {kYear, kSlots},
         {QT_TRANSLATE_NOOP("CommandWords", "PDF file to write (FILE)")},
         nullptr},
    };
    return words;
}
