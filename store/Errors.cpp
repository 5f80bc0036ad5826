#include "store/Errors.h"

#include <cerrno>

#include "store/GroupedNumber.h"

namespace {

std::string FileFullText(long count, const std::string &thousandsSeparator)
{
    return "The birthday file is full: it already holds " + FormatGroupedNumber(count, thousandsSeparator) +
           " records";
}

}  // namespace

FileFullError::FileFullError(long count) : LumoraError(FileFullText(count, ",")), count_(count) {}

std::string FileFullError::message(const std::string &thousandsSeparator) const
{
    return FileFullText(count_, thousandsSeparator);
}

BusyError::BusyError(const std::string &fileName)
    : LumoraError(fileName + " is busy: another program is changing it; nothing was written")
{
}

InOutError::InOutError(int code) : LumoraError(IoErrorMessage(code)), code_(code) {}

InOutError::InOutError(int code, const std::string &message) : LumoraError(message), code_(code) {}

std::string IoErrorMessage(int code)
{
    switch (code) {
    case kFileNotFound: return "File not found";
    case kInvalidFilename: return "Invalid filename";
    case kTooManyOpenFiles: return "Too many open files";
    case kAccessDenied: return "File access denied";
    case kInvalidDrive: return "Invalid drive";
    case kReadBeyondEnd: return "Read beyond end of file";
    case kDiskFull: return "Disk full";
    case kInvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code < 0 ? -code : code);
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
    default: return -error;  // unmapped: the negated errno value
    }
}

void ThrowIoErrorFromErrno()
{
    throw InOutError(IoCodeFromErrno(errno));
}
