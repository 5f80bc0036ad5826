/*
 * Builds the box text and details for the two reports on the birthday file. ImportMessage puts its
 * lists in the summary while they are short, and otherwise leaves only the headings there and
 * moves the lists to the details. DamageMessage counts the damage by kind for the summary and
 * always lists the single findings in the details. Both give an empty message when there is
 * nothing to tell.
 */
#include "store/FileMessages.h"

#include <algorithm>
#include <vector>

#include "store/UserText.h"

namespace {

// Lists this short stand in the box itself.
constexpr std::size_t kListedInTheBox = 10;

// Puts the newline before each line, so the result can follow a heading directly; an empty list
// gives an empty string.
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
        // Has no end punctuation, because it is followed by a colon above a list and by a full
        // stop in a bare summary.
        std::string heading;
        // Refers to the vector inside result, so a Group must not outlive it.
        const std::vector<std::string> &files;
    };
    const Group groups[] = {
        {UserCount(result.problems.size(),
                   QT_TRANSLATE_N_NOOP("CoreMessages",
                                       "%n old birthday file could not be imported and was left in place"),
                   QT_TRANSLATE_N_NOOP("CoreMessages",
                                       "%n old birthday files could not be imported and were left in place")),
         result.problems},
        {UserCount(result.repaired.size(),
                   QT_TRANSLATE_N_NOOP("CoreMessages", "%n old birthday file was imported with a repair"),
                   QT_TRANSLATE_N_NOOP("CoreMessages", "%n old birthday files were imported with a repair")),
         result.repaired},
    };
    FileMessage message;
    // The limit is for both groups together: 7 problems and 3 repairs are listed in the box, while
    // 8 and 3 send both lists to the details.
    const bool listed = result.problems.size() + result.repaired.size() <= kListedInTheBox;
    for (const Group &group : groups) {
        // Headings are built even for a count of zero; this keeps them out of the message.
        if (group.files.empty())
            continue;
        std::string &text = listed ? message.summary : message.details;
        // A blank line parts the second group from the first, and none is added when only one
        // group has files.
        if (!text.empty())
            text += "\n\n";
        text += UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1:"), {group.heading}) + Lines(group.files);
        // With 12 problems and 3 repairs the summary is two heading lines, and the files are found
        // only in the details.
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
    // The macros only mark the texts for translation and leave them as they are, so this table can
    // be built once; UserCount gets the pair together with the number. The row order is the order
    // in the summary, and a kind without a row would be missing from it.
    static const KindText kinds[] = {
        {Kind::NotADate, QT_TRANSLATE_N_NOOP("CoreMessages", "%n birth date that is no date"),
         QT_TRANSLATE_N_NOOP("CoreMessages", "%n birth dates that are no dates")},
        {Kind::NameLength, QT_TRANSLATE_N_NOOP("CoreMessages", "%n name length over 40"),
         QT_TRANSLATE_N_NOOP("CoreMessages", "%n name lengths over 40")},
        {Kind::SlotMismatch, QT_TRANSLATE_N_NOOP("CoreMessages", "%n record whose slot number is not its place"),
         QT_TRANSLATE_N_NOOP("CoreMessages", "%n records whose slot numbers are not their places")},
        {Kind::BelowMinusOne, QT_TRANSLATE_N_NOOP("CoreMessages", "%n slot number below -1"),
         QT_TRANSLATE_N_NOOP("CoreMessages", "%n slot numbers below -1")},
        {Kind::UnknownLanguage, QT_TRANSLATE_N_NOOP("CoreMessages", "%n unknown language"),
         QT_TRANSLATE_N_NOOP("CoreMessages", "%n unknown languages")},
        {Kind::UnknownSpan, QT_TRANSLATE_N_NOOP("CoreMessages", "%n unknown chart span"),
         QT_TRANSLATE_N_NOOP("CoreMessages", "%n unknown chart spans")},
        {Kind::PartialRecord, QT_TRANSLATE_N_NOOP("CoreMessages", "%n torn last record"),
         QT_TRANSLATE_N_NOOP("CoreMessages", "%n torn last records")},
        {Kind::PastLastSlot, QT_TRANSLATE_N_NOOP("CoreMessages", "%n run of records past the last slot"),
         QT_TRANSLATE_N_NOOP("CoreMessages", "%n runs of records past the last slot")},
    };
    std::string found;
    for (const KindText &kind : kinds) {
        // Counts entries of the damage list, so a run of records past the last slot counts as one.
        const auto n = static_cast<std::size_t>(std::count_if(contents.damage.begin(), contents.damage.end(),
                                                              [&](const FileDamage &d) { return d.kind == kind.kind; }));
        // Kinds that were not found are skipped, which leaves a list such as "2 unknown languages,
        // 1 torn last record".
        if (n > 0)
            found += (found.empty() ? "" : ", ") + UserCount(n, kind.one, kind.many);
    }
    FileMessage message;
    message.summary = UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "The birthday file is damaged: %1 among its %2. "
                                                                    "The readable birthdays are listed; the details "
                                                                    "say what is wrong where."),
                                  {found,
                                   UserCount(contents.recordCount, QT_TRANSLATE_N_NOOP("CoreMessages", "%n record"),
                                             QT_TRANSLATE_N_NOOP("CoreMessages", "%n records"))});
    // Drops the newline that Lines puts first. This relies on at least one damage text, since
    // substr(1) throws on an empty string.
    message.details = Lines(DamageTexts(contents)).substr(1);
    return message;
}
