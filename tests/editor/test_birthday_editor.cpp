/*
 * Checks the dialog that enters and changes one birthday, from typing to the bytes in the data
 * file. A test seeds an EditorFixture with records, may choose one of them, opens the editor in
 * New or Edit mode, drives its fields and buttons, and then compares the file, the list and the
 * globals CurrentPerson, CurrentRecord and EditorMode. choose() has to come before openEditor() in
 * Edit mode, as the editor shows the chosen record. Message boxes do not stop a test: MessageBox
 * records what was shown and gives the answer set beforehand.
 */
#include <QtTest>

#include <QLabel>

#include "EditorFixture.h"
#include "editor/AgeDayReport.h"
#include "lang/Vocabulary.h"
#include "platform/ErrorHandler.h"

// addColumn and QFETCH pass values through QVariant, which needs the vector declared as a
// metatype, outside the unnamed namespace and before its first use.
Q_DECLARE_METATYPE(std::vector<BirthdayRecord>)

namespace {

// A list entry holds the date, a tab, the name, these forty blanks and then the slot number.
const QString kBlanks(40, ' ');

// Five records, the second and fourth deleted.
std::vector<BirthdayRecord> FiveWithTwoDeleted()
{
    // A deleted record keeps its place and data; only its Slot is -1. The live ones carry their
    // position in the file, so Bob, second in the list, has slot 2.
    return {MakeRecord(0, "Ann", Date(1960, 4, 1), ThreeMonths), MakeRecord(-1, "Gone", Date(1961, 1, 1), ThreeMonths),
            MakeRecord(2, "Bob", Date(1962, 5, 2), ThreeMonths), MakeRecord(-1, "Left", Date(1963, 1, 1), ThreeMonths),
            MakeRecord(4, "Cy", Date(1964, 6, 3), ThreeMonths)};
}

QString IndexText(QWidget *editor)
{
    return Child<QLabel>(editor, "lblIndex")->text();
}

}  // namespace

class TestBirthdayEditor : public QObject {
    Q_OBJECT

private slots:
    void newEditorStartsEmptyOnToday()
    {
        EditorFixture f;
        auto editor = f.openEditor(EditorModeKind::New);
        QCOMPARE(editor->windowTitle(), QString("New - "));
        QCOMPARE(DateField(editor.get())->text(), QString("01/01/2001"));
        QCOMPARE(NameField(editor.get())->text(), QString());
        QCOMPARE(Child<RadioGroup>(editor.get(), "rgpBioLength")->itemIndex(), 0);
        QCOMPARE(Child<RadioGroup>(editor.get(), "rgpLanguage")->itemIndex(), 0);
        QCOMPARE(CurrentPerson.SpanDays, int16_t(31));
        QCOMPARE(editor->size(), QSize(254, 262));
        QCOMPARE(editor->minimumSize(), editor->maximumSize());
        // With no name there is nothing to save, so the buttons that save first are off along with
        // Save itself.
        for (const char *name : {"btnBioRhythm", "btnDayofBirth", "btnAgeDays", "btnSave", "btnDelete"})
            QVERIFY2(!Button(editor.get(), name)->isEnabled(), name);
        QVERIFY(Button(editor.get(), "btnCancel")->isEnabled());

        TypeInto(NameField(editor.get()), "Ann");
        QCOMPARE(editor->windowTitle(), QString("New - Ann"));
        QCOMPARE(CurrentPerson.Name, std::string("Ann"));
        for (const char *name : {"btnBioRhythm", "btnDayofBirth", "btnAgeDays", "btnSave"})
            QVERIFY2(Button(editor.get(), name)->isEnabled(), name);
        // Delete stays off even with a name, since a new birthday has no record in the file yet.
        QVERIFY(!Button(editor.get(), "btnDelete")->isEnabled());

        TypeInto(NameField(editor.get()), "");
        QVERIFY(!Button(editor.get(), "btnSave")->isEnabled());
    }

    void newBirthdayIsAppended_data()
    {
        QTest::addColumn<std::vector<BirthdayRecord>>("before");
        QTest::addColumn<int>("slot");
        QTest::newRow("empty file") << std::vector<BirthdayRecord>{} << 0;
        // The new record goes to slot 5, behind the five present; the places of the two deleted
        // ones are not used again.
        QTest::newRow("five records, two deleted") << FiveWithTwoDeleted() << 5;
    }
    void newBirthdayIsAppended()
    {
        QFETCH(std::vector<BirthdayRecord>, before);
        QFETCH(int, slot);
        EditorFixture f(before);
        auto editor = f.openEditor(EditorModeKind::New);
        TypeInto(NameField(editor.get()), "Dee Dee");
        TypeInto(DateField(editor.get()), "05/03/1970");
        ChooseItem(editor.get(), "rgpBioLength", 2);
        ChooseItem(editor.get(), "rgpLanguage", 1);
        QTest::mouseClick(Button(editor.get(), "btnSave"), Qt::LeftButton);

        QCOMPARE(MessageBox::shownCount(), 0);
        const auto records = f.records();
        QCOMPARE(records.size(), before.size() + 1);
        const BirthdayRecord expected = MakeRecord(static_cast<int16_t>(slot), "Dee Dee", Date(1970, 3, 5), 2, 1);
        QCOMPARE(records.back(), expected);
        QCOMPARE(CurrentRecord, expected);
        // Saving turns New into Edit, so that a further save would rewrite this slot instead of
        // appending once more.
        QCOMPARE(EditorMode, EditorModeKind::Edit);
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QVERIFY(f.listEntries().contains("1970/03/05\tDee Dee" + kBlanks + QString::number(slot)));
    }

    // The chart button saves and opens the chart; a later Save writes the same slot again.
    void bioThenSaveWritesOneSlot()
    {
        EditorFixture f;
        auto editor = f.openEditor(EditorModeKind::New);
        TypeInto(NameField(editor.get()), "Ann");
        TypeInto(DateField(editor.get()), "05/03/1970");
        ChooseItem(editor.get(), "rgpLanguage", 1);
        QString chartCaption;
        QWidget *chartOwner = nullptr;
        // The chart button saves, then opens a modal window owned by the editor; caption and owner
        // are noted while it is up.
        const bool chartOpened = WhileModal<TfrmBioChart>(
            [&] { QTest::mouseClick(Button(editor.get(), "btnBioRhythm"), Qt::LeftButton); },
            [&](TfrmBioChart *chart) {
                chartCaption = chart->windowTitle();
                chartOwner = chart->parentWidget();
            });

        QVERIFY(chartOpened);
        QCOMPARE(chartCaption, QString("Cyclarions - Ann"));
        QCOMPARE(chartOwner, editor.get());
        QVERIFY(QFile::exists(f.dir.filePath("USERLAST.CHT")));
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(f.records().size(), std::size_t(1));
        QCOMPARE(CurrentPerson.BirthDate, Date(1970, 3, 5));
        // The words for the chosen language are loaded by now as well, here French for language 1.
        QCOMPARE(ReportWords.BornOn, std::string("Ne:"));
        QVERIFY(editor->isVisible());
        QCOMPARE(EditorMode, EditorModeKind::Edit);
        QCOMPARE(editor->windowTitle(), QString("Edit - Ann"));
        // The editor now shows the slot the record got: 0, the first in an empty file.
        QCOMPARE(IndexText(editor.get()), QString("0"));
        QCOMPARE(DateField(editor.get())->text(), QString("05/03/1970"));
        QVERIFY(Button(editor.get(), "btnDelete")->isEnabled());

        TypeInto(DateField(editor.get()), "06/03/1970");
        QTest::mouseClick(Button(editor.get(), "btnSave"), Qt::LeftButton);
        const auto records = f.records();
        QCOMPARE(records.size(), std::size_t(1));
        // Still one record, with the later date: the second save wrote over slot 0.
        QCOMPARE(records[0], MakeRecord(0, "Ann", Date(1970, 3, 6), 0, 1));
    }

    void editShowsTheChosenRecord()
    {
        EditorFixture f(FiveWithTwoDeleted());
        // choose takes the position in the file and not the row in the list: 2 is Bob, who is the
        // second of three entries in the list.
        f.choose(2);
        auto editor = f.openEditor(EditorModeKind::Edit);
        QCOMPARE(editor->windowTitle(), QString("Edit - Bob"));
        QCOMPARE(NameField(editor.get())->text(), QString("Bob"));
        QCOMPARE(DateField(editor.get())->text(), QString("02/05/1962"));
        QCOMPARE(Child<RadioGroup>(editor.get(), "rgpBioLength")->itemIndex(), 1);
        QCOMPARE(Child<RadioGroup>(editor.get(), "rgpLanguage")->itemIndex(), 0);
        QCOMPARE(IndexText(editor.get()), QString("2"));
        QVERIFY(Button(editor.get(), "btnDelete")->isEnabled());
    }

    // Only the language changes; the record is rewritten and the list read again.
    void editOfLanguageRewritesRecord()
    {
        EditorFixture f(FiveWithTwoDeleted());
        f.choose(2);
        auto editor = f.openEditor(EditorModeKind::Edit);
        // Written behind the list's back: only a reload shows it.
        BirthdayRecord other = MakeRecord(0, "Eve", Date(1980, 1, 1), ThreeMonths);
        // Eve is made with slot 0 but stored behind five records, and the file holds her with slot
        // 5.
        AppendBirthday(other);
        QVERIFY(!f.listEntries().contains("1980/01/01\tEve" + kBlanks + "5"));

        ChooseItem(editor.get(), "rgpLanguage", 2);
        QTest::mouseClick(Button(editor.get(), "btnSave"), Qt::LeftButton);

        auto expected = FiveWithTwoDeleted();
        expected[2].Language = 2;
        expected.push_back(MakeRecord(5, "Eve", Date(1980, 1, 1), ThreeMonths));
        QCOMPARE(f.records(), expected);
        QVERIFY(f.listEntries().contains("1980/01/01\tEve" + kBlanks + "5"));
        QVERIFY(!editor->isVisible());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("answered no") << int(QMessageBox::No) << false;
        // Closing the question without an answer counts as No.
        QTest::newRow("closed without an answer") << int(QMessageBox::Cancel) << false;
        QTest::newRow("answered yes") << int(QMessageBox::Yes) << true;
    }
    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        EditorFixture f(FiveWithTwoDeleted());
        // Bytes rather than records, so that a refused delete can be shown to leave the whole file
        // as it was.
        const QByteArray before = f.fileBytes();
        f.choose(2);
        auto editor = f.openEditor(EditorModeKind::Edit);
        // Unsaved changes: the name lives in CurrentPerson, the date only in the field.
        TypeInto(NameField(editor.get()), "Bobby");
        TypeInto(DateField(editor.get()), "07/07/1977");
        // Must be set before the click, because the question is asked and answered within it.
        MessageBox::setNextAnswer(static_cast<QMessageBox::StandardButton>(answer));
        QTest::mouseClick(Button(editor.get(), "btnDelete"), Qt::LeftButton);

        const MessageBox::Shown question = MessageBox::lastShown();
        QCOMPARE(question.caption, QString("Warning"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        // The question names the typed Bobby, as it takes the name from CurrentPerson and not from
        // the stored record.
        QCOMPARE(question.text,
                 QString("Cyclarions\r------------------\rAre you sure you wish to delete Bobby's birthday?"));
        QCOMPARE(MessageBox::shownCount(), 1);
        if (deleted) {
            // Deleting marks the record and removes nothing: the file keeps its size, and Slot
            // changes from 2 to -1 while Bob's name and date stay. The unsaved Bobby and
            // 07/07/1977 are not written.
            QCOMPARE(f.fileBytes().size(), before.size());
            auto expected = FiveWithTwoDeleted();
            expected[2].Slot = -1;
            QCOMPARE(f.records(), expected);
            QVERIFY(!editor->isVisible());
            QCOMPARE(f.listEntries().size(), 2);
            QVERIFY(!f.listEntries().join('\n').contains("Bob"));
        } else {
            QCOMPARE(f.fileBytes(), before);
            QVERIFY(editor->isVisible());
            // After a refusal the date field goes back to the stored date, so the typed one is
            // lost, while the typed name is kept.
            QCOMPARE(DateField(editor.get())->text(), QString("02/05/1962"));
            QCOMPARE(NameField(editor.get())->text(), QString("Bobby"));
            QCOMPARE(f.listEntries().size(), 3);
        }
    }

    // Each button that saves stops at a bad date: nothing written, no window.
    void invalidDateStopsTheAction_data()
    {
        // The rows fix what counts as a date: it must exist in the calendar, years 0 and 10000 are
        // out of range, and a two-digit year is not completed but refused.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("date");
        QTest::newRow("save: letters") << "btnSave"
                                       << "soon";
        QTest::newRow("save: 30 February") << "btnSave"
                                           << "30/02/1970";
        QTest::newRow("save: year 0") << "btnSave"
                                      << "01/01/0000";
        QTest::newRow("save: year 10000") << "btnSave"
                                          << "01/01/10000";
        QTest::newRow("bio: empty") << "btnBioRhythm"
                                    << "";
        QTest::newRow("age: day 32") << "btnAgeDays"
                                     << "32/01/1970";
        QTest::newRow("day: two-digit year") << "btnDayofBirth"
                                             << "01/01/70";
    }
    void invalidDateStopsTheAction()
    {
        QFETCH(QString, button);
        QFETCH(QString, date);
        EditorFixture f;
        auto editor = f.openEditor(EditorModeKind::New);
        TypeInto(NameField(editor.get()), "Ann");
        TypeInto(DateField(editor.get()), date);
        const BirthdayRecord recordBefore = CurrentRecord;
        // The mark is set by typing; finding it still set after the click shows that the refused
        // save did not count as one.
        QVERIFY(editor->changedMark());

        const bool reportOpened = WhileModal<TfrmAgeDay>(
            [&] { QTest::mouseClick(Button(editor.get(), button.toLatin1()), Qt::LeftButton); }, [](TfrmAgeDay *) {});

        QVERIFY(!reportOpened);
        QCOMPARE(MessageBox::lastShown().caption, QString("Lumora"));
        QCOMPARE(MessageBox::lastShown().text, "'" + date + "' is not a valid date.");
        QCOMPARE(f.fileBytes().size(), 0);
        QCOMPARE(CurrentRecord, recordBefore);
        QCOMPARE(EditorMode, EditorModeKind::New);
        QVERIFY(editor->changedMark());
        QVERIFY(editor->isVisible());
        QCOMPARE(DateField(editor.get())->text(), date);
    }

    // Typing stops at 30 characters; a longer stored name is shown and written whole.
    void fortyCharacterNameKeptWhole()
    {
        const std::string forty = "Maximiliane Josephine von Hohenzollern-S";
        QCOMPARE(forty.size(), std::size_t(40));
        EditorFixture f({MakeRecord(0, forty, Date(1950, 6, 1), ThreeMonths)});
        f.choose(0);
        auto editor = f.openEditor(EditorModeKind::Edit);
        QLineEdit *name = NameField(editor.get());
        // A field with setMaxLength(30) would cut the stored name here, and a save would then
        // shorten it in the file.
        QCOMPARE(name->text(), QString::fromStdString(forty));

        name->setFocus();
        name->end(false);
        // At 40 characters the field is above the typing limit of 30, so further letters are
        // dropped, while those present stay.
        QTest::keyClicks(name, "xy");
        QCOMPARE(name->text(), QString::fromStdString(forty));

        ChooseItem(editor.get(), "rgpLanguage", 1);
        QTest::mouseClick(Button(editor.get(), "btnSave"), Qt::LeftButton);
        QCOMPARE(f.records().at(0).Name, forty);
    }

    void typingStopsAtThirtyCharacters()
    {
        EditorFixture f;
        auto editor = f.openEditor(EditorModeKind::New);
        QLineEdit *name = NameField(editor.get());
        TypeInto(name, QString(35, 'a'));
        QCOMPARE(name->text(), QString(30, 'a'));
        // A paste is cut to what still fits.
        name->setSelection(0, 5);
        // Five of thirty characters are selected and replaced, which leaves 25 and room for 5, so
        // only half of the ten go in.
        name->insert(QString(10, 'b'));
        QCOMPARE(name->text(), QString(5, 'b') + QString(25, 'a'));
    }

    void nameTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");  // empty: refused
        QTest::newRow("Polish L with stroke") << "Łukasz" << QByteArray();
        QTest::newRow("Greek") << "Ζωή" << QByteArray();
        QTest::newRow("emoji") << "Ann 🎂" << QByteArray();
        // Each character is stored as one byte of Windows-1252, where É is C9, ï is EF and the
        // euro sign 80. The three names above hold characters with no place in it.
        QTest::newRow("Western accents and euro sign") << "Éloïse €" << QByteArray("\xC9lo\xEFse \x80");
    }
    void nameTheFileCannotHold()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        EditorFixture f;
        auto editor = f.openEditor(EditorModeKind::New);
        TypeInto(NameField(editor.get()), name);
        // The field takes each of these names as typed; the check comes at the save.
        QCOMPARE(NameField(editor.get())->text(), name);
        TypeInto(DateField(editor.get()), "05/03/1970");
        QTest::mouseClick(Button(editor.get(), "btnSave"), Qt::LeftButton);
        // A refusal gives one message, leaves the file empty and keeps the editor open in New
        // mode, so the name can be corrected.
        if (stored.isEmpty()) {
            QCOMPARE(MessageBox::shownCount(), 1);
            QVERIFY2(MessageBox::lastShown().text.contains("'" + name + "' cannot be stored"),
                     qPrintable(MessageBox::lastShown().text));
            QCOMPARE(f.fileBytes().size(), 0);
            QCOMPARE(EditorMode, EditorModeKind::New);
            QVERIFY(editor->isVisible());
        } else {
            QCOMPARE(MessageBox::shownCount(), 0);
            QCOMPARE(QByteArray::fromStdString(f.records().at(0).Name), stored);
        }
    }

    void cancelWritesNothing()
    {
        EditorFixture f(FiveWithTwoDeleted());
        const QByteArray before = f.fileBytes();
        f.choose(2);
        auto editor = f.openEditor(EditorModeKind::Edit);
        TypeInto(NameField(editor.get()), "Robert");
        QTest::mouseClick(Button(editor.get(), "btnCancel"), Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Rejected));
        QCOMPARE(f.fileBytes(), before);
        // Cancel protects the file, not the globals: the name was written to CurrentPerson while
        // typing and stays there.
        QCOMPARE(CurrentPerson.Name, std::string("Robert"));
    }
};

LUMORA_TEST_MAIN(TestBirthdayEditor)
#include "test_birthday_editor.moc"
