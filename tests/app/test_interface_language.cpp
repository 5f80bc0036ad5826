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
#include "cycles/Reminders.h"
#include "editor/BirthdayEditor.h"
#include "lang/Vocabulary.h"
#include "platform/ErrorHandler.h"
#include "platform/InterfaceLanguage.h"
#include "platform/PickList.h"
#include "platform/ScrollingPanel.h"
#include "store/BackupMessages.h"
#include "store/Errors.h"
#include "store/LegacyImport.h"

namespace {

// "&Save..." and "Save" are the same words to a reader.
QString Plain(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    text = text.trimmed();
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

struct Reading {
    QSet<QString> texts;
    QStringList cut;  // controls whose text does not fit them
};

void Add(Reading &reading, const QString &text)
{
    // A hint is "tooltip|status text": both are read.
    for (const QString &part : text.split(u'|')) {
        const QString plain = Plain(part);
        if (!plain.isEmpty())
            reading.texts.insert(plain);
    }
}

constexpr int kToolButtonFrame = 2;

// A control laid out by hand at a fixed size must be wide enough for its text.
void CheckFits(Reading &reading, QWidget *widget, const QString &text)
{
    if (text.isEmpty() || !widget->isVisibleTo(widget->window()))
        return;
    if (auto *label = qobject_cast<QLabel *>(widget); label && label->wordWrap())
        return;
    // A tool button's text under its picture is shortened with "…" when
    // wider than the button less its frame.
    const int needed = qobject_cast<QToolButton *>(widget)
                           ? widget->fontMetrics().horizontalAdvance(text) + kToolButtonFrame
                           : widget->sizeHint().width();
    if (needed > widget->width())
        reading.cut << QStringLiteral("%1 \"%2\": %3 wide, needs %4")
                           .arg(widget->objectName(), text)
                           .arg(widget->width())
                           .arg(needed);
}

// Every text of window a user reads, on the screen or from a screen reader.
Reading Read(QWidget *window)
{
    Reading reading;
    Add(reading, window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << window;
    for (QWidget *widget : widgets) {
        Add(reading, widget->toolTip());
        Add(reading, widget->accessibleName());
        Add(reading, widget->accessibleDescription());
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
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            Add(reading, edit->placeholderText());
        if (auto *box = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < box->count(); ++i)
                Add(reading, box->itemText(i));
        if (auto *ticker = qobject_cast<ScrollingPanel *>(widget))
            for (const QString &line : ticker->lines()) {
                Add(reading, line);
                if (ticker->fontMetrics().horizontalAdvance(line) > ticker->contentsRect().width())
                    reading.cut << QStringLiteral("%1 line \"%2\"").arg(ticker->objectName(), line);
            }
    }
    for (QAction *action : window->findChildren<QAction *>()) {
        Add(reading, action->text());
        Add(reading, action->property("hint").toString());
    }
    return reading;
}

// The translations the catalogue keeps as they are in English.
QSet<QString> KeptAsInEnglish(const QString &language)
{
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/resources/translations/lumora_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") &&
                 xml.readElementText(QXmlStreamReader::IncludeChildElements) == source)  // numerus forms too
            for (const QString &part : source.split(u'|'))
                kept.insert(Plain(part));
    }
    return kept;
}

constexpr char kPerson[] = "Ann";

// What is left of a text once the names in it are taken out: the person's
// and the program's.
bool HasWords(QString text)
{
    for (const char *name : {kPerson, "Cyclarions", "Lumora"})
        text.remove(QLatin1String(name));
    return text.contains(QRegularExpression(QStringLiteral("\\p{L}{2,}")));
}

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
    SomeoneChosen();
    EditorMode = EditorModeKind::Edit;
    TfrmBioName editor;
    editor.show();
    MessageBox::setAutoAnswer(false);
    Reading reading;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            reading = Read(box);
            seen = true;
            box->reject();
        }
    });
    editor.findChild<QToolButton *>("btnDelete")->click();
    MessageBox::setAutoAnswer(true);
    if (!seen)
        reading.cut << QStringLiteral("no question was asked");
    return reading;
}

struct WindowCase {
    const char *name;
    std::function<Reading()> read;
};

const QList<WindowCase> &Windows()
{
    static const QList<WindowCase> windows = {
        {"main window",
         [] {
             SomeoneChosen();
             TfrmMain window;
             window.show();
             window.list()->setCurrentRow(0);
             window.lstBirthdayClick();
             return Read(&window);
         }},
        {"birthday editor, new",
         [] {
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

Reading ReadIn(const QString &language, const WindowCase &window)
{
    AppFixture fixture;
    InstallInterfaceLanguage(language);
    PrepareBirthdayFileCore();
    Reading reading = window.read();
    InstallInterfaceLanguage(QStringLiteral("en"));
    return reading;
}

}  // namespace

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
};

void TestInterfaceLanguage::languageFollowsTheDesktop_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("French of France") << QStringList{"fr-FR", "fr"} << "fr";
    QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("Spanish, underscore form") << QStringList{"es_MX"} << "es";
    QTest::newRow("first carried language wins") << QStringList{"pt-BR", "pt", "es-ES"} << "es";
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
    QTest::addColumn<int>("window");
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

    const Reading english = ReadIn(QStringLiteral("en"), Windows()[window]);
    QVERIFY2(english.cut.isEmpty(), qPrintable(english.cut.join("; ")));
    QVERIFY(InstallInterfaceLanguage(language));
    InstallInterfaceLanguage(QStringLiteral("en"));
    const Reading translated = ReadIn(language, Windows()[window]);
    QVERIFY2(translated.cut.isEmpty(), qPrintable(translated.cut.join("; ")));

    QStringList left;
    for (const QString &text : translated.texts)
        if (english.texts.contains(text) && !kept.contains(text) && HasWords(text))
            left << text;
    left.sort();
    QVERIFY2(left.isEmpty(), qPrintable("still English: " + left.join(" / ")));
    // Something was read, and it changed.
    QVERIFY(translated.texts.size() > 3);
    QVERIFY(translated.texts != english.texts);
}

void TestInterfaceLanguage::englishNeedsNoCatalogue()
{
    QVERIFY(InstallInterfaceLanguage(QStringLiteral("en")));
    QCOMPARE(InterfaceLanguage(), QStringLiteral("en"));
    QVERIFY(!InstallInterfaceLanguage(QStringLiteral("pt")));
    QCOMPARE(InterfaceLanguage(), QStringLiteral("en"));
    QVERIFY(InstallInterfaceLanguage(QStringLiteral("de")));
    QCOMPARE(InterfaceLanguage(), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Help"), QStringLiteral("Hilfe"));
    // Going back to English removes the catalogue again.
    QVERIFY(InstallInterfaceLanguage(QStringLiteral("en")));
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Help"), QStringLiteral("Help"));
}

// The core's own texts (counts, I/O errors) are written without Qt and come
// out in the language the windows installed, English again after.
void TestInterfaceLanguage::coreMessagesFollowTheWindows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("restored");
    QTest::addColumn<QString>("diskFull");
    QTest::addColumn<QString>("unmapped");
    QTest::addColumn<QString>("fileFull");
    QTest::addColumn<QString>("critical");
    QTest::newRow("fr") << "fr"
                        << "Cyclarions\r%1\rAnniversaires restaurés\u00a0:\t\t1\u202f234"
                        << "Disque plein"
                        << "Erreur d'entrée-sortie 71"
                        << "Le fichier des anniversaires est plein\u00a0: il contient déjà 16\u202f000 enregistrements"
                        << "Ann a un jour critique double aujourd'hui (physique, intellectuel)";
    QTest::newRow("es") << "es"
                        << "Cyclarions\r%1\rCumpleaños restaurados:\t\t1\u202f234"
                        << "Disco lleno"
                        << "Error de entrada/salida 71"
                        << "El archivo de cumpleaños está lleno: ya contiene 16\u202f000 registros"
                        << "Ann tiene hoy un día crítico doble (físico, intelectual)";
    QTest::newRow("de") << "de"
                        << "Cyclarions\r%1\rGeburtstage wiederhergestellt:\t\t1\u202f234"
                        << "Datenträger voll"
                        << "Ein-/Ausgabefehler 71"
                        << "Die Geburtstagsdatei ist voll: sie enthält bereits 16\u202f000 Einträge"
                        << "Ann hat heute einen doppelt kritischen Tag (körperlich, intellektuell)";
    QTest::newRow("en") << "en"
                        << "Cyclarions\r%1\rBirthdays restored:\t\t1\u202f234"
                        << "Disk full"
                        << "I/O error 71"
                        << "The birthday file is full: it already holds 16\u202f000 records"
                        << "Ann has a double critical day today (physical, intellectual)";
}

void TestInterfaceLanguage::coreMessagesFollowTheWindows()
{
    QFETCH(QString, language);
    QFETCH(QString, restored);
    QFETCH(QString, diskFull);
    QFETCH(QString, unmapped);
    QFETCH(QString, fileFull);
    QFETCH(QString, critical);
    const auto restoreEnglish = qScopeGuard([] { InstallInterfaceLanguage(QStringLiteral("en")); });
    QVERIFY(InstallInterfaceLanguage(language));
    const std::string separator = "\u202f";
    QCOMPARE(QString::fromStdString(RestoreMessage(1234, separator)), restored.arg(QString(64, u'-')));
    QCOMPARE(QString::fromStdString(IoErrorMessage(kDiskFull)), diskFull);
    QCOMPARE(QString::fromStdString(InOutError(-71).what()), unmapped);
    QCOMPARE(QString::fromStdString(FileFullError(16000).message(separator)), fileFull);
    Reminder reminder;
    reminder.Kind = ReminderKind::CriticalDay;
    reminder.Rhythms = RhythmBit(Physical) | RhythmBit(Intellectual);
    reminder.Name = "Ann";
    QCOMPARE(QString::fromStdString(reminder.Text("")), critical);

    InstallInterfaceLanguage(QStringLiteral("en"));
    QCOMPARE(QString::fromStdString(IoErrorMessage(kDiskFull)), QStringLiteral("Disk full"));
}

LUMORA_TEST_MAIN(TestInterfaceLanguage)
#include "test_interface_language.moc"
