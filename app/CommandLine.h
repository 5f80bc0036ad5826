#pragma once
// The command words for scripts: `lumora [options] WORD [arguments]`. Standard
// C++ only, so a command runs without a display and is tested headless. A
// command reads the birthday file; only import appends to it.
//
// To add a command: write its function and add a row to the table in
// app/CommandWords.cpp; the parsing, the --help line and the exit codes
// come from the row.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "store/DayNumber.h"
#include "store/Errors.h"

// Exit codes.
constexpr int kCommandDone = 0;
constexpr int kCommandFileError = 1;
constexpr int kCommandUsageError = 2;

// A fault in what was asked (unknown word or option, bad value, no such
// person): exit code 2.
class UsageError : public LumoraError {
public:
    using LumoraError::LumoraError;
};

// What the program hands every command.
struct CommandSetting {
    std::string birthdayFile;
    DayNumber now = 0;  // local date and time of day
};

struct CommandOption {
    std::string_view name;  // "--slot"
    bool takesValue = true;
    bool repeatable = false;  // may be given more than once
};

// The options and arguments given after a command word.
class CommandArguments {
public:
    bool has(std::string_view option) const;
    // The option's value; empty when not given.
    std::string value(std::string_view option) const;
    // Every value of a repeatable option, in the order given.
    std::vector<std::string> values(std::string_view option) const;
    const std::vector<std::string> &positional() const { return positional_; }

    void set(std::string_view option, std::string value);
    void addPositional(std::string argument) { positional_.push_back(std::move(argument)); }

private:
    std::vector<std::pair<std::string, std::string>> options_;
    std::vector<std::string> positional_;
};

struct CommandContext {
    std::string_view word;
    const CommandSetting &setting;
    const CommandArguments &arguments;
    std::ostream &out;
    std::ostream &err;
};

struct CommandWord {
    std::string_view name;
    std::string_view usage;    // what follows the word, e.g. "FILE [--days D]"
    std::string_view summary;  // one line for --help
    std::vector<CommandOption> options;
    std::vector<std::string_view> arguments;  // names of the positional arguments, all required
    // nullptr for a word that needs the window library (Qt's PDF writer): the
    // window program runs it, through the runner it provides.
    int (*run)(const CommandContext &context);
};

// Whether `word` is a command whose runner only the window program has, so
// the launcher hands it over rather than running it itself.
bool NeedsWindowLibrary(std::string_view word);
// The window program's runner of such a word, given before RunCommandWord.
void ProvideWindowCommand(std::string_view word, int (*run)(const CommandContext &context));

// The range of --from and --days: days from 1 to 3660, 31 when not given.
constexpr int kDefaultCommandDays = 31;
constexpr int kMostCommandDays = 3660;

// Every command, in the order --help lists them.
const std::vector<CommandWord> &CommandWords();

// The commands part of --help, one line each.
std::string CommandHelp();
// What `lumora WORD --help` prints: the word's usage and what it does.
std::string WordUsage(const CommandWord &word);

// Runs words[0] with the words after it. Messages go to err as
// "lumora: ..."; returns kCommandDone, kCommandFileError or kCommandUsageError.
int RunCommandWord(const std::vector<std::string> &words, const CommandSetting &setting, std::ostream &out,
                   std::ostream &err);
