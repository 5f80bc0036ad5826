// The import preview: a check box per person, the unaddable unchecked with
// the reason, the lines the file could not hold, and the checked ones
// appended (from the main menu too, the list reloaded); a failing append
// leaves no one to be imported twice.

#include <QtTest>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <cerrno>

#include "tests/editor/EditorFixture.h"
#include "lists/ImportWindow.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialog.h"
#include "store/FileHooks.h"
#include "tests/support/HelpKey.h"

namespace {

// The test data folder is joined to the text at compile time, so LUMORA_TEST_DATA has to be a
// string literal.
QString Contacts(const char *name)
{
    return QStringLiteral(LUMORA_TEST_DATA "/contacts/") + name;
}

ContactFile Read(const char *name)
{
    return ReadContactFile(Contacts(name).toStdString());
}

QTreeWidget *PeopleTree(QWidget *window)
{
    return Child<QTreeWidget>(window, "lstPeople");
}

// "name|birthday|note|checked or unchecked or fixed"
QStringList Rows(QWidget *window)
{
    // One line of text per person lets a single comparison cover the order, the cells and the
    // check box, and a failure print the row that differs.
    QStringList rows;
    for (int row = 0; row < PeopleTree(window)->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = PeopleTree(window)->topLevelItem(row);
        // The flag is looked at first: a row the user cannot check is fixed, whatever check state
        // it holds.
        const QString state = !(item->flags() & Qt::ItemIsUserCheckable) ? "fixed"
                              : item->checkState(0) == Qt::Checked       ? "checked"
                                                                         : "unchecked";
        rows << QStringList{item->text(0), item->text(1), item->text(2), state}.join('|');
    }
    return rows;
}

QPushButton *ImportButton(QWidget *window)
{
    return Child<QPushButton>(window, "btnImport");
}

}  // namespace

class TestImportWindow : public QObject {
    Q_OBJECT

private slots:
    void showsEachPersonAndWhy()
    {
        // Marie Curie is in the birthday file with the same date as on her card, which makes her
        // row the one already in the list.
        EditorFixture fixture({MakeRecord(0, "Marie Curie", Date(1867, 11, 7))});
        TfrmImportBirthdays window("phone.vcf", Read("phone_contacts.vcf"), fixture.records());
        // Covers the four outcomes: listed already, so unchecked but free to be checked; new and
        // checked; no year, so not addable; no birthday at all. A date without its year is shown
        // as --07-04 and not filled up.
        QCOMPARE(Rows(&window),
                 (QStringList{"Marie Curie|07/11/1867|already in the list|unchecked",
                              "Müller Élise|29/02/1992|new|checked", "Bob|--07-04|no year of birth|fixed",
                              "Noah Nobody|none|no birthday|fixed"}));
        // The button counts the checked rows, not the people found, and uses the singular for one.
        QCOMPARE(ImportButton(&window)->text(), QString("&Import 1 Birthday"));
        // isHidden is asked because the window is not shown here: isVisible would be false for a
        // list that is meant to appear, too.
        QVERIFY(Child<QListWidget>(&window, "lstProblems")->isHidden());
        QCOMPARE(Child<QLabel>(&window, "lblFound")->text(),
                 QString("4 people found in phone.vcf; 1 can be added. &Check the ones to import:"));
        // Nothing checked, nothing to import.
        PeopleTree(&window)->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        // With the one new person unchecked the count is zero and the button goes grey.
        QVERIFY(!ImportButton(&window)->isEnabled());
        // A person already listed may be added again on purpose.
        PeopleTree(&window)->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QCOMPARE(ImportButton(&window)->text(), QString("&Import 1 Birthday"));
        QVERIFY(ImportButton(&window)->isEnabled());
    }

    void f1OpensItsTopic()
    {
        EditorFixture fixture;
        TfrmImportBirthdays window("phone.vcf", Read("phone_contacts.vcf"), {});
        CheckF1OpensTopic(&window, TfrmImportBirthdays::kHelpContext);
    }

    void namesTheLinesItCouldNotRead()
    {
        EditorFixture fixture;
        TfrmImportBirthdays window("broken.vcf", Read("broken.vcf"), {});
        // Shown first, because a child is visible only when its window is.
        window.show();
        auto *problems = Child<QListWidget>(&window, "lstProblems");
        QVERIFY(problems->isVisible());
        QCOMPARE(problems->count(), 5);
        // The second problem. The number is the line in the contact file, so the user can find the
        // place there.
        QCOMPARE(problems->item(1)->text(), QString("line 10: the birthday \"1999-02-30\" is not a date"));
        QCOMPARE(Child<QLabel>(&window, "lblProblems")->buddy(), problems);
        QCOMPARE(Child<QLabel>(&window, "lblFound")->buddy(), PeopleTree(&window));
        QVERIFY(!PeopleTree(&window)->accessibleName().isEmpty());
        QVERIFY(!problems->accessibleName().isEmpty());
    }

    void importAppendsTheChecked()
    {
        EditorFixture fixture({MakeRecord(0, "Ada Lovelace", Date(1815, 12, 10))});
        // The file holds Ada, John and Grace. Ada is in the list already and starts unchecked, so
        // with John unchecked as well only Grace is left.
        TfrmImportBirthdays window("mail.vcf", Read("mail_program.vcf"), fixture.records());
        QSignalSpy changed(&window, &TfrmImportBirthdays::birthdaysChanged);
        PeopleTree(&window)->topLevelItem(1)->setCheckState(0, Qt::Unchecked);  // not John
        QCOMPARE(ImportButton(&window)->text(), QString("&Import 1 Birthday"));
        window.show();
        QTest::mouseClick(ImportButton(&window), Qt::LeftButton);
        // One signal for the whole import, not one for each person, so a listener reloads once.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const std::vector<BirthdayRecord> records = fixture.records();
        QCOMPARE(records.size(), std::size_t(2));
        QCOMPARE(records[1].Name, std::string("Grace Hopper"));
        // The appended record gets the next free position, 1, after Ada's 0.
        QCOMPARE(records[1].Slot, int16_t(1));
    }

    void failingAppendMarksThoseImported()
    {
        EditorFixture fixture;
        TfrmImportBirthdays window("mail.vcf", Read("mail_program.vcf"), {});
        QSignalSpy changed(&window, &TfrmImportBirthdays::birthdaysChanged);
        // Calls of one append, counted on the real file and then undone.
        filehooks::Reset();
        // A copy is appended, so the window's own candidate stays as it was read.
        BirthdayRecord scratch = window.candidates()[0].record;
        AppendBirthday(scratch);
        // The number of file calls in one append is measured, not written down, so the test still
        // fails at the right place when an append takes more or fewer steps.
        const int callsPerAppend = filehooks::CallsMade();
        // Takes the trial record out again, so the import starts from an empty file.
        QFile(fixture.dir.filePath("birthday.dat")).resize(0);
        // The first append uses up callsPerAppend calls and succeeds; the next call is the first
        // of the second append and fails.
        filehooks::FailCallNumber(callsPerAppend + 1, ENOSPC);
        // Guarded gives false when the function ends in an error, so the error must leave
        // btnImportClick and not be swallowed there.
        QVERIFY(!Guarded([&] { window.btnImportClick(); }));
        filehooks::Reset();
        QCOMPARE(MessageBox::lastShown().text, QString("Disk full; 1 of 3 birthdays were imported before it."));
        // The signal comes despite the failure, because one person is in the file by then and the
        // list has to show it.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(fixture.records().size(), std::size_t(1));
        // The person already written can no longer be checked, so pressing Import again takes only
        // the other two.
        QCOMPARE(Rows(&window).first(), QString("Ada Lovelace|10/12/1815|imported|fixed"));
        QCOMPARE(ImportButton(&window)->text(), QString("&Import 2 Birthdays"));
    }

    // A CSV file's preview says which columns the people came from; a
    // vCard's has none to name.
    void namesTheColumnsRead()
    {
        EditorFixture fixture;
        TfrmImportBirthdays csv("thunderbird.csv", Read("thunderbird_de.csv"), {});
        csv.show();
        auto *columns = Child<QLabel>(&csv, "lblColumns");
        QVERIFY(columns->isVisible());
        // Each column is given by its heading in the file and the part it was read as, so a
        // wrongly matched column can be noticed before importing.
        QCOMPARE(columns->text(), QString("Columns read: \"Vorname\" (first name), \"Nachname\" (last name), "
                                          "\"Anzeigename\" (name), \"Geburtsjahr\" (birth year), \"Geburtsmonat\" "
                                          "(birth month), \"Geburtstag\" (birth day)"));
        // 1985 was not a leap year, so 29 February is refused; the row shows the date as the parts
        // were read, without added zeros.
        QCOMPARE(Rows(&csv),
                 (QStringList{"Jürgen Müller|15/08/1960|new|checked",
                              "Anna Schmidt|1985-2-29|the birthday is not a date|fixed",
                              "Klaus Fischer|--03-14|no year of birth|fixed", "Greta Weiß|none|no birthday|fixed"}));
        TfrmImportBirthdays vcf("phone.vcf", Read("phone_contacts.vcf"), {});
        // Without show the label would count as not visible in any case and the check would mean
        // nothing.
        vcf.show();
        QVERIFY(!Child<QLabel>(&vcf, "lblColumns")->isVisible());
    }

    // Names in a code page the card names elsewhere read right; one in no
    // declared code page is offered unchecked, with the reason; a control
    // character is shown, not acted on.
    void marksNamesItCannotVouchFor()
    {
        EditorFixture fixture;
        TfrmImportBirthdays window("phone.vcf", Read("windows_codepages_21.vcf"), {});
        // The first three names are decoded rightly but have letters outside code page 1252. The
        // last one fits into it, so it can be imported, though perhaps not as its owner writes it.
        QCOMPARE(Rows(&window),
                 (QStringList{
                     "Βαγγέλης Παπαδόπουλος|15/03/1980|the name has a character the birthday file cannot hold|fixed",
                     "Иван Петров|02/11/1975|the name has a character the birthday file cannot hold|fixed",
                     "דוד כהן|20/04/1990|the name has a character the birthday file cannot hold|fixed",
                     "Ïåòðîâ|01/01/1970|the name's code page is not declared|unchecked"}));
        // Checked on purpose, it is imported as read.
        PeopleTree(&window)->topLevelItem(3)->setCheckState(0, Qt::Checked);
        window.btnImportClick();
        QCOMPARE(fixture.records().size(), std::size_t(1));
        // The same six letters as shown in the row, one byte each in code page 1252: Ï is CF, å is
        // E5, and so on.
        QCOMPARE(fixture.records()[0].Name, std::string("\xCF\xE5\xF2\xF0\xEE\xE2"));

        // The escape character stands inside the name; the bracket after it ends the hexadecimal
        // number, so no further letter is drawn into it.
        const QByteArray escape = "Name,Birthday\nEve\x1b[31mRed,1990-01-01\n";
        TfrmImportBirthdays controls("eve.csv", ReadContactText(std::string_view(escape.constData(), escape.size())),
                                     {});
        // The control character is shown as a question mark and the row cannot be checked, so it
        // never reaches the birthday file.
        QCOMPARE(Rows(&controls), QStringList{"Eve?[31mRed|01/01/1990|a control character in the name|fixed"});
    }

    // Each Alt key reaches one control: the label's and the buttons' marks differ.
    void mnemonicsAreUnique()
    {
        EditorFixture fixture;
        TfrmImportBirthdays window("broken.vcf", Read("broken.vcf"), {});
        QStringList texts;
        for (const QLabel *label : window.findChildren<QLabel *>())
            texts << label->text();
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
            texts << button->text();
        QString marks;
        // Collects the letter after each mark, so "&Import 1 Birthday" gives i. The search goes on
        // two characters later, which steps over a doubled ampersand as one literal sign, and a
        // lone one at the end is not read past.
        for (const QString &text : texts)
            for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2))
                if (text[at + 1] != '&')
                    marks += text[at + 1].toLower();
        // The count comes first: with marks missing, those left could be unique and the loop below
        // would still pass.
        QCOMPARE(marks.size(), 3);  // the two labels and Import
        for (const QChar mark : marks)
            QVERIFY2(marks.count(mark) == 1, qPrintable(marks));
    }

    // At the size it opens with, the longest name leaves the reason readable.
    void noteShowsWholeAtTheDefaultSize()
    {
        EditorFixture fixture;
        ContactFile found;
        // Two long names of 40 and 41 letters, and one in UTF-8 whose three characters code page
        // 1252 lacks.
        for (const char *name : {"Maximilian Alexander Konstantin von Hohe",
                                 "Maximilian Alexander Konstantin von Hohen", "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E"}) {
            FoundContact contact;
            contact.line = 1;
            contact.name = name;
            // A complete date, so a note in these rows can only be about the name.
            contact.year = 1975, contact.month = 6, contact.day = 1;
            found.contacts.push_back(contact);
        }
        TfrmImportBirthdays window("long.vcf", found, {});
        window.show();
        // The column widths are read below, so the window must be laid out and on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *people = PeopleTree(&window);
        // The right edge of the note column: where it begins in the viewport plus its width.
        const int noteEnd = people->header()->sectionViewportPosition(2) + people->header()->sectionSize(2);
        // The edge lies within the viewport, so the note can be read without scrolling sideways.
        QVERIFY2(noteEnd <= people->viewport()->width(), qPrintable(QString::number(noteEnd)));
        for (int row = 0; row < people->topLevelItemCount(); ++row) {
            const QString note = people->topLevelItem(row)->text(2);
            // The text must also be narrower than its column, or it would be cut although the
            // column itself fits.
            QVERIFY2(people->fontMetrics().horizontalAdvance(note) < people->header()->sectionSize(2),
                     qPrintable(note));
        }
        QCOMPARE(people->topLevelItem(2)->text(2), QString("the name has a character the birthday file cannot hold"));
    }

    // From the main menu: the file chosen, the preview shown, the list reloaded.
    void menuImportsAndReloadsTheList()
    {
        EditorFixture fixture;
        // Set before the menu item is triggered, since triggering it asks for the file at once.
        FileDialog::setNextAnswer(Contacts("semicolons.csv"));
        QAction *item = fixture.main->findChild<QAction *>("mniImportBirthdays");
        QVERIFY(item);
        const bool opened = WhileModal<TfrmImportBirthdays>([&] { item->trigger(); },
                                                            [&](TfrmImportBirthdays *window) {
                                                                // The main window as parent keeps the preview in
                                                                // front of it.
                                                                QCOMPARE(window->parentWidget(), fixture.main.get());
                                                                window->btnImportClick();
                                                            });
        QVERIFY(opened);
        // The list was empty before, so both entries come from the import and show that it was
        // reloaded without a further step.
        QCOMPARE(fixture.main->list()->count(), 2);
        FileDialog::resetForTesting();
        // Cancelling the file dialog shows nothing.
        FileDialog::setNextAnswer(QString());
        // No preview may open, so WhileModal has to return false and the empty function is not
        // expected to run.
        QVERIFY(!WhileModal<TfrmImportBirthdays>([&] { item->trigger(); }, [](TfrmImportBirthdays *) {}));
        FileDialog::resetForTesting();
    }
};

LUMORA_TEST_MAIN(TestImportWindow)
#include "test_import_window.moc"
