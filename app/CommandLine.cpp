/*
 * Turns the words of a command line into one call of a command function and an exit code.
 * RunCommandWord finds the word's row in the CommandWords table, ParseArguments checks the other
 * words against that row, and then the row's function runs, or the one registered through
 * ProvideWindowCommand. Faults travel as exceptions up to RunCommandWord, which turns them into
 * messages and codes. The help texts are built from the same table, so a new row appears there
 * unaided.
 */
#include "app/CommandLine.h"

#include "app/CommandText.h"

#include <algorithm>
#include <ostream>

namespace {

const CommandWord *FindWord(std::string_view name)
{
    for (const CommandWord &word : CommandWords())
        if (word.name == name)
            return &word;
    return nullptr;
}

// Returns a reference to the stored function pointer, so one function serves both to read and to
// assign it. A name not met before gets a null entry. Use the reference at once: a later call may
// grow the vector and leave it dangling.
int (*&WindowRunner(std::string_view name))(const CommandContext &)
{
    static std::vector<std::pair<std::string, int (*)(const CommandContext &)>> runners;
    for (auto &[word, run] : runners)
        if (word == name)
            return run;
    return runners.emplace_back(std::string(name), nullptr).second;
}

std::string WordList()
{
    std::string names;
    for (const CommandWord &word : CommandWords())
        names += (names.empty() ? "" : ", ") + std::string(word.name);
    return names;
}

const CommandOption *FindOption(const CommandWord &word, std::string_view name)
{
    for (const CommandOption &option : word.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

CommandArguments ParseArguments(const CommandWord &word, const std::vector<std::string> &words)
{
    CommandArguments arguments;
    for (std::size_t k = 1; k < words.size(); ++k) {
        const std::string &text = words[k];
        // A lone "-" or an empty word counts as positional. Anything longer with a leading "-"
        // must be an option of this word, so a negative number can only be given as an option's
        // value.
        if (text.size() < 2 || text[0] != '-') {
            arguments.addPositional(text);
            continue;
        }
        if (text == "--help") {  // the word's usage, whatever else is given
            arguments.set(text, {});
            // Leaving here skips the count of positional arguments, so help works without the
            // required ones.
            return arguments;
        }
        const auto equals = text.find('=');
        // Only the first "=" splits: "--name=a=b" gives --name and "a=b". Without one, find
        // returns npos and substr keeps the whole text.
        const std::string name = text.substr(0, equals);
        const CommandOption *option = FindOption(word, name);
        if (!option) {
            if (name == "--data-dir" || name == "--config-dir")
                throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "%1 goes before the command word"),
                                                {name}));
            throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "unknown option \"%1\""), {name}));
        }
        if (arguments.has(name) && !option->repeatable)
            throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "%1 is given twice"), {name}));
        if (!option->takesValue) {
            if (equals != std::string::npos)
                throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "%1 takes no value"), {name}));
            arguments.set(name, {});
        } else if (equals != std::string::npos) {
            arguments.set(name, text.substr(equals + 1));
        } else if (k + 1 < words.size()) {
            // The next word is taken even when it starts with "-", as in "--slot -3", and ++k
            // keeps the loop from reading it again.
            arguments.set(name, words[++k]);
        } else {
            throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "%1 needs a value"), {name}));
        }
    }
    // With two arguments wanted and one given, arguments[1] names the first one missing; with
    // three given, positional()[2] is the first one too many.
    const std::size_t wanted = word.arguments.size();
    const std::size_t given = arguments.positional().size();
    if (given < wanted)
        throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "give the %1"),
                                        {CommandText(word.arguments[given])}));
    if (given > wanted)
        throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "unexpected argument \"%1\""),
                                        {arguments.positional()[wanted]}));
    return arguments;
}

}  // namespace

// False for an unknown word as well, so the launcher goes on to RunCommandWord, which reports it.
bool NeedsWindowLibrary(std::string_view word)
{
    const CommandWord *found = FindWord(word);
    return found && !found->run;
}

void ProvideWindowCommand(std::string_view word, int (*run)(const CommandContext &context))
{
    WindowRunner(word) = run;
}

bool CommandArguments::has(std::string_view option) const
{
    return std::any_of(options_.begin(), options_.end(), [&](const auto &entry) { return entry.first == option; });
}

// Also empty for an option given with no value or an empty one; has() tells these from an absent
// option. For a repeated option this is the first value.
std::string CommandArguments::value(std::string_view option) const
{
    for (const auto &[name, value] : options_)
        if (name == option)
            return value;
    return {};
}

std::vector<std::string> CommandArguments::values(std::string_view option) const
{
    std::vector<std::string> found;
    for (const auto &[name, value] : options_)
        if (name == option)
            found.push_back(value);
    return found;
}

// Adds an entry even if the option is there already: values() needs the repeats, and
// ParseArguments refuses them where they are not allowed.
void CommandArguments::set(std::string_view option, std::string value)
{
    options_.emplace_back(std::string(option), std::move(value));
}

namespace {

bool TakesRange(const CommandWord &word)
{
    return FindOption(word, "--from") || FindOption(word, "--days");
}

std::string RangeHelp()
{
    return CommandMessage(QT_TRANSLATE_NOOP("CommandWords",
                                            "DATE is yyyy-mm-dd (default today); D is 1 to %1 days (default %2)."),
                          {std::to_string(kMostCommandDays), std::to_string(kDefaultCommandDays)}) +
           "\n";
}

}  // namespace

std::string WordUsage(const CommandWord &word)
{
    const std::string line = std::string(word.name) + (word.usage.empty() ? "" : " ") + std::string(word.usage);
    return CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "Usage: lumora [--data-dir DIR] %1"), {line}) + "\n" +
           CommandText(word.summary) + ".\n" + (TakesRange(word) ? RangeHelp() : "");
}

std::string CommandHelp()
{
    std::vector<std::string> usages;
    std::size_t width = 0;
    for (const CommandWord &word : CommandWords()) {
        usages.push_back("  " + std::string(word.name) + (word.usage.empty() ? "" : " ") + std::string(word.usage));
        width = std::max(width, usages.back().size());
    }
    std::string help = CommandMessage(QT_TRANSLATE_NOOP(
                           "CommandWords",
                           "Commands (after the options; none opens a window; only import writes the birthday file):")) +
                       "\n";
    // Pads each usage to the longest plus two: with a width of 30, a usage of 12 characters gets
    // 20 spaces. No usage is longer than width, so the unsigned subtraction cannot wrap. The
    // usages were gathered in table order, so k fits both lists.
    for (std::size_t k = 0; k < usages.size(); ++k)
        help += usages[k] + std::string(width + 2 - usages[k].size(), ' ') + CommandText(CommandWords()[k].summary) +
                "\n";
    return help + RangeHelp() +
           CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "lumora WORD --help shows one word's usage.")) + "\n";
}

int RunCommandWord(const std::vector<std::string> &words, const CommandSetting &setting, std::ostream &out,
                   std::ostream &err)
{
    const std::string name = words.empty() ? std::string() : words.front();
    const CommandWord *word = FindWord(name);
    if (!word) {
        err << "lumora: "
            << CommandMessage(QT_TRANSLATE_NOOP("CommandWords",
                                                "unknown command \"%1\"; the commands are %2 (see lumora --help)"),
                              {name, WordList()})
            << "\n";
        return kCommandUsageError;
    }
    try {
        const CommandArguments arguments = ParseArguments(*word, words);
        if (arguments.has("--help")) {
            out << WordUsage(*word);
            return out.flush() ? kCommandDone : kCommandFileError;
        }
        // The table's own function wins. WindowRunner gives null when nothing was registered for
        // the word.
        const auto run = word->run ? word->run : WindowRunner(word->name);
        if (!run)
            throw LumoraError(CommandMessage(
                QT_TRANSLATE_NOOP("CommandWords", "this command needs the window program, which was not loaded")));
        const int code = run({word->name, setting, arguments, out, err});
        // A full disk or a closed pipe must not pass for success.
        if (!out.flush()) {
            err << "lumora " << name << ": "
                << CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "the output could not be written.")) << "\n";
            return kCommandFileError;
        }
        return code;
    } catch (const UsageError &e) {
        // This handler has to stand before the general one, which would otherwise take usage
        // errors too and return the file error code.
        err << "lumora " << name << ": " << e.what() << "\n";
        return kCommandUsageError;
    } catch (const std::exception &e) {
        // Output written before the failure goes out first, so that it comes ahead of the message.
        // The full stop is added here, so texts thrown as plain errors should not end in one.
        out.flush();
        err << "lumora " << name << ": " << e.what() << ".\n";
        return kCommandFileError;
    }
}
