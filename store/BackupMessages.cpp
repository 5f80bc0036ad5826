#include "store/BackupMessages.h"

namespace {

const std::string kRule(64, '-');

std::string Heading()
{
    return "Cyclarions\r" + kRule + "\r";
}

}  // namespace

std::string BackupMessage(const BackupCounts &counts, const std::string &sep)
{
    return Heading() + "Birthdays processed:\t\t" + FormatGroupedNumber(counts.processed, sep) +
           "\rBirthdays purged:\t\t" + FormatGroupedNumber(counts.purged, sep) +
           "\rBirthdays backed up:\t\t" + FormatGroupedNumber(counts.backedUp, sep);
}

std::string RestoreMessage(int restored, const std::string &sep)
{
    return Heading() + "Birthdays restored:\t\t" + FormatGroupedNumber(restored, sep);
}
