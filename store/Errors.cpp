/*
 * Turns failures into exceptions that carry a text for the user. An errno value goes through
 * IoCodeFromErrno to a run-time error code, and the InOutError constructor gets its text for that
 * code from IoErrorMessage. Both switches have a default, so an unknown value still gives a code
 * and a text.
 */
#include "store/Errors.h"

#include <cerrno>

#include "store/GroupedNumber.h"
#include "store/UserText.h"

namespace {

// Takes the count already formatted, so that the constructor and message() share one wording and
// differ only in the separator.
std::string FileFullText(const std::string &count)
{
    return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "The birthday file is full: it already holds %1 records"),
                       {count});
}

}  // namespace

// The text of what() is fixed here; count_ is kept so that message() can format the number again.
FileFullError::FileFullError(long count) : LumoraError(FileFullText(UserNumber(count))), count_(count) {}

std::string FileFullError::message(const std::string &thousandsSeparator) const
{
    return FileFullText(FormatGroupedNumber(count_, thousandsSeparator));
}

BusyError::BusyError(const std::string &fileName)
    : LumoraError(UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                "%1 is busy: another program is changing it; nothing was written"),
                              {fileName}))
{
}

InOutError::InOutError(int code) : LumoraError(IoErrorMessage(code)), code_(code) {}

InOutError::InOutError(int code, const std::string &message) : LumoraError(message), code_(code) {}

std::string IoErrorMessage(int code)
{
    switch (code) {
    case kFileNotFound: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "File not found"));
    case kInvalidFilename: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "Invalid filename"));
    case kTooManyOpenFiles: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "Too many open files"));
    case kAccessDenied: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "File access denied"));
    case kInvalidDrive: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "Invalid drive"));
    case kReadBeyondEnd: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "Read beyond end of file"));
    case kDiskFull: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "Disk full"));
    case kInvalidNumericInput: return UserText(QT_TRANSLATE_NOOP("CoreMessages", "Invalid numeric input"));
    default:
        // An unmapped errno arrives negated and is shown without its sign: -5 reads "I/O error 5".
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "I/O error %1"),
                           {std::to_string(code < 0 ? -code : code)});
    }
}

int IoCodeFromErrno(int error)
{
    switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
    case ELOOP: return kInvalidFilename;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return kAccessDenied;
    case ENODEV:
    case ENXIO: return kInvalidDrive;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    // The sign keeps the two numberings apart: errno 5 is EIO on Linux, while code 5 means access
    // denied.
    default: return -error;  // unmapped: the negated errno value
    }
}

void ThrowIoErrorFromErrno()
{
    // Call this straight after the failing call, since any library call in between may change
    // errno.
    throw InOutError(IoCodeFromErrno(errno));
}
