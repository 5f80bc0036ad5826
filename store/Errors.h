#pragma once
// The program's failures. Each one stops the current user action; the
// central handler shows what() followed by a full stop.

#include <stdexcept>
#include <string>

class LumoraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failing file step. code follows the classic run-time error numbers:
// 2 file not found, 3 invalid filename, 4 too many open files, 5 access denied,
// 15 invalid drive, 100 read beyond end of file, 101 disk full,
// 106 invalid numeric input; a negative code is an unmapped errno value.
class InOutError : public LumoraError {
public:
    explicit InOutError(int code);
    InOutError(int code, const std::string &message);
    int code() const { return code_; }

private:
    int code_;
};

// A file another program holds locked for longer than a writer waits:
// "birthday.dat is busy: ...; nothing was written".
class BusyError : public LumoraError {
public:
    explicit BusyError(const std::string &fileName);
};

// A birthday file that already holds as many records as slot numbers allow.
// what() groups the count's thousands as the texts' language writes them
// (UserNumber: "32,768" in English); a window shows message() with the
// system's separator instead.
class FileFullError : public LumoraError {
public:
    explicit FileFullError(long count);
    long count() const { return count_; }
    std::string message(const std::string &thousandsSeparator) const;

private:
    long count_;
};

// Text that is not a date: "'%s' is not a valid date".
class ConvertError : public LumoraError {
public:
    using LumoraError::LumoraError;
};

enum IoCode : int {
    kFileNotFound = 2,
    kInvalidFilename = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kInvalidDrive = 15,
    kReadBeyondEnd = 100,
    kDiskFull = 101,
    kInvalidNumericInput = 106,
};

// A name that stands for a folder, named pipe, device or socket, where a
// file was wanted: "lumora.ini is a named pipe, not a file".
class NotAFileError : public InOutError {
public:
    explicit NotAFileError(const std::string &message) : InOutError(kInvalidFilename, message) {}
};

std::string IoErrorMessage(int code);

// The run-time error code for an errno value.
int IoCodeFromErrno(int error);

// Throws InOutError for the current errno.
[[noreturn]] void ThrowIoErrorFromErrno();
