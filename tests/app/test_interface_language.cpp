// The interface in the desktop's language. Under French, Spanish and German
// the main window, the birthday editor, a message box and the about box show no text a user
// reads that is the same as in English, unless the catalogue itself keeps it
// (a name, "OK", "Bio"); nothing is cut; and English needs no catalogue.

#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "AppFixture.h"
#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "contacts/ContactImport.h"
#include "cycles/CalendarFile.h"
#include "cycles/Reminders.h"
#include "editor/BirthdayEditor.h"
#include "lang/Vocabulary.h"
#include "platform/ErrorHandler.h"
#include "platform/InterfaceLanguage.h"
#include "platform/PickList.h"
#include "platform/ScrollingPanel.h"
#include "store/Backup.h"
#include "store/BackupMessages.h"
#include "store/Errors.h"
#include "store/FileMessages.h"
#include "store/LegacyImport.h"
#include "store/PosixFile.h"
#include "store/TextCatalogue.h"
#include "store/UserText.h"
#include "tests/support/EnglishLeft.h"

namespace {

// "&Save..." and "Save" are the same words to a reader.
QString Plain(QString text)
{
    // A doubled ampersand stands for a real one on a label, so it is parked as \x01 while the
    // single shortcut marks are removed, then put back as one: "Sa&ve && Close" becomes "Save &
    // Close". Removing first would lose both.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    // Trimming comes before the test for dots, so that a trailing space can't hide them: "Save...
    // " ends as "Save".
    text = text.trimmed();
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

// The outcome of reading one window in one language. The texts form a set, so a word shown twice
// counts once and two languages can be compared by lookup. An entry in cut makes the test fail
// with that entry as its message.
struct Reading {
    QSet<QString> texts;
    QStringList cut;  // controls whose text does not fit them
};

// Splits and cleans a text before storing it. KeptAsInEnglish cuts its entries the same way, and
// the two must stay alike or kept words would be reported as untranslated.
void Add(Reading &reading, const QString &text)
{
    // A hint is "tooltip|status text": both are read.
    for (const QString &part : text.split(u'|')) {
        // A missing half of a hint, or a text that was nothing but dots, comes out empty here and
        // is dropped.
        const QString plain = Plain(part);
        if (!plain.isEmpty())
            reading.texts.insert(plain);
    }
}

// Pixels added to the text width of a tool button in CheckFits.
constexpr int kToolButtonFrame = 2;

// A control laid out by hand at a fixed size must be wide enough for its text.
void CheckFits(Reading &reading, QWidget *widget, const QString &text)
{
    // isVisibleTo asks whether the control would show if its window did, so controls hidden on
    // purpose aren't measured.
    if (text.isEmpty() || !widget->isVisibleTo(widget->window()))
        return;
    // A wrapping label breaks its text over several lines, so the width it would like says nothing
    // about whether the text is cut.
    if (auto *label = qobject_cast<QLabel *>(widget); label && label->wordWrap())
        return;
    // A tool button's text under its picture is shortened with "…" when
    // wider than the button less its frame.
    const int needed = qobject_cast<QToolButton *>(widget)
                           ? widget->fontMetrics().horizontalAdvance(text) + kToolButtonFrame
                           : widget->sizeHint().width();
    // A width exactly equal to the need still fits: with 80 needed, 80 passes and 79 is reported.
    if (needed > widget->width())
        reading.cut << QStringLiteral("%1 \"%2\": %3 wide, needs %4")
                           .arg(widget->objectName(), text)
                           .arg(widget->width())
                           .arg(needed);
}

// Every text of window a user reads, on the screen or from a screen reader.
Reading Read(QWidget *window)
{
    // Walks the window once for widgets and once for actions, handing each text to Add. The casts
    // below are separate tests rather than a chain, since they pick out extra texts by kind on top
    // of those common to widgets.
    Reading reading;
    Add(reading, window->windowTitle());
    // findChildren goes down through the nested widgets but leaves out the window itself, so the
    // window is added to have its own tooltip and accessible texts read too.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << window;
    for (QWidget *widget : widgets) {
        Add(reading, widget->toolTip());
        Add(reading, widget->accessibleName());
        Add(reading, widget->accessibleDescription());
        // A widget without this property gives an invalid variant, whose string is empty and is
        // dropped by Add. No check for its presence is needed.
        Add(reading, widget->property("hint").toString());
        Add(reading, widget->property("caption").toString());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            Add(reading, label->text());
            CheckFits(reading, label, label->text());
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            Add(reading, button->text());
            CheckFits(reading, button, button->text());
        }
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            Add(reading, group->title());
        // Just the placeholder is read: what stands in the field is data, not interface text.
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            Add(reading, edit->placeholderText());
        // Goes through the whole list and not just the current item, since the user reads the rest
        // on opening the box.
        if (auto *box = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < box->count(); ++i)
                Add(reading, box->itemText(i));
        // The panel hands out its lines through its own method, so they are measured here against
        // the inside of its frame instead of through CheckFits.
        if (auto *ticker = qobject_cast<ScrollingPanel *>(widget))
            for (const QString &line : ticker->lines()) {
                Add(reading, line);
                if (ticker->fontMetrics().horizontalAdvance(line) > ticker->contentsRect().width())
                    reading.cut << QStringLiteral("%1 line \"%2\"").arg(ticker->objectName(), line);
            }
    }
    // Actions are not widgets, so the search above doesn't find them.
    for (QAction *action : window->findChildren<QAction *>()) {
        Add(reading, action->text());
        Add(reading, action->property("hint").toString());
    }
    return reading;
}

// The translations the catalogue keeps as they are in English.
QSet<QString> KeptAsInEnglish(const QString &language)
{
    // Reads the .ts file in the source tree, not the installed catalogue. If it can't be opened
    // the result is an empty set, which windowsReadInTheLanguage treats as a failure.
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/resources/translations/lumora_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> kept;
    QXmlStreamReader xml(&file);
    // Holds the last source text met. In a .ts message the source comes before its translation, so
    // at a translation element this is the English it belongs to.
    QString source;
    // atEnd is also true after a parse error, so a malformed file ends the loop with what was
    // gathered up to there.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // IncludeChildElements in the branch below matters: by default a child element inside the
        // text is an error to the reader, and the loop would stop at the first message with plural
        // forms.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") &&
                 xml.readElementText(QXmlStreamReader::IncludeChildElements) == source)  // numerus forms too
            for (const QString &part : source.split(u'|'))
                kept.insert(Plain(part));
    }
    return kept;
}

// The name in the test records. It also appears among the values of core messages, and HasWords
// takes it out of window texts, so one constant serves them all.
constexpr char kPerson[] = "Ann";

// What is left of a text once the names in it are taken out: the person's
// and the program's.
bool HasWords(QString text)
{
    // Names are the same in both languages and would otherwise count as untranslated. "Ann 1970"
    // is left as " 1970", which has no words.
    for (const char *name : {kPerson, "Cyclarions", "Lumora"})
        text.remove(QLatin1String(name));
    // A word is two letters in a row, in whatever script. Numbers, signs and single letters such
    // as "M" therefore don't count as text to translate.
    return text.contains(QRegularExpression(QStringLiteral("\\p{L}{2,}")));
}

// Fills the program's global person and record and appends the record to the birthday file. The
// file must be ready by then: ReadIn prepares it before it calls the window's reader.
void SomeoneChosen()
{
    CurrentPerson.Name = kPerson;
    CurrentPerson.BirthDate = Date(1970, 3, 5);
    CurrentPerson.Span = OneMonth;
    CurrentPerson.SpanDays = SpanDaysOf(OneMonth);
    CurrentPerson.Language = English;
    CurrentRecord = MakeRecord(0, kPerson, Date(1970, 3, 5));
    AppendBirthday(CurrentRecord);
}

// The delete question the editor asks, read while it is open.
Reading ReadDeleteQuestion()
{
    // The box is modal, so click() below doesn't return until it closes. The reading is therefore
    // done by a timer that fires inside the box's own event loop, and the result is carried out
    // through the captured locals.
    SomeoneChosen();
    EditorMode = EditorModeKind::Edit;
    TfrmBioName editor;
    editor.show();
    // With automatic answers on, no box would stay open to be read, so they are off for the length
    // of the click.
    MessageBox::setAutoAnswer(false);
    Reading reading;
    bool seen = false;
    // Queued before the click on purpose: code placed after the click would run when the box had
    // already gone.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            reading = Read(box);
            seen = true;
            // Closes the box so that click() can return. It comes after Read, which needs the box
            // still on screen.
            box->reject();
        }
    });
    editor.findChild<QToolButton *>("btnDelete")->click();
    // Put back at once, so that code running later doesn't stop at a box nobody answers.
    MessageBox::setAutoAnswer(true);
    // Reported through cut because the caller already fails on entries there. Without it a missing
    // question would look like a window with few texts.
    if (!seen)
        reading.cut << QStringLiteral("no question was asked");
    return reading;
}

// One window to be read. The name labels the test row; read sets up the program's state, builds
// and shows the window and returns its texts, by which time the window is destroyed.
struct WindowCase {
    const char *name;
    std::function<Reading()> read;
};

// Built on the first call and kept, so an index stored in a test row by the _data slot still means
// the same window when the test runs.
const QList<WindowCase> &Windows()
{
    static const QList<WindowCase> windows = {
        {"main window",
         [] {
             // The record goes into the file before the window is built, so that the list has a
             // row 0 to select below.
             SomeoneChosen();
             TfrmMain window;
             window.show();
             // Setting the row from code isn't a mouse click, so the click handler is called
             // directly to bring up what a user sees after choosing a person.
             window.list()->setCurrentRow(0);
             window.lstBirthdayClick();
             return Read(&window);
         }},
        {"birthday editor, new",
         [] {
             // The mode is a global and is set before the editor is constructed; the two editor
             // cases differ in this and in having a person chosen.
             EditorMode = EditorModeKind::New;
             TfrmBioName editor;
             editor.show();
             return Read(&editor);
         }},
        {"birthday editor, edit",
         [] {
             SomeoneChosen();
             EditorMode = EditorModeKind::Edit;
             TfrmBioName editor;
             editor.show();
             return Read(&editor);
         }},
        {"delete question", &ReadDeleteQuestion},
        {"about box",
         [] {
             TfrmAbout about(nullptr);
             about.show();
             return Read(&about);
         }},
    };
    return windows;
}

// Reads one window in one language with a fixture of its own, so records appended by one reading
// don't show up in the next. The language is installed before the window is built and English is
// put back before returning. Whether the installation worked is not reported from here;
// windowsReadInTheLanguage checks that itself.
Reading ReadIn(const QString &language, const WindowCase &window)
{
    AppFixture fixture;
    InstallInterfaceLanguage(language);
    PrepareBirthdayFileCore();
    Reading reading = window.read();
    InstallInterfaceLanguage(QStringLiteral("en"));
    return reading;
}

// A core message and the values it names (file names, people, the lines
// quoted from a file), which stay as they are in every language.
struct CoreText {
    // Finished text, already in the language that was installed when it was made; installing
    // another one later doesn't change it.
    std::string text;
    QStringList values;
};

// One core message to provoke. make gets the fixture so that it can place files in the test
// folder, and it runs while the language is installed.
struct CoreCase {
    const char *name;
    std::function<CoreText(AppFixture &)> make;
};

// Ends every line with a newline, the last included, so the number of newlines is the number of
// messages. coreMessagesHaveNoEnglishLeft relies on that to notice a lost one.
std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

// Runs a step that is expected to throw and returns the exception's message.
std::string ErrorOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        return e.what();
    }
    // A marker for a step that went through; coreMessagesHaveNoEnglishLeft looks for it and fails,
    // so a case that no longer provokes its error is noticed.
    return "(no error)";
}

// The checks in here mark the test as failed but return from this helper alone: the caller carries
// on after a failed write.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// More records than slot numbers reach.
QByteArray TooManyRecords()
{
    // One record over the limit. The grouped column below gives kMaxRecords as 32,768, so this
    // makes 32,769 records of zero bytes.
    return QByteArray((kMaxRecords + 1) * static_cast<int>(kBirthdayRecordSize), '\0');
}

// The message of a write cut short whose old bytes cannot be put back.
std::string LastingWriteFailure(bool overwrite)
{
    // Appended in both modes: overwriting needs a record in slot 0, and an append then has
    // something before it.
    BirthdayRecord first = MakeRecord(0, "", Date(1970, 3, 5));  // no name: "a person without a name"
    AppendBirthday(first);
    BirthdayRecord record = MakeRecord(0, kPerson, Date(1980, 1, 2));
    // Both branches of the conditional must have the same type, so the result of AppendBirthday is
    // cast to void to match WriteBirthday.
    auto write = [&] { overwrite ? WriteBirthday(0, record) : static_cast<void>(AppendBirthday(record)); };
    // The file as it is before the trial write, read with a limit of 65,536 bytes.
    const std::vector<unsigned char> before = posixfile::ReadWholeFile(BirthdayFileName(), 1 << 16);
    // A trial run with no failure set, made to learn which file call is the last write. Counting
    // it here saves fixing a call number that would shift whenever the store's sequence of calls
    // changes.
    filehooks::Reset();
    write();
    // Read before the file is put back, since restoring it writes as well.
    const int lastWrite = filehooks::WriteCalls().back();
    // The real run must start from the same bytes as the trial, or its calls might not fall on the
    // same numbers.
    posixfile::ReplaceWholeFile(BirthdayFileName(), before);
    filehooks::Reset();
    // The last write stops after 20 bytes, and from the next call on file work fails with EIO, so
    // the attempt to undo the damage fails too. If the trial's last write was call 5, call 5 is
    // shortened and calls from 6 on fail.
    filehooks::ShortenWriteAtCall(lastWrite, 20);
    filehooks::FailFromCallNumber(lastWrite + 1, EIO);
    const std::string message = ErrorOf(write);
    // Clears the failures before returning, so that later file work, such as the next case's,
    // isn't hit by them.
    filehooks::Reset();
    return message;
}

// The core messages checked for leftover English. As with Windows(), the list is built once and
// test rows refer to it by index.
const QList<CoreCase> &CoreCases()
{
    using Kind = FileDamage::Kind;
    static const QList<CoreCase> cases = {
        {"damage details",
         [](AppFixture &) {
             FileContents contents;
             contents.fileName = "birthday.dat";
             // Three whole records of 57 bytes and a tail of 20, 191 bytes in all, which agrees
             // with the partial record of 20 listed below.
             contents.fileSize = 3 * 57 + 20;
             contents.recordCount = 3;
             // Built by hand, so no damaged file is needed. UnknownSpan stands twice with
             // different values, and the partial record has slot -1 because it isn't a whole
             // record. With 32,768 slots counted from 0, 32768 is the first number past the last.
             contents.damage = {
                 {Kind::NameLength, 0, 99},    {Kind::NotADate, 1},           {Kind::SlotMismatch, 1, 7},
                 {Kind::BelowMinusOne, 2, -5}, {Kind::UnknownLanguage, 2, 9}, {Kind::UnknownSpan, 2, 1},
                 {Kind::UnknownSpan, 2, 7},    {Kind::PartialRecord, -1, 20}, {Kind::PastLastSlot, 32768}};
             return CoreText{Joined(DamageTexts(contents)), {"birthday.dat"}};
         }},
        {"damage summary",
         [](AppFixture &) {
             // Three faults over two records: both have a bad date and record 1 has an unknown
             // language as well, so faults and records differ in number.
             FileContents contents;
             contents.fileName = "birthday.dat";
             contents.recordCount = 2;
             contents.damage = {{Kind::NotADate, 0}, {Kind::NotADate, 1}, {Kind::UnknownLanguage, 1, 9}};
             return CoreText{DamageMessage(contents).summary, {}};
         }},
        {"old files imported",
         [](AppFixture &f) {
             // If the test data can't be opened, the empty text returned fails the check in
             // coreMessagesHaveNoEnglishLeft.
             QFile fixture(QString(LUMORA_TEST_DATA) + "/store/adam.bio");
             if (!fixture.open(QIODevice::ReadOnly))
                 return CoreText{};
             QByteArray bytes = fixture.readAll();
             bytes[6] = static_cast<char>(99);  // the name's length byte
             WriteFile(f.file("odd.bio"), bytes);
             QFile::copy(QString(LUMORA_TEST_DATA) + "/store/short.bio", f.file("short.bio"));
             // Both files must lie in the folder before this call, which does the import whose
             // result is put into words.
             return CoreText{ImportMessage(PrepareBirthdayFileCore()).summary, {"odd.bio", "short.bio"}};
         }},
        {"backup past the last slot",
         [](AppFixture &f) {
             WriteFile(f.file("birthday.dat"), TooManyRecords());
             return CoreText{ErrorOf([] { BackupBirthdays(); }), {}};
         }},
        {"restore past the last slot",
         [](AppFixture &f) {
             // The backup is written by hand under the name the restore looks for; that name is
             // quoted in the message, so it is listed as a value.
             WriteFile(f.file("Birthday.bak"), TooManyRecords());
             return CoreText{ErrorOf([] { RestoreBirthdays(); }), {"Birthday.bak"}};
         }},
        {"write left part old",
         [](AppFixture &) {
             PrepareBirthdayFileCore();
             return CoreText{LastingWriteFailure(true), {}};
         }},
        {"append left incomplete",
         [](AppFixture &) {
             PrepareBirthdayFileCore();
             return CoreText{LastingWriteFailure(false), {kPerson}};
         }},
        {"calendar past the last day",
         [](AppFixture &) {
             const std::vector<BirthdayRecord> people = {MakeRecord(0, kPerson, Date(1970, 3, 5))};
             // The start is 30 days before the end of year 9999, so a calendar of this length runs
             // out of dates and the error is thrown.
             return CoreText{ErrorOf([&] { BuildCalendar(people, Date(9999, 12, 1), 60, Date(2026, 1, 1)); }),
                             {kPerson}};
         }},
        {"reminders file",
         [](AppFixture &) {
             // Two refusals in one text: control characters where settings belong, and a file of 2
             // << 20, that is 2,097,152, bytes.
             return CoreText{ParseReminderFile("\x01\x02 no settings").Problem + "\n" +
                                 ParseReminderFile(std::string(2 << 20, 'a')).Problem,
                             {}};
         }},
        {"address book, CSV",
         [](AppFixture &) {
             // Three address books, read one by one. The first has neither a name nor a birthday
             // heading and the second has no name. The third has dates such as 03/04/1991 that can
             // be read day first or month first, five dates with month 13, and a quote that isn't
             // closed.
             std::vector<std::string> problems;
             for (const char *csv : {"Telefon;Fax\n1;2\n", "Geburtstag;Telefon\n1980-01-02;2\n",
                                     "Name,Birthday\nAnn,03/04/1991\nBob,05/06/1992\nCid,1980-13-01\nDee,1980-13-02\n"
                                     "Eve,1980-13-03\nFay,1980-13-04\nGus,1980-13-05\n\"Hal,1990-01-01\n"})
                 for (const std::string &problem : ReadContactText(csv).problems)
                     problems.push_back(problem);
             return CoreText{Joined(problems), {"Geburtstag", "Telefon", "Fax"}};
         }},
        {"address book, vCard",
         [](AppFixture &) {
             // Faults placed in one text: a line before the first card, a character set that
             // doesn't exist, month 13, a line without a property, bytes that aren't valid UTF-8
             // under a UTF-8 label, and a last card with no end.
             const char *card = "12345\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN;CHARSET=ISO-8859-99:Ann\r\n"
                                "BDAY:1980-13-01\r\n1234 5678\r\nEND:VCARD\r\n"
                                "BEGIN:VCARD\r\nFN;CHARSET=UTF-8:\xe9t\xe9\r\n";
             return CoreText{Joined(ReadContactText(card).problems),
                             {"BEGIN:VCARD", "END:VCARD", "ISO-8859-99", "Windows-1252", "UTF-8", "Ann"}};
         }},
        {"address book columns",
         [](AppFixture &) {
             // The columns share the title "1", which has no letters, so the words to translate
             // come from the kinds alone. The two bytes given to LineExcerpt below are not valid
             // UTF-8.
             std::vector<ReadColumn> columns;
             for (ColumnKind kind :
                  {ColumnKind::Name, ColumnKind::FirstName, ColumnKind::MiddleName, ColumnKind::LastName,
                   ColumnKind::Birthday, ColumnKind::BirthYear, ColumnKind::BirthMonth, ColumnKind::BirthDay})
                 columns.push_back({kind, "1"});
             return CoreText{ColumnListText(columns) + "\n" + LineExcerpt("\xff\xfe"), {}};
         }},
        {"not a file",
         [](AppFixture &f) {
             // A folder is passed where a file is expected. Its name is quoted in the message and
             // is listed as a value.
             return CoreText{ErrorOf([&] { posixfile::ReadWholeFile(f.dir.path().toStdString(), 100); }),
                             {QFileInfo(f.dir.path()).fileName()}};
         }},
    };
    return cases;
}

// The core counterpart of ReadIn: makes the message in its own fixture while the language is
// installed, then goes back to English. The text is complete by then and isn't affected by the
// change.
CoreText CoreTextIn(const QString &language, const CoreCase &message)
{
    AppFixture fixture;
    InstallInterfaceLanguage(language);
    CoreText text = message.make(fixture);
    InstallInterfaceLanguage(QStringLiteral("en"));
    return text;
}
}  // namespace

// Qt Test runs the private slots in the order declared and calls a _data slot first to fill the
// rows of the slot it is named after. The installed language is shared by the whole process, so
// the tests put English back when they finish.
class TestInterfaceLanguage : public QObject {
    Q_OBJECT
private slots:
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void windowsReadInTheLanguage_data();
    void windowsReadInTheLanguage();
    void englishNeedsNoCatalogue();
    void coreMessagesFollowTheWindows_data();
    void coreMessagesFollowTheWindows();
    void coreMessagesHaveNoEnglishLeft_data();
    void coreMessagesHaveNoEnglishLeft();
    void countsTakeTheLanguagesForm_data();
    void countsTakeTheLanguagesForm();
};

void TestInterfaceLanguage::languageFollowsTheDesktop_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("French of France") << QStringList{"fr-FR", "fr"} << "fr";
    QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
    // The region and the sign before it don't matter: es_MX and es-MX both mean "es".
    QTest::newRow("Spanish, underscore form") << QStringList{"es_MX"} << "es";
    // Neither pt-BR nor pt has a catalogue, so the search moves on to the third entry instead of
    // stopping at English.
    QTest::newRow("first carried language wins") << QStringList{"pt-BR", "pt", "es-ES"} << "es";
    // English counts as a carried language although it has no catalogue; otherwise this user would
    // get French.
    QTest::newRow("English before French stays English") << QStringList{"en-GB", "fr"} << "en";
    QTest::newRow("C locale") << QStringList{"C"} << "en";
    QTest::newRow("none carried") << QStringList{"ja-JP", "ja"} << "en";
    QTest::newRow("nothing named") << QStringList{} << "en";
}

void TestInterfaceLanguage::languageFollowsTheDesktop()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(InterfaceLanguageFor(uiLanguages), language);
}

void TestInterfaceLanguage::windowsReadInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // An index into Windows(), since a row can hold an int without registering a type of its own.
    QTest::addColumn<int>("window");
    // English has no row: every row reads the English window itself, to compare with.
    for (const char *language : {"fr", "es", "de"})
        for (int w = 0; w < Windows().size(); ++w)
            QTest::addRow("%s, %s", language, Windows()[w].name) << QString(language) << w;
}

void TestInterfaceLanguage::windowsReadInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, window);
    const QSet<QString> kept = KeptAsInEnglish(language);
    QVERIFY2(!kept.isEmpty(), "the catalogue could not be read");

    // English must fit first; otherwise a cut control in the translation could not be put down to
    // the translation.
    const Reading english = ReadIn(QStringLiteral("en"), Windows()[window]);
    QVERIFY2(english.cut.isEmpty(), qPrintable(english.cut.join("; ")));
    // ReadIn doesn't pass on a failed installation, so it is checked here. Without this, a
    // catalogue that doesn't load would show up as a long list of English texts.
    QVERIFY(InstallInterfaceLanguage(language));
    InstallInterfaceLanguage(QStringLiteral("en"));
    const Reading translated = ReadIn(language, Windows()[window]);
    QVERIFY2(translated.cut.isEmpty(), qPrintable(translated.cut.join("; ")));

    // A text is reported when it is the same as in English, isn't kept by the catalogue and has
    // words left without the names. "Bio" is excused by the second test and "Ann" by the third.
    QStringList left;
    for (const QString &text : translated.texts)
        if (english.texts.contains(text) && !kept.contains(text) && HasWords(text))
            left << text;
    // The order of a QSet can differ from run to run; sorting keeps the failure message the same.
    left.sort();
    QVERIFY2(left.isEmpty(), qPrintable("still English: " + left.join(" / ")));
    // Something was read, and it changed.
    QVERIFY(translated.texts.size() > 3);
    // Guards against a pass for the wrong reason, such as windows that were read in one language
    // both times.
    QVERIFY(translated.texts != english.texts);
}

void TestInterfaceLanguage::englishNeedsNoCatalogue()
{
    QVERIFY(InstallInterfaceLanguage(QStringLiteral("en")));
    QCOMPARE(InterfaceLanguage(), QStringLiteral("en"));
    // A language without a catalogue is refused and the one in use stays, which the next line
    // confirms.
    QVERIFY(!InstallInterfaceLanguage(QStringLiteral("pt")));
    QCOMPARE(InterfaceLanguage(), QStringLiteral("en"));
    QVERIFY(InstallInterfaceLanguage(QStringLiteral("de")));
    QCOMPARE(InterfaceLanguage(), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Help"), QStringLiteral("Hilfe"));
    // Going back to English removes the catalogue again.
    QVERIFY(InstallInterfaceLanguage(QStringLiteral("en")));
    // Qt gives back the source text when no translator knows it, so this shows that the German one
    // is really gone.
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Help"), QStringLiteral("Help"));
}

// The core's own texts (counts, I/O errors) are written without Qt and come
// out in the language the windows installed, English again after.
void TestInterfaceLanguage::coreMessagesFollowTheWindows_data()
{
    QTest::addColumn<QString>("language");
    // The %1 is filled in by the test with the rule of dashes, which would be unreadable written
    // out in each row.
    QTest::addColumn<QString>("restored");
    QTest::addColumn<QString>("diskFull");
    QTest::addColumn<QString>("unmapped");
    QTest::addColumn<QString>("fileFull");
    QTest::addColumn<QString>("critical");
    QTest::addColumn<QString>("grouped");  // a count as the core's own texts group it
    QTest::newRow("fr") << "fr"
                        << "Cyclarions\r%1\rAnniversaires restaurés\u00a0:\t\t1\u202f234"
                        << "Disque plein"
                        << "Erreur d'entrée-sortie 71"
                        << "Le fichier des anniversaires est plein\u00a0: il contient déjà 16\u202f000 enregistrements"
                        << "Ann a un jour critique double aujourd'hui (physique, intellectuel)"
                        << "32\u202f768";
    QTest::newRow("es") << "es"
                        << "Cyclarions\r%1\rCumpleaños restaurados:\t\t1\u202f234"
                        << "Disco lleno"
                        << "Error de entrada/salida 71"
                        << "El archivo de cumpleaños está lleno: ya contiene 16\u202f000 registros"
                        << "Ann tiene hoy un día crítico doble (físico, intelectual)"
                        << "32.768";
    QTest::newRow("de") << "de"
                        << "Cyclarions\r%1\rGeburtstage wiederhergestellt:\t\t1\u202f234"
                        << "Datenträger voll"
                        << "Ein-/Ausgabefehler 71"
                        << "Die Geburtstagsdatei ist voll: sie enthält bereits 16\u202f000 Einträge"
                        << "Ann hat heute einen doppelt kritischen Tag (körperlich, intellektuell)"
                        << "32.768";
    QTest::newRow("en") << "en"
                        << "Cyclarions\r%1\rBirthdays restored:\t\t1\u202f234"
                        << "Disk full"
                        << "I/O error 71"
                        << "The birthday file is full: it already holds 16\u202f000 records"
                        << "Ann has a double critical day today (physical, intellectual)"
                        << "32,768";
}

void TestInterfaceLanguage::coreMessagesFollowTheWindows()
{
    QFETCH(QString, language);
    QFETCH(QString, restored);
    QFETCH(QString, diskFull);
    QFETCH(QString, unmapped);
    QFETCH(QString, fileFull);
    QFETCH(QString, critical);
    QFETCH(QString, grouped);
    // A failed check returns from the test at once; the guard puts English back even then, so that
    // the following rows and tests aren't affected.
    const auto restoreEnglish = qScopeGuard([] { InstallInterfaceLanguage(QStringLiteral("en")); });
    QVERIFY(InstallInterfaceLanguage(language));
    const std::string separator = "\u202f";
    QCOMPARE(QString::fromStdString(RestoreMessage(1234, separator)), restored.arg(QString(64, u'-')));
    QCOMPARE(QString::fromStdString(IoErrorMessage(kDiskFull)), diskFull);
    // A code without a text of its own falls back to its number, shown without the sign: -71 gives
    // "I/O error 71".
    QCOMPARE(QString::fromStdString(InOutError(-71).what()), unmapped);
    QCOMPARE(QString::fromStdString(FileFullError(16000).message(separator)), fileFull);
    // Where no window gives the separator (a command word, a thrown limit).
    QCOMPARE(QString::fromStdString(UserNumber(kMaxRecords)), grouped);
    // what() takes no separator, so the limit is grouped the language's way. The expected text is
    // made from fileFull by exchanging the number: the German one then says "bereits 32.768
    // Einträge". A copy is changed because replace works in place.
    QCOMPARE(QString::fromStdString(FileFullError(kMaxRecords).what()),
             QString(fileFull).replace(QStringLiteral("16\u202f000"), grouped));
    Reminder reminder;
    reminder.Kind = ReminderKind::CriticalDay;
    // Two rhythm bits are set, which is what makes the expected text speak of a double critical
    // day and name both.
    reminder.Rhythms = RhythmBit(Physical) | RhythmBit(Intellectual);
    reminder.Name = "Ann";
    QCOMPARE(QString::fromStdString(reminder.Text("")), critical);

    // Done by hand although the guard would do it, so that the next line can check that the core
    // goes back to English too.
    InstallInterfaceLanguage(QStringLiteral("en"));
    QCOMPARE(QString::fromStdString(IoErrorMessage(kDiskFull)), QStringLiteral("Disk full"));
}

void TestInterfaceLanguage::coreMessagesHaveNoEnglishLeft_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("message");
    for (const char *language : {"fr", "es", "de"})
        for (int m = 0; m < CoreCases().size(); ++m)
            QTest::addRow("%s, %s", language, CoreCases()[m].name) << QString(language) << m;
}

// Each kind of core message, in each language, with no English left in it
// (tests/support/EnglishLeft.h).
void TestInterfaceLanguage::coreMessagesHaveNoEnglishLeft()
{
    QFETCH(QString, language);
    QFETCH(int, message);
    // Made in separate fixtures, so files left by the English run can't change what the translated
    // run meets.
    const CoreText english = CoreTextIn(QStringLiteral("en"), CoreCases()[message]);
    const CoreText translated = CoreTextIn(language, CoreCases()[message]);
    const QString englishText = QString::fromStdString(english.text);
    const QString translatedText = QString::fromStdString(translated.text);
    // Two empty texts or two markers would have no English left in them either, so the case must
    // first prove that it produced a message.
    QVERIFY2(!englishText.isEmpty() && !englishText.contains(QLatin1String("(no error)")), qPrintable(englishText));
    QVERIFY2(translatedText != englishText, qPrintable(translatedText));
    QCOMPARE(translatedText.count(u'\n'), englishText.count(u'\n'));  // as many lines, none lost
    // The values are handed over so that names and quoted lines, which are the same in both texts,
    // aren't taken for leftovers.
    const QStringList left = EnglishLeft(englishText, translatedText, language.toStdString(), translated.values);
    QVERIFY2(left.isEmpty(), qPrintable("still English: " + left.join(" / ") + "\nin: " + translatedText));
}

void TestInterfaceLanguage::countsTakeTheLanguagesForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("listed");  // the main window's count of the list
    QTest::newRow("en 0") << "en" << 0 << "0 records"
                          << "0 Bio Records";
    // The window shows "1 Bio Records" because no catalogue is loaded for English: Qt puts the
    // number into the source text as it stands. The core is given a singular and a plural by its
    // caller and can say "1 record".
    QTest::newRow("en 1") << "en" << 1 << "1 record"
                          << "1 Bio Records";
    QTest::newRow("en 2") << "en" << 2 << "2 records"
                          << "2 Bio Records";
    QTest::newRow("fr 0") << "fr" << 0 << "0 enregistrement"
                          << "0 fiche bio";  // French counts 0 as one
    QTest::newRow("fr 1") << "fr" << 1 << "1 enregistrement"
                          << "1 fiche bio";
    QTest::newRow("fr 2") << "fr" << 2 << "2 enregistrements"
                          << "2 fiches bio";
    QTest::newRow("es 0") << "es" << 0 << "0 registros"
                          << "0 registros bio";
    QTest::newRow("es 1") << "es" << 1 << "1 registro"
                          << "1 registro bio";
    QTest::newRow("es 2") << "es" << 2 << "2 registros"
                          << "2 registros bio";
    QTest::newRow("de 0") << "de" << 0 << "0 Einträgen"
                          << "0 Bio-Einträge";
    QTest::newRow("de 1") << "de" << 1 << "1 Eintrag"
                          << "1 Bio-Eintrag";
    QTest::newRow("de 2") << "de" << 2 << "2 Einträgen"
                          << "2 Bio-Einträge";
}

// A count takes the form its language wants, in a window (Qt's own way)
// and in the core, which picks it as Qt does from the same catalogue for
// every text with a count it carries.
void TestInterfaceLanguage::countsTakeTheLanguagesForm()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, records);
    QFETCH(QString, listed);
    // Declared before the fixture, so it is destroyed after it, and English comes back on an early
    // return as well.
    const auto restoreEnglish = qScopeGuard([] { InstallInterfaceLanguage(QStringLiteral("en")); });
    AppFixture fixture;
    QVERIFY(InstallInterfaceLanguage(language));
    PrepareBirthdayFileCore();
    for (int k = 0; k < count; ++k) {
        // The day moves with k so that the records differ: with a count of 2 they are 5 and 6
        // March.
        BirthdayRecord record = MakeRecord(0, kPerson, Date(1970, 3, 5 + k));
        AppendBirthday(record);
    }
    {
        // The window is built after the records are in the file, and its count is read without
        // showing it.
        TfrmMain window;
        QCOMPARE(window.findChild<QLabel *>("pnlNumber")->text(), listed);
    }
    const auto n = static_cast<std::size_t>(count);
    // The macro marks the texts for the translation tools and leaves them unchanged; the lookup
    // takes place inside UserCount.
    QCOMPARE(QString::fromStdString(UserCount(n, QT_TRANSLATE_N_NOOP("CoreMessages", "%n record"),
                                              QT_TRANSLATE_N_NOOP("CoreMessages", "%n records"))),
             records);
    int counted = 0;
    for (std::size_t k = 0; k < kTextCatalogueSize; ++k) {
        const CatalogueEntry &entry = kTextCatalogue[k];
        // Entries without a plural form carry no count. English has no entries of its own to go
        // through, so its rows borrow the French ones for their source texts.
        if (entry.plural.empty() || entry.language != (language == "en" ? "fr" : language.toStdString()))
            continue;
        ++counted;
        // Copied into strings because translate needs text that ends in a zero byte, which c_str()
        // provides.
        const std::string source(entry.source);
        const std::string context(entry.context);
        // The source is passed as both singular and plural, to match Qt, which has one source
        // text. In English, "%n records" with 1 is then "1 records" on both sides.
        QCOMPARE(QString::fromStdString(UserCount(n, source, source, context)),
                 QCoreApplication::translate(context.c_str(), source.c_str(), nullptr, count));
    }
    // The loop would pass without comparing anything if no entry matched the language, so a
    // minimum number of comparisons is required.
    QVERIFY(counted > 10);
}

// The class uses Q_OBJECT inside a .cpp file, so its generated .moc must be included after the
// class definition or the test won't link.
LUMORA_TEST_MAIN(TestInterfaceLanguage)
#include "test_interface_language.moc"
