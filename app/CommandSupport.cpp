/*
 * Holds the steps that command functions share: reading the people, making the birthday file ready
 * for a first write, and turning --slot, --name, --from and --days into a record or a range of
 * days. Faults in what was typed leave as UsageError and file faults as LumoraError with the path
 * in front, so RunCommandWord can give them different exit codes. Warnings go to context.err,
 * apart from the command's output.
 */
#include "app/CommandSupport.h"

#include <cmath>
#include <ostream>

#include "app/CommandText.h"
#include "store/BirthdayFile.h"
#include "store/Cp1252.h"
#include "store/LegacyImport.h"
#include "store/PosixFile.h"
#include "store/ProgramFiles.h"

namespace {

// A whole number of at most nine digits, an optional minus first.
std::optional<long> WholeNumber(const std::string &text)
{
    // At most nine digits keep the value within even a 32-bit long, so std::stol cannot overflow.
    // "-12" is read as 12 and then negated.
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
    throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "'%1' is not a valid date (yyyy-mm-dd)"), {text}));
}

}  // namespace

People ReadCommandPeople(const CommandContext &context, bool inListOrder)
{
    const std::string &path = context.setting.birthdayFile;
    PeopleRead read;
    try {
        // A data folder not used yet: nobody on the list.
        if (!posixfile::NameTaken(path))
            return {};
        read = inListOrder ? ReadPeople(path, '-') : ReadPeopleUnlisted(path);
    } catch (const LumoraError &e) {
        throw LumoraError(path + ": " + e.what());
    }
    // Damage is only warned about here: the people that could be read are still returned.
    for (const std::string &problem : DamageTexts(read.contents))
        context.err << "lumora " << context.word << ": "
                    << CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "warning: %1"), {problem}) << "\n";
    // A member is not moved implicitly on return, so without std::move the people would be copied.
    return std::move(read.people);
}

void PrepareCommandBirthdayFile(const CommandContext &context)
{
    const std::string &path = context.setting.birthdayFile;
    const std::string folder = posixfile::DirectoryOf(path);
    ProgramFiles files;
    files.birthdayFile = path;
    files.backupFile = BackupFileIn(folder);
    // PrepareBirthdayFileCore takes no file names, so they have to be bound before it is called.
    // path refers to the setting's string, not to the struct moved from here, and stays usable for
    // the messages below.
    BindFiles(std::move(files));
    ImportResult result;
    try {
        posixfile::CreateFolders(folder);
        result = PrepareBirthdayFileCore();
    } catch (const LumoraError &e) {
        throw LumoraError(path + ": " + e.what());
    }
    auto tell = [&](const std::string &text) { context.err << "lumora " << context.word << ": " << text << "\n"; };
    for (const std::string &problem : result.problems)
        tell(CommandMessage(
            QT_TRANSLATE_NOOP("CommandWords",
                              "warning: an old birthday file could not be imported and was left in place: %1"),
            {problem}));
    for (const std::string &repaired : result.repaired)
        tell(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "an old birthday file was imported with a repair: %1"),
                            {repaired}));
    if (result.imported > 0)
        tell(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "old birthday files imported into the new %1: %2"),
                            {posixfile::BaseNameOf(path), std::to_string(result.imported)}));
}

// nullopt means only that neither option was given; a slot or name that finds nothing throws
// instead.
std::optional<BirthdayRecord> ChosenPerson(const CommandContext &context, const std::vector<BirthdayRecord> &records)
{
    const bool bySlot = context.arguments.has("--slot");
    const bool byName = context.arguments.has("--name");
    if (bySlot && byName)
        throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "give --slot or --name, not both")));
    if (bySlot)
        return RecordInSlot(records, context.arguments.value("--slot"));
    if (byName) {
        const std::string name = context.arguments.value("--name");
        std::vector<const BirthdayRecord *> found;
        // The record's name is converted from code page 1252 to UTF-8 before it is compared with
        // the argument, or accented letters would not match. The match is exact, case included,
        // and records with a negative slot are passed over.
        for (const BirthdayRecord &record : records)
            if (record.Slot >= 0 && Cp1252ToUtf8(record.Name) == name)
                found.push_back(&record);
        if (found.empty())
            throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "no birthday has the name \"%1\""),
                                            {name}));
        if (found.size() > 1) {
            std::string slots;
            // Two records in slots 3 and 8 give "3, 8", which the message offers as values for
            // --slot.
            for (const BirthdayRecord *record : found)
                slots += (slots.empty() ? "" : ", ") + std::to_string(record->Slot);
            throw UsageError(CommandMessage(
                QT_TRANSLATE_NOOP("CommandWords",
                                  "%1 birthdays have the name \"%2\" (slots %3); choose one with --slot"),
                {std::to_string(found.size()), name, slots}));
        }
        return *found.front();
    }
    return std::nullopt;
}

BirthdayRecord RequiredPerson(const CommandContext &context, const std::vector<BirthdayRecord> &records)
{
    // An unknown slot or name has already thrown inside ChosenPerson, so the message below is only
    // for a command given neither option.
    if (auto person = ChosenPerson(context, records))
        return *person;
    throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "give --slot N or --name NAME")));
}

BirthdayRecord RecordInSlot(const std::vector<BirthdayRecord> &records, const std::string &text)
{
    const auto slot = WholeNumber(text);
    if (!slot)
        throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "--slot needs a whole number, not '%1'"),
                                        {text}));
    // "-1" passes as a whole number, so the Slot >= 0 test is what keeps it from matching a record
    // that is not live.
    for (const BirthdayRecord &record : records)
        if (record.Slot >= 0 && record.Slot == *slot)
            return record;
    throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "no birthday has slot %1"), {text}));
}

DayRange ChosenRange(const CommandContext &context, int defaultDays)
{
    // floor drops the time of day, so a clock value of 45000.75 starts the range at 45000.
    DayRange range{std::floor(context.setting.now), defaultDays};
    if (context.arguments.has("--from"))
        range.from = DateOption(context.arguments.value("--from"));
    if (context.arguments.has("--days")) {
        const std::string text = context.arguments.value("--days");
        const auto days = WholeNumber(text);
        // The test for no value comes first, since the number may be read only when there is one.
        // What passes is small enough for the cast to int below.
        if (!days || *days < 1 || *days > kMostCommandDays)
            throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords",
                                                              "--days needs a whole number from 1 to %1, not '%2'"),
                                            {std::to_string(kMostCommandDays), text}));
        range.days = static_cast<int>(*days);
    }
    // The first day counts, so 31 days from day 45000 end on 45030. One day starting on the last
    // day number is accepted, two are not. The test also covers a default count that was never
    // checked above.
    if (range.from + range.days - 1 > kLastDayNumber)
        throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "the range goes past 9999-12-31")));
    return range;
}
