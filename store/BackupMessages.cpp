/*
 * Builds each report as one string: a heading closed by a rule, then a translated label and its
 * grouped count per line, with a CR between lines and none after the last.
 */
#include "store/BackupMessages.h"

#include "store/UserText.h"

namespace {

const std::string kRule(64, '-');

std::string Heading()
{
    return "Cyclarions\r" + kRule + "\r";
}

// The tabs line the counts up, so they stay out of the translated words.
std::string Line(std::string_view label, long count, const std::string &sep)
{
    return UserText(label) + "\t\t" + FormatGroupedNumber(count, sep);
}

}  // namespace

std::string BackupMessage(const BackupCounts &counts, const std::string &sep)
{
    // QT_TRANSLATE_NOOP only marks a label for the translators and yields it unchanged, so Line
    // has to pass it through UserText.
    return Heading() + Line(QT_TRANSLATE_NOOP("CoreMessages", "Birthdays processed:"), counts.processed, sep) + "\r" +
           Line(QT_TRANSLATE_NOOP("CoreMessages", "Birthdays purged:"), counts.purged, sep) + "\r" +
           Line(QT_TRANSLATE_NOOP("CoreMessages", "Birthdays backed up:"), counts.backedUp, sep);
}

std::string RestoreMessage(int restored, const std::string &sep)
{
    return Heading() + Line(QT_TRANSLATE_NOOP("CoreMessages", "Birthdays restored:"), restored, sep);
}
