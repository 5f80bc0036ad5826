#include "store/FileMessages.h"

#include <algorithm>
#include <vector>

namespace {

// Lists this short stand in the box itself.
constexpr std::size_t kListedInTheBox = 10;

std::string Count(std::size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Lines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += "\n" + line;
    return text;
}

}  // namespace

FileMessage ImportMessage(const ImportResult &result)
{
    // Two groups, so that no file is said to be still there once it is gone.
    struct Group {
        std::string heading;
        const std::vector<std::string> &files;
    };
    const Group groups[] = {
        {Count(result.problems.size(), "old birthday file could not be imported and was left in place",
               "old birthday files could not be imported and were left in place"),
         result.problems},
        {Count(result.repaired.size(), "old birthday file was imported with a repair",
               "old birthday files were imported with a repair"),
         result.repaired},
    };
    FileMessage message;
    const bool listed = result.problems.size() + result.repaired.size() <= kListedInTheBox;
    for (const Group &group : groups) {
        if (group.files.empty())
            continue;
        std::string &text = listed ? message.summary : message.details;
        if (!text.empty())
            text += "\n\n";
        text += group.heading + ":" + Lines(group.files);
        if (!listed)
            message.summary += (message.summary.empty() ? "" : "\n") + group.heading + ".";
    }
    return message;
}

FileMessage DamageMessage(const FileContents &contents)
{
    if (contents.damage.empty())
        return {};
    using Kind = FileDamage::Kind;
    struct KindText {
        Kind kind;
        const char *one;
        const char *many;
    };
    static const KindText kinds[] = {
        {Kind::NotADate, "birth date that is no date", "birth dates that are no dates"},
        {Kind::NameLength, "name length over 40", "name lengths over 40"},
        {Kind::SlotMismatch, "record whose slot number is not its place", "records whose slot numbers are not their places"},
        {Kind::BelowMinusOne, "slot number below -1", "slot numbers below -1"},
        {Kind::UnknownLanguage, "unknown language", "unknown languages"},
        {Kind::UnknownSpan, "unknown chart span", "unknown chart spans"},
        {Kind::PartialRecord, "torn last record", "torn last records"},
        {Kind::PastLastSlot, "run of records past the last slot", "runs of records past the last slot"},
    };
    std::string found;
    for (const KindText &kind : kinds) {
        const auto n = static_cast<std::size_t>(std::count_if(
            contents.damage.begin(), contents.damage.end(), [&](const FileDamage &d) { return d.kind == kind.kind; }));
        if (n > 0)
            found += (found.empty() ? "" : ", ") + Count(n, kind.one, kind.many);
    }
    FileMessage message;
    message.summary = "The birthday file is damaged: " + found + " among its " +
                      Count(contents.recordCount, "record", "records") +
                      ". The readable birthdays are listed; the details say what is wrong where.";
    message.details = Lines(DamageTexts(contents)).substr(1);
    return message;
}
