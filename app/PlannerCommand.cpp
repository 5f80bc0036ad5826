/*
 * Turns a year and an optional choice of slots into planner pages and writes them as PDF to a file
 * or to standard output. The year is checked before the birthday list is read, and the PDF is
 * complete in memory before a byte goes out, so bad arguments leave an existing target as it was.
 * The folder guard is separate from the command: it has to be constructed before Qt's application
 * object and outlive it.
 */
#include "app/PlannerCommand.h"

#include <QDir>
#include <QFile>
#include <ostream>

#include "app/CommandSupport.h"
#include "app/CommandText.h"
#include "lists/PlannerPages.h"
#include "store/PosixFile.h"
#include "store/TextFormat.h"

int PlannerCommand(const CommandContext &context)
{
    const std::string yearText = context.arguments.value("--year");
    if (yearText.empty())
        throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "give the year with --year YYYY")));
    // Anything but one to four digits becomes 0, which the check below refuses: "12345" and "20x6"
    // both end in the usage error.
    const int year = AllDigits(yearText) && yearText.size() <= 4 ? DigitsValue(yearText) : 0;
    if (!IsPlannerYear(year))
        throw UsageError(CommandMessage(QT_TRANSLATE_NOOP("CommandWords", "the year \"%1\" is not one from 1 to 9999"),
                                        {yearText}));

    auto people = std::make_shared<const People>(ReadCommandPeople(context));
    std::vector<std::int16_t> chosen;
    for (const std::string &slot : context.arguments.values("--slot"))
        chosen.push_back(RecordInSlot(people->records(), slot).Slot);

    const QByteArray pdf = PlannerPages(people, year, chosen).pdf();
    const std::string &file = context.arguments.positional().front();
    if (file == "-") {
        context.out.write(pdf.constData(), pdf.size());
    } else {
        posixfile::ReplaceWholeFile(QFile::encodeName(QString::fromStdString(file)).toStdString(),
                                    std::vector<unsigned char>(pdf.begin(), pdf.end()));
    }
    return kCommandDone;
}

CommandRuntimeFolder::CommandRuntimeFolder()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Made with mode 0700 and owned by this user, as Qt requires.
        folder_.emplace(QDir::tempPath() + QStringLiteral("/lumora-runtime-XXXXXX"));
        if (folder_->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_->path()));
        else
            folder_.reset();  // then Qt's warning says what it falls back to
    }
}

CommandRuntimeFolder::~CommandRuntimeFolder()
{
    // Clears only a value the constructor set; one inherited from the environment stays.
    if (folder_)
        qunsetenv("XDG_RUNTIME_DIR");
}
