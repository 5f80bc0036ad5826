#pragma once
// What the command words share: the birthday file read for a command, the
// person named by --slot or --name, the range of --from and --days, and the
// output formats (ISO dates, RFC 4180 CSV, from store/TextFormat.h).

#include <optional>
#include <ostream>
#include <string_view>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "store/BirthdayRecord.h"
#include "store/TextFormat.h"  // the output formats
#include "store/People.h"

// The people of the birthday file, with the list's order when asked for.
// Damage that can be stepped over is reported on err as a warning; a file
// error throws LumoraError naming the file.
People ReadCommandPeople(const CommandContext &context, bool inListOrder = false);

// Before a command's first write: binds the birthday file's names to the
// command's folder and, where there is no birthday file yet, makes the folder
// and the file as the window does (the old *.bio files imported once). What
// that import left or repaired is reported on err.
void PrepareCommandBirthdayFile(const CommandContext &context);

// The live record chosen by --slot N or --name NAME (exact name). nullopt
// when neither is given; UsageError for both, an unknown slot or name, or a
// name several records have (their slots listed).
std::optional<BirthdayRecord> ChosenPerson(const CommandContext &context, const std::vector<BirthdayRecord> &records);
// The same, when one of the two is required.
BirthdayRecord RequiredPerson(const CommandContext &context, const std::vector<BirthdayRecord> &records);

struct DayRange {
    DayNumber from = 0;  // whole day number
    int days = 0;
};
// --from yyyy-mm-dd (default today) and --days D (1..kMostCommandDays, default kDefaultCommandDays);
// UsageError for a bad date or count, or a range past 9999-12-31.
DayRange ChosenRange(const CommandContext &context, int defaultDays = kDefaultCommandDays);

// The live record in `slot`; UsageError when there is none. `text` is the
// slot as given, for the message.
BirthdayRecord RecordInSlot(const std::vector<BirthdayRecord> &records, const std::string &text);

// Output gathered into pieces of a fixed size before it goes to the stream,
// so that a long table costs one write per piece and never sits whole in
// memory. What is left goes out on flush() or at the end.
class ChunkedOutput {
public:
    explicit ChunkedOutput(std::ostream &out) : out_(out) { text_.reserve(kChunkBytes); }
    ChunkedOutput(const ChunkedOutput &) = delete;
    ChunkedOutput &operator=(const ChunkedOutput &) = delete;
    ~ChunkedOutput() { flush(); }

    void append(std::string_view text)
    {
        if (text_.size() + text.size() > kChunkBytes)
            flush();
        text_ += text;
    }
    void flush()
    {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr std::size_t kChunkBytes = 1 << 16;
    std::ostream &out_;
    std::string text_;
};
