// Reading address-book exports (vCard 2.1/3.0/4.0 and CSV, shaped like the
// files common programs write, broken ones too), judging each person against
// the birthday file, and appending the chosen ones.

#include <QtTest>

#include "tests/store/StoreTestSupport.h"
#include "contacts/ContactImport.h"
#include "contacts/TextCoding.h"
#include "store/Cp1252.h"

namespace {

// LUMORA_TEST_DATA must be a string literal given by the build, as it is joined to the next
// literal when compiling. An empty name gives the folder with its final slash, which the test of
// unreadable files uses.
QString ContactsPath(const QString &name)
{
    return QStringLiteral(LUMORA_TEST_DATA "/contacts/") + name;
}

// "line|name|date": the date yyyy-mm-dd, --mm-dd without a year, "-" for no
// birthday, or "?" and the text as written when it is not a date; then
// "|either way" for a date whose day and month cannot be told apart and
// "|code page?" for a name in an undeclared code page.
QStringList Described(const ContactFile &file)
{
    // Turns each contact into one line of text, so that a failed comparison shows the whole person
    // at once.
    QStringList lines;
    for (const FoundContact &contact : file.contacts) {
        QString date = "-";
        // The unread text is looked at first, because such a contact has no month either and would
        // otherwise pass for one without a birthday. Month 0 means no birthday and year 0 an
        // omitted year: for 4 July without a year, "-" and "-07-04" join to "--07-04".
        if (!contact.unreadBirthday.empty())
            date = "?" + QString::fromStdString(contact.unreadBirthday);
        else if (contact.month != 0)
            date = (contact.year != 0 ? QString("%1").arg(contact.year, 4, 10, QChar('0')) : QString("-")) +
                   QString("-%1-%2").arg(contact.month, 2, 10, QChar('0')).arg(contact.day, 2, 10, QChar('0'));
        // Name and date go in through one call of arg, which fills both places in a single pass. A
        // name that itself holds "%3" is therefore left as it is.
        QString line = QString("%1|%2|%3").arg(contact.line).arg(QString::fromStdString(contact.name), date);
        if (contact.dayMonthAmbiguous)
            line += "|either way";
        if (contact.nameCodePageUnknown)
            line += "|code page?";
        lines << line;
    }
    return lines;
}

// Decodes the texts as UTF-8, so the problems can be compared with the literals of the rows.
QStringList Strings(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// Builds a contact as a reader would hand it over. Zeros stand for what is missing: year 0 for no
// year, month and day 0 for no birthday. The remaining members keep their defaults, and a test
// sets the marks it needs afterwards.
FoundContact Contact(const std::string &name, int year, int month, int day)
{
    FoundContact contact;
    contact.name = name;
    contact.year = year;
    contact.month = month;
    contact.day = day;
    return contact;
}

}  // namespace

class TestContactImport : public QObject {
    Q_OBJECT

private slots:
    // Each row names a fixture, the people expected from it and the problems reported. The number
    // before a name is the line where the person's card or row starts, counted in lines of the
    // file. A person with a bad date is still listed, and the date is reported as a problem as
    // well.
    void readsFixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<QStringList>("problems");

        QTest::newRow("phone, vCard 2.1: quoted-printable UTF-8, a photo, no year, no birthday")
            << "phone_contacts.vcf"
            << QStringList{"1|Marie Curie|1867-11-07", "8|Müller Élise|1992-02-29", "18|Bob|--07-04",
                           "24|Noah Nobody|-"}
            << QStringList{};
        QTest::newRow("mail program, vCard 3.0: folded lines, groups, N put together, a time part")
            << "mail_program.vcf"
            << QStringList{"1|Ada Lovelace|1815-12-10", "11|Dr. John Quincy Smith, Jr.|1970-01-31",
                           "16|Grace Hopper|1906-12-09", "24|Ada Lovelace|1815-12-10"}
            << QStringList{};
        QTest::newRow("groupware server, vCard 4.0: yyyymmdd, omitted year, text birthday, quoted parameter")
            << "groupware_server.vcf"
            << QStringList{"1|Zoë O'Neil|1985-04-12",
                           "8|Emma Johnson|--03-15",
                           "13|Old Timer|?circa 1800",
                           "18|王小明|2001-05-20",
                           "23|Maximilian Alexander Konstantin von Hohenberg-Lichtenstein|1975-06-01",
                           "28|Pat \"Quotes\" Lee|--02-29"}
            << QStringList{"line 16: the birthday \"circa 1800\" is not a date"};
        // A character set that is declared is followed without remark. Where a name has none
        // declared, the text is read as Windows-1252 and the contact is marked, so the user can
        // judge the name.
        QTest::newRow("old 2.1 export: soft line breaks, ISO-8859-1, Windows-1252, no character set")
            << "old_export_21.vcf"
            << QStringList{"1|Jürgen Müller|1960-08-15", "8|René François|1955-03-02",
                           "13|José García|1972-09-18|code page?", "19|Søren Kierkegaard|1813-05-05|code page?"}
            << QStringList{};
        // Damage costs as little as possible: stray text and lines without a colon are reported
        // and passed over, and a card without an end still gives its person. The next BEGIN or the
        // end of the file closes such a card.
        QTest::newRow("broken vCard: text outside a card, no colon, a bad date, cards never ended")
            << "broken.vcf"
            << QStringList{"2|Good Person|1999-09-09", "7|Bad Date|?1999-02-30", "13|Never Ended|2000-01-01",
                           "17|Cut Short|2010-10-10"}
            << QStringList{"line 1: outside any card (BEGIN:VCARD ... END:VCARD): \"Some text before the cards\"",
                           "line 10: the birthday \"1999-02-30\" is not a date",
                           "line 11: not a property (no ':'): \"this line has no colon\"",
                           "line 13: the card that starts here has no END:VCARD",
                           "line 17: the card that starts here has no END:VCARD"};
        QTest::newRow("desktop mail CSV: Windows-1252, month first, a line break in a field, 0/0/00")
            << "desktop_mail.csv"
            << QStringList{"2|René Descartes|1596-03-31", "3|John Q. Adams|1735-10-30", "5|Empty Birthday|-",
                           "6|Ada Lovelace|1815-12-10"}
            << QStringList{};
        QTest::newRow("phone CSV: name column, else given and family name; --mm-dd")
            << "phone_contacts.csv"
            << QStringList{"2|Marie Curie|1867-11-07", "3|Pierre Curie|1859-05-15", "4|Bob|--07-04", "5|Nobody|-"}
            << QStringList{};
        // The date is put together from three columns. A missing year gives a birthday without
        // one, while 29 February 2001 is reported as joined from the columns, without zeros added.
        QTest::newRow("address book CSV: year, month and day columns")
            << "address_book.csv"
            << QStringList{"2|Grace Hopper|1906-12-09", "3|Alan Turing|1912-06-23", "4|No Year|--03-14",
                           "5|Bad Day|?2001-2-29"}
            << QStringList{"line 5: the birthday \"2001-2-29\" is not a date"};
        QTest::newRow("semicolons, d.m.yyyy and yyyy/mm/dd")
            << "semicolons.csv" << QStringList{"2|Søren Kierkegaard|1813-05-05", "3|Hans Müller|1960-08-15"}
            << QStringList{};
        QTest::newRow("broken CSV: day first shown by the column, a bad month, a quote never closed")
            << "broken.csv"
            << QStringList{"2|Day First|1990-12-25", "3|Either Way|1991-04-03", "4|Unclosed \"quote|1990-01-01",
                           "5|Quoted, Name|?1980-13-01"}
            << QStringList{"line 5: the birthday \"1980-13-01\" is not a date", "line 6: a quoted field is not closed"};
        // Nothing in this column or its header settles the order, so 03/04/1991 is kept as text
        // and marked. 5 May 1992 is accepted beside it, since day and month are equal and both
        // readings give the same date.
        QTest::newRow("CSV whose column cannot tell day from month")
            << "ambiguous.csv" << QStringList{"2|Either Way|?03/04/1991|either way", "3|Same Both|1992-05-05"}
            << QStringList{"line 2: the birthday \"03/04/1991\" is not a date (the column does not show which is "
                           "the day and which the month)"};
        QTest::newRow("CSV without the columns")
            << "no_columns.csv" << QStringList{}
            << QStringList{"line 1: the header names no name column and no birthday column; none of its columns is "
                           "known"};
        QTest::newRow("German Thunderbird: year, month and day of birth")
            << "thunderbird_de.csv"
            << QStringList{"2|Jürgen Müller|1960-08-15", "3|Anna Schmidt|?1985-2-29", "4|Klaus Fischer|--03-14",
                           "5|Greta Weiß|-"}
            << QStringList{"line 3: the birthday \"1985-2-29\" is not a date"};
        QTest::newRow("French Outlook: Windows-1252, the day first as the language writes it")
            << "outlook_fr.csv"
            << QStringList{"2|Hélène Dupont|1984-03-15", "3|François Xavier Lefèvre|1990-06-05", "4|Jean Martin|-"}
            << QStringList{};
        // With no telling date in the column, the language of the header names decides. The rows
        // for the French and Spanish files depend on this, and a header in a new language needs
        // its order known as well.
        QTest::newRow("Spanish Outlook: no date shows the order, the language does")
            << "outlook_es.csv"
            << QStringList{"2|José García López|1972-09-08", "3|María Pilar Núñez|1991-04-03",
                           "4|Íñigo Ortiz|?1980-02-31"}
            << QStringList{"line 4: the birthday \"1980-02-31\" is not a date"};
        // A code page declared on another property of the card also serves the name. The last card
        // declares none, so its bytes are read as Windows-1252 and the name is marked.
        QTest::newRow("phone's 2.1 cards: the code page declared on another property, or nowhere")
            << "windows_codepages_21.vcf"
            << QStringList{"1|Βαγγέλης Παπαδόπουλος|1980-03-15", "9|Иван Петров|1975-11-02", "15|דוד כהן|1990-04-20",
                           "21|Ïåòðîâ|1970-01-01|code page?"}
            << QStringList{};
        // The year 1604 stands for an omitted year in these exports, whether or not a parameter
        // says so. 29 February is valid there, as 1604 was a leap year.
        QTest::newRow("macOS: 1604 is no year, marked or not")
            << "apple_no_year.vcf"
            << QStringList{"1|Johnny Appleseed|--09-26", "8|Ann Lee|--02-29", "15|Ada Lovelace|1815-12-10"}
            << QStringList{};
        QTest::newRow("iPhone: CR CR LF line ends and a folded photo")
            << "iphone_export.vcf" << QStringList{"1|Laurene Jobs|1963-11-06"} << QStringList{};
    }

    void readsFixtures()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, contacts);
        QFETCH(QStringList, problems);
        // Goes through the file reader. The tests on bytes below use ReadContactText and need no
        // file.
        const ContactFile found = ReadContactFile(ContactsPath(file).toStdString());
        QCOMPARE(Described(found), contacts);
        QCOMPARE(Strings(found.problems), problems);
    }

    void readsBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<QStringList>("problems");

        // One card serves three encodings. Its name holds a letter outside ASCII, so a wrong
        // decoding shows in the result.
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoë\r\nBDAY:2000-01-02\r\nEND:VCARD\r\n";
        QByteArray utf16 = "\xFF\xFE";
        const QString text = QString::fromUtf8(card);
        // Copies the text's 16-bit units as they lie in memory. They agree with the mark FF FE
        // when the test runs on a little-endian machine.
        utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16 with a byte order mark") << utf16 << QStringList{"1|Zoë|2000-01-02"} << QStringList{};
        QTest::newRow("UTF-8 byte order mark")
            << QByteArray("\xEF\xBB\xBF") + card << QStringList{"1|Zoë|2000-01-02"} << QStringList{};
        QTest::newRow("old Mac line ends") << QByteArray("BEGIN:VCARD\rFN:Mac\rBDAY:19840124\rEND:VCARD\r")
                                           << QStringList{"1|Mac|1984-01-24"} << QStringList{};
        // N holds the family name first, so "Doe;Jane" becomes "Jane Doe". Property names and the
        // BEGIN and END words are matched in any case.
        QTest::newRow("lower case, N only") << QByteArray("begin:vcard\nn:Doe;Jane\nbday:1990-05-06\nend:vcard\n")
                                            << QStringList{"1|Jane Doe|1990-05-06"} << QStringList{};
        // An unknown character set does not cost the person: the text is read as Windows-1252,
        // where the byte E9 is é, and the problem names the line and the set.
        QTest::newRow("unknown character set")
            << QByteArray("BEGIN:VCARD\nFN;CHARSET=X-NOSUCH:Caf\xe9\nBDAY:1990-05-06\nEND:VCARD\n")
            << QStringList{"1|Café|1990-05-06"}
            << QStringList{"line 2: the text is not in the character set X-NOSUCH; read as Windows-1252"};
        // "=ZZ" has no hexadecimal digits and "=4" only one, so both stay in the name as they
        // stand and nothing is reported.
        QTest::newRow("a broken escape of quoted-printable stays as written")
            << QByteArray("BEGIN:VCARD\nFN;ENCODING=QUOTED-PRINTABLE:A=ZZ=4\nBDAY:1990-05-06\nEND:VCARD\n")
            << QStringList{"1|A=ZZ=4|1990-05-06"} << QStringList{};
        QTest::newRow("quoted-printable ending in an escape")
            << QByteArray("BEGIN:VCARD\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Zo=C3=AB\nBDAY:1990-05-06\nEND:VCARD\n")
            << QStringList{"1|Zoë|1990-05-06"} << QStringList{};
        QTest::newRow("a line folded with a tab")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Ada Love\n\tlace\nBDAY:1815-12-10\nEND:VCARD\n")
            << QStringList{"1|Ada Lovelace|1815-12-10"} << QStringList{};
        // In 2.1 only the equals sign and the line end are removed, so the blank that starts the
        // next line belongs to the name: "Ann" and " Lee".
        QTest::newRow("a soft line break in 2.1: the next line as it stands")
            << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;QUOTED-PRINTABLE:Ann=\n Lee\nBDAY:1990-05-06\nEND:VCARD\n")
            << QStringList{"1|Ann Lee|1990-05-06"} << QStringList{};
        // In 3.0 the first blank of a continued line belongs to the folding and is dropped. The
        // blank in the result is the one before the equals sign: "Ann " and "Lee". Treating both
        // versions alike would lose a blank in one or double it in the other.
        QTest::newRow("a soft line break in 3.0: the folding blank dropped")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN;ENCODING=QUOTED-PRINTABLE:Ann =\n Lee\nBDAY:1990-05-06\nEND:VCARD\n")
            << QStringList{"1|Ann Lee|1990-05-06"} << QStringList{};
        // The escape \n becomes a blank, not a line feed. A real line feed in the name would keep
        // the person out when judged.
        QTest::newRow("an escaped line break in a name")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Ann\\nLee\nBDAY:1990-05-06\nEND:VCARD\n")
            << QStringList{"1|Ann Lee|1990-05-06"} << QStringList{};
        QTest::newRow("properties in a group")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nitem1.FN:Ann\nitem2.BDAY:1990-05-06\nEND:VCARD\n")
            << QStringList{"1|Ann|1990-05-06"} << QStringList{};
        // The continued lines of such a value start without a blank, and an empty line ends it. A
        // reader that missed this would report "SkZJRgABAQ" as a line without a colon.
        QTest::newRow("a 2.1 base64 value over several lines")
            << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Ann\nPHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQ\nSkZJRgABAQ\n\n"
                          "BDAY:1990-05-06\nEND:VCARD\n")
            << QStringList{"1|Ann|1990-05-06"} << QStringList{};
        // The text ends in the middle of a continuation. The name read so far is kept, and the
        // missing end of the card is reported.
        QTest::newRow("a soft line break at the very end")
            << QByteArray("BEGIN:VCARD\nFN;QUOTED-PRINTABLE:Ann=") << QStringList{"1|Ann|-"}
            << QStringList{"line 1: the card that starts here has no END:VCARD"};
        QTest::newRow("CR CR LF line ends, a folded photo")
            << QByteArray("BEGIN:VCARD\r\r\nVERSION:3.0\r\r\nFN:Ann\r\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\r\n"
                          " SkZJRgABAQAAAQ\r\r\n ABAAD/4QBARXhp\r\r\nBDAY:1984-01-24\r\r\nEND:VCARD\r\r\n"
                          "BEGIN:VCARD\r\r\nFN:Ben\r\r\nEND:VCARD\r\r\n")
            << QStringList{"1|Ann|1984-01-24", "9|Ben|-"} << QStringList{};
        QTest::newRow("CSV with CR CR LF line ends")
            << QByteArray("Name,Birthday\r\r\nAnn,1984-01-24\r\r\n\r\r\nBen,1985-02-25\r\r\n")
            << QStringList{"2|Ann|1984-01-24", "4|Ben|1985-02-25"} << QStringList{};
        // Only 1604 is taken for a missing year. The neighbouring 1605 stays a year.
        QTest::newRow("Apple's year 1604 is no year, marked or not")
            << QByteArray("BEGIN:VCARD\nFN:Ann\nBDAY:1604-07-04\nEND:VCARD\n"
                          "BEGIN:VCARD\nFN:Ben\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-02-29\nEND:VCARD\n"
                          "BEGIN:VCARD\nFN:Cy\nBDAY:1605-07-04\nEND:VCARD\n")
            << QStringList{"1|Ann|--07-04", "5|Ben|--02-29", "9|Cy|1605-07-04"} << QStringList{};
        QTest::newRow("repeated problems of a kind folded past three")
            << QByteArray("BEGIN:VCARD\nFN:Ann\na\nb\nc\nd\ne\nf\nBDAY:x\nEND:VCARD\nBEGIN:VCARD\nFN:Ben\ng\nEND:VCARD\n")
            << QStringList{"1|Ann|?x", "11|Ben|-"}
            << QStringList{"line 3: not a property (no ':'): \"a\"", "line 4: not a property (no ':'): \"b\"",
                           "line 5: not a property (no ':'): \"c\"",
                           "line 6 and 3 more up to line 13: not a property (no ':')",
                           "line 9: the birthday \"x\" is not a date"};
        // With four of a kind, folding would replace one line by another and save nothing, so the
        // fourth is shown in full. The card has neither name nor birthday and still counts as a
        // contact.
        QTest::newRow("one past three is shown whole")
            << QByteArray("BEGIN:VCARD\na\nb\nc\nd\nEND:VCARD\n") << QStringList{"1||-"}
            << QStringList{"line 2: not a property (no ':'): \"a\"", "line 3: not a property (no ':'): \"b\"",
                           "line 4: not a property (no ':'): \"c\"", "line 5: not a property (no ':'): \"d\""};
        // The message lists the columns that were recognised, each with its meaning, so a user can
        // see what is lacking. Without a usable birthday column no person is read at all.
        QTest::newRow("CSV header without a birthday column")
            << QByteArray("Name,Phone\nAnn,555\n") << QStringList{}
            << QStringList{"line 1: the header names no birthday column; known: \"Name\" (name)"};
        QTest::newRow("CSV header without a name column")
            << QByteArray("Company,Birthday\nAcme,1990-01-01\n") << QStringList{}
            << QStringList{"line 1: the header names no name column; known: \"Birthday\" (birthday)"};
        // Year and month without a day make no birthday column. "Firma" is not listed, as it has
        // no meaning to the reader.
        QTest::newRow("CSV header with neither, two columns known")
            << QByteArray("Geburtsjahr,Firma,Geburtsmonat\n") << QStringList{}
            << QStringList{"line 1: the header names no name column and no birthday column; known: \"Geburtsjahr\" "
                           "(birth year), \"Geburtsmonat\" (birth month)"};
        // A last name alone is enough for the name, so the message complains about the birthday
        // only.
        QTest::newRow("CSV header with a day but no year and month")
            << QByteArray("Nom,Jour\nRoy,12\n") << QStringList{}
            << QStringList{"line 1: the header names no birthday column; known: \"Nom\" (last name), \"Jour\" (birth "
                           "day)"};
        // Header names match in capitals and with accents. 12/10/1990 fits both orders, and the
        // French header makes it 12 October.
        QTest::newRow("a header name in capitals and with accents")
            << QByteArray("PRÉNOM;NOM;ANNIVERSAIRE\nÉlise;Roy;12/10/1990\n") << QStringList{"2|Élise Roy|1990-10-12"}
            << QStringList{};
        // An empty input is no error: no people and no problems. The same holds for a header
        // without rows.
        QTest::newRow("empty") << QByteArray() << QStringList{} << QStringList{};
        QTest::newRow("CSV with nothing but a header")
            << QByteArray("Name,Birthday\n") << QStringList{} << QStringList{};
        QTest::newRow("CSV: doubled quotes in a quoted field")
            << QByteArray("Name,Birthday\n\"Zed \"\"Z\"\" Lee\",1990-05-06\n")
            << QStringList{"2|Zed \"Z\" Lee|1990-05-06"} << QStringList{};
        // The comma in "Ann, Lee" stays in the name because the header showed the tab to be the
        // separator.
        QTest::newRow("CSV: tabs between the fields") << QByteArray("Name\tBirthday\nAnn, Lee\t1990-05-06\n")
                                                      << QStringList{"2|Ann, Lee|1990-05-06"} << QStringList{};
        // A field missing at the end of a row is taken as empty. The person is kept without a
        // name, and it is left to JudgeContacts to refuse them.
        QTest::newRow("CSV row shorter than the header")
            << QByteArray("Birthday,Name\n1990-05-06\n") << QStringList{"2||1990-05-06"} << QStringList{};
    }

    void readsBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, contacts);
        QFETCH(QStringList, problems);
        // The length is passed along with the pointer, because the UTF-16 row contains zero bytes
        // and would end early if read as a C string.
        const ContactFile found = ReadContactText(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(Described(found), contacts);
        QCOMPARE(Strings(found.problems), problems);
    }

    // Past the most people a file may give, the rest are not read, and a
    // line says where that began.
    void stopsAtTheMostPeople_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("person");
        QTest::addColumn<int>("linesEach");
        QTest::addColumn<QString>("problem");
        QTest::newRow("CSV") << QByteArray("Name,Birthday\n") << QByteArray("a,1990-01-01\n") << 1
                             << "people; the rows from here on are not read";
        QTest::newRow("vCard") << QByteArray() << QByteArray("BEGIN:VCARD\nFN:a\nEND:VCARD\n") << 3
                               << "people; the cards from here on are not read";
    }
    void stopsAtTheMostPeople()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, person);
        QFETCH(int, linesEach);
        QFETCH(QString, problem);
        // Two people more than allowed, yet a single problem is expected: reading stops at the
        // first one too many. The people are all alike, so this also shows that the reader keeps
        // duplicates and leaves them to the judging.
        const QByteArray bytes = head + person.repeated(int(kMostContacts) + 2);
        const ContactFile found = ReadContactText(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(found.contacts.size(), kMostContacts);
        const int firstNotRead = (head.isEmpty() ? 0 : 1) + int(kMostContacts) * linesEach + 1;
        QCOMPARE(Strings(found.problems),
                 QStringList{QString("line %1: more than %2 %3").arg(firstNotRead).arg(kMostContacts).arg(problem)});
    }

    // Which columns of a CSV header the people come from, for the window and
    // the command word to say.
    void namesTheColumnsRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("columns");
        QTest::newRow("German Thunderbird")
            << "thunderbird_de.csv"
            << "\"Vorname\" (first name), \"Nachname\" (last name), \"Anzeigename\" (name), \"Geburtsjahr\" (birth "
               "year), \"Geburtsmonat\" (birth month), \"Geburtstag\" (birth day)";
        QTest::newRow("French Outlook") << "outlook_fr.csv"
                                        << "\"Prénom\" (first name), \"Deuxième prénom\" (middle name), \"Nom\" (last "
                                           "name), \"Anniversaire\" (birthday)";
        QTest::newRow("Spanish Outlook") << "outlook_es.csv"
                                         << "\"Nombre\" (first name), \"Segundo nombre\" (middle name), \"Apellidos\" "
                                            "(last name), \"Cumpleaños\" (birthday)";
        QTest::newRow("English Thunderbird") << "address_book.csv"
                                             << "\"First Name\" (first name), \"Last Name\" (last name), \"Display "
                                                "Name\" (name), \"Birth Year\" (birth year), \"Birth Month\" (birth "
                                                "month), \"Birth Day\" (birth day)";
        QTest::newRow("English Outlook: a full date beside no year column")
            << "desktop_mail.csv"
            << "\"First Name\" (first name), \"Middle Name\" (middle name), \"Last Name\" (last name), \"Birthday\" "
               "(birthday)";
        // The list is empty for a vCard, so a caller can use the empty text to leave the sentence
        // out.
        QTest::newRow("a vCard has no columns") << "mail_program.vcf"
                                                << "";
    }
    void namesTheColumnsRead()
    {
        QFETCH(QString, file);
        QFETCH(QString, columns);
        QCOMPARE(QString::fromStdString(ColumnListText(ReadContactFile(ContactsPath(file).toStdString()).columns)),
                 columns);
    }

    // A name holding a control character is kept out, whichever way it came.
    void controlCharactersKeepAPersonOut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // The value breaks off after "Ann" so that each row can put its own encoded character
        // before "Lee". The bytes hold only plain text such as "=0A"; the control character comes
        // into being when the value is decoded.
        const QByteArray head = "BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=QUOTED-PRINTABLE:Ann";
        const QByteArray tail = "Lee\nBDAY:1990-01-01\nEND:VCARD\n";
        QTest::newRow("quoted-printable line feed") << head + "=0A" + tail << "Ann?Lee";
        QTest::newRow("quoted-printable tab") << head + "=09" + tail << "Ann?Lee";
        QTest::newRow("quoted-printable carriage return") << head + "=0D" + tail << "Ann?Lee";
        QTest::newRow("quoted-printable NUL") << head + "=00" + tail << "Ann?Lee";
        // Only the escape character itself is replaced. What follows it, "[31m", is ordinary text
        // and remains.
        QTest::newRow("quoted-printable escape") << head + "=1B[31m" + tail << "Ann?[31mLee";
        // C2 9B is one character in UTF-8, U+009B, so one question mark replaces the two bytes.
        // Looking at single bytes would not find it properly.
        QTest::newRow("a C1 control in UTF-8") << head + "=C2=9B" + tail << "Ann?Lee";
        // Within quotes the CR and the LF both belong to the field, so two question marks appear.
        QTest::newRow("CSV: a line break in a quoted name")
            << QByteArray("Name,Birthday\n\"Ann\r\nLee\",1990-01-01\n") << "Ann??Lee";
        QTest::newRow("CSV: a tab in a quoted name")
            << QByteArray("Name,Birthday\n\"Ann\tLee\",1990-01-01\n") << "Ann?Lee";
        QTest::newRow("CSV: N's parts joined, one with a line break")
            << QByteArray("First Name,Last Name,Birthday\n\"Ann\nMarie\",Lee,1990-01-01\n") << "Ann?Marie Lee";
    }
    void controlCharactersKeepAPersonOut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const ContactFile found = ReadContactText(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(found.contacts.size(), std::size_t(1));
        // Reading lets the name through unchanged, and the judging refuses it.
        // WithoutControlCharacters only makes the name fit to be shown, with a question mark for
        // each control character.
        const std::vector<ImportCandidate> judged = JudgeContacts(found.contacts, {});
        QCOMPARE(QString::fromStdString(VerdictText(judged[0].verdict)), QString("a control character in the name"));
        QCOMPARE(QString::fromStdString(WithoutControlCharacters(judged[0].contact.name)), shown);
    }

    void birthdayForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("date");  // empty: not a date

        QTest::newRow("yyyy-mm-dd") << "1980-03-15"
                                    << "1980-03-15";
        QTest::newRow("yyyymmdd") << "19800315"
                                  << "1980-03-15";
        // The time is dropped without any conversion. In UTC this moment would already be 16
        // March, but the birthday is the date as written.
        QTest::newRow("with a time") << "1980-03-15T23:30:00-05:00"
                                     << "1980-03-15";
        QTest::newRow("yyyymmdd with a time") << "19800315T000000Z"
                                              << "1980-03-15";
        QTest::newRow("after a blank") << "1980-03-15 00:00"
                                       << "1980-03-15";
        // A date without a year is compared as year 0000, because the parser returns year 0 for
        // it.
        QTest::newRow("--mm-dd") << "--03-15"
                                 << "0000-03-15";
        QTest::newRow("--mmdd") << "--0315"
                                << "0000-03-15";
        // With no year known, 29 February must be allowed. With a year it is checked: 1900 is
        // divisible by 100 but not by 400 and so had no such day.
        QTest::newRow("29 February without a year") << "--0229"
                                                    << "0000-02-29";
        QTest::newRow("29 February of a leap year") << "2000-02-29"
                                                    << "2000-02-29";
        QTest::newRow("29 February of another year") << "1900-02-29"
                                                     << "";
        QTest::newRow("month 13") << "1980-13-01"
                                  << "";
        // Year 0 is the parser's sign for no year, so a written year 0000 must be refused or it
        // would pass for an omitted one.
        QTest::newRow("year 0000") << "0000-03-15"
                                   << "";
        QTest::newRow("day only") << "---15"
                                  << "";
        QTest::newRow("year and month") << "1980-03"
                                        << "";
        // Number parsing that accepts a sign would let such text through, so each place must hold
        // a digit.
        QTest::newRow("signs in the digits") << "198+-03-15"
                                             << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void birthdayForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, date);
        const auto value = ParseBirthdayValue(text.toStdString());
        // Without a value the result is an empty string, which is how the rows write a refused
        // text.
        const QString got = value ? QString("%1-%2-%3")
                                        .arg(value->year, 4, 10, QChar('0'))
                                        .arg(value->month, 2, 10, QChar('0'))
                                        .arg(value->day, 2, 10, QChar('0'))
                                  : QString();
        QCOMPARE(got, date);
    }

    // Runs one list of people through JudgeContacts and compares the verdicts in the order of the
    // list. An empty verdict text belongs to a person who can be added. Name and date together
    // make a person: the same name with another date is someone else.
    void judgesEachPerson()
    {
        // The list holds Ada (deleted records do not count).
        std::vector<BirthdayRecord> existing = {MakeRecord(0, "Ada Lovelace", Date(1815, 12, 10)),
                                                MakeRecord(kDeletedSlot, "Grace Hopper", Date(1906, 12, 9))};
        FoundContact unread = Contact("Old Timer", 0, 0, 0);
        unread.unreadBirthday = "circa 1800";
        const std::vector<FoundContact> contacts = {
            Contact("Ada Lovelace", 1815, 12, 10),  // already there
            Contact("Grace Hopper", 1906, 12, 9),   // only a deleted record has her
            Contact("Grace Hopper", 1906, 12, 9),   // twice in the file
            Contact("Ada Lovelace", 1815, 12, 11),  // another date: another person
            Contact("Bob", 0, 7, 4),                // no year
            Contact("Noah", 0, 0, 0),               // no birthday
            unread,
            Contact("", 1990, 1, 1),         // no name
            Contact("王小明", 2001, 5, 20),  // not Windows-1252
            Contact(std::string(40, 'x'), 2001, 5, 20),
            Contact(std::string(41, 'x'), 2001, 5, 20),
            Contact(std::string(39, 'x') + "ë", 2001, 5, 20),  // 40 characters in 41 bytes
            Contact("Rub\x7Fout", 2001, 5, 20),                // DEL
            Contact("Zoë €uro", 1985, 4, 12),                  // Windows-1252 has both
        };
        // The verdicts depend on the order of the contacts: the first Grace Hopper may be added,
        // and the second is then twice in the file. The limit of 40 counts characters, so 39
        // letters and "ë" pass although they take 41 bytes in UTF-8.
        const std::vector<ImportCandidate> judged = JudgeContacts(contacts, existing);
        QStringList verdicts;
        for (const ImportCandidate &candidate : judged)
            verdicts << QString::fromStdString(VerdictText(candidate.verdict));
        QCOMPARE(verdicts,
                 (QStringList{"already in the list", "", "twice in the file", "", "no year of birth", "no birthday",
                              "the birthday is not a date", "no name",
                              "the name has a character the birthday file cannot hold", "",
                              "the name is longer than 40 characters", "", "a control character in the name", ""}));
        const BirthdayRecord &zoe = judged.back().record;
        // The record holds the name in Windows-1252, one byte a character: EB for ë and 80 for the
        // euro sign. The contact itself keeps UTF-8.
        QCOMPARE(zoe.Name, std::string("Zo\xEB \x80uro"));
        QCOMPARE(zoe.BirthDate, EncodeDate(1985, 4, 12).value());
        // An address book says nothing of span or language, so a new record gets one month, 31
        // days and English.
        QCOMPARE(zoe.Span, int16_t(OneMonth));
        QCOMPARE(zoe.SpanDays, int16_t(31));
        QCOMPARE(zoe.Language, int16_t(English));
    }

    // What the readers mark: a date either way round, an undeclared code
    // page (the user may add the person all the same: the record is there).
    void judgesWhatTheReadersMark()
    {
        FoundContact eitherWay = Contact("Either Way", 0, 0, 0);
        eitherWay.unreadBirthday = "6/5/1984";
        eitherWay.dayMonthAmbiguous = true;
        FoundContact garbled = Contact("Ïåòðîâ", 1970, 1, 1);
        garbled.nameCodePageUnknown = true;
        FoundContact garbledNoYear = Contact("Ïåòðîâ", 0, 1, 1);
        garbledNoYear.nameCodePageUnknown = true;
        // The fourth contact repeats the second, yet it gets the code page verdict again and not
        // "twice in the file". The third shows that a missing year outweighs the code page. The
        // existing record shares the date but not the name, so it matches nobody.
        const std::vector<ImportCandidate> judged = JudgeContacts({eitherWay, garbled, garbledNoYear, garbled,
                                                                   Contact("Tab\tbed", 1970, 1, 1)},
                                                                  {MakeRecord(0, "Other", Date(1970, 1, 1))});
        QStringList verdicts;
        for (const ImportCandidate &candidate : judged)
            verdicts << QString::fromStdString(VerdictText(candidate.verdict));
        QCOMPARE(verdicts, (QStringList{"the birthday's day and month cannot be told apart",
                                        "the name's code page is not declared", "no year of birth",
                                        "the name's code page is not declared", "a control character in the name"}));
        // Only a doubtful code page may be overruled here, since name and date are both complete.
        // A date that can be read two ways or a control character leaves nothing fit to be stored.
        QVERIFY(MayBeOverruled(judged[1].verdict));
        // The name goes back to the very bytes it was read from, so nothing is lost by adding it
        // with its code page undeclared.
        QCOMPARE(judged[1].record.Name, std::string("\xCF\xE5\xF2\xF0\xEE\xE2"));
        QCOMPARE(judged[1].record.BirthDate, EncodeDate(1970, 1, 1).value());
        QVERIFY(!MayBeOverruled(judged[0].verdict));
        QVERIFY(!MayBeOverruled(judged[4].verdict));
    }

    // Follows the whole path of an import: read the file, judge its people against the stored
    // records, pick those who can be added, append them, then read the birthday file again.
    void appendsTheChosenAfterTheFile()
    {
        StoreDir dir;
        dir.write("birthday.dat", RecordBytesOf(NumberedRecords(3, {1})));
        const ContactFile found = ReadContactFile(ContactsPath("mail_program.vcf").toStdString());
        const std::vector<ImportCandidate> judged = JudgeContacts(found.contacts,
                                                                  ReadAllBirthdays(BirthdayFileName()).records);
        // The pointers lead into judged, which therefore has to stay alive and unchanged until the
        // append is done.
        std::vector<const ImportCandidate *> chosen;
        for (const ImportCandidate &candidate : judged)
            if (candidate.verdict == ImportVerdict::Add)
                chosen.push_back(&candidate);
        QCOMPARE(chosen.size(), std::size_t(3));  // the second Ada is twice in the file
        QCOMPARE(AppendCandidates(chosen), 3);
        const std::vector<BirthdayRecord> records = ReadAllBirthdays(BirthdayFileName()).records;
        QCOMPARE(records.size(), std::size_t(6));
        // New records continue the numbering of the three already there, so they take slots 3 to 5
        // in the order in which they were chosen.
        QCOMPARE(records[3].Slot, int16_t(3));
        QCOMPARE(records[3].Name, std::string("Ada Lovelace"));
        QCOMPARE(records[5].Slot, int16_t(5));
        QCOMPARE(records[5].Name, std::string("Grace Hopper"));
        // Judged again, everyone is now in the list.
        for (const ImportCandidate &candidate : JudgeContacts(found.contacts, records))
            QVERIFY(candidate.verdict != ImportVerdict::Add);
    }

    void failingAppendKeepsThoseBefore()
    {
        StoreDir dir;
        dir.write("birthday.dat", QByteArray());
        const std::vector<ImportCandidate> judged = JudgeContacts({Contact("One", 1990, 1, 1),
                                                                   Contact("Two", 1990, 1, 2),
                                                                   Contact("Three", 1990, 1, 3)},
                                                                  {});
        std::vector<const ImportCandidate *> chosen = {&judged[0], &judged[1], &judged[2]};
        // Calls of one append, counted on a file of its own.
        filehooks::Reset();
        // A copy is appended for counting, so the candidate that is used below is not touched.
        BirthdayRecord scratch = judged[0].record;
        AppendBirthday(scratch);
        const int callsPerAppend = filehooks::CallsMade();
        // Empties the file again, so that the real run starts from the same state as the counted
        // one and its first append makes the same number of calls.
        QVERIFY(dir.write("birthday.dat", QByteArray()));
        // The second append fails: the disk is full.
        filehooks::FailCallNumber(callsPerAppend + 1, ENOSPC);
        // Starts at -1 to prove that the count is really written, even though AppendCandidates
        // ends with an error. This is how a caller learns how many people were stored before the
        // failure.
        int appended = -1;
        QCOMPARE(ErrorOf([&] { AppendCandidates(chosen, &appended); }), QString("Disk full"));
        filehooks::Reset();
        QCOMPARE(appended, 1);
        // One record takes 57 bytes, so the file holds the first person whole and nothing of the
        // second.
        QCOMPARE(dir.size("birthday.dat"), 57);
    }

    // The message names the file, for the window and the command word alike.
    void unreadableFileIsAFileError_data()
    {
        // The path is kept as bytes because the second row holds FF, which can't occur in UTF-8. A
        // QString would not carry that byte through unchanged.
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("error");
        const QByteArray folder = ContactsPath("").toUtf8();
        QTest::newRow("missing") << folder + "no-such.vcf" << QString(folder + "no-such.vcf: File not found");
        // The byte that can't be decoded appears in the message as the four characters \xFF, so
        // the name stays readable and can still be told from others.
        QTest::newRow("a name that is no UTF-8")
            << folder + "no-such-\xFF.vcf" << QString(folder + "no-such-\\xFF.vcf: File not found");
    }
    void unreadableFileIsAFileError()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, error);
        QCOMPARE(ErrorOf([&] { ReadContactFile(path.toStdString()); }), error);
    }
};

// These tests open no window, so the main function without a graphical application is enough, and
// they can run where there is no display.
QTEST_GUILESS_MAIN(TestContactImport)
#include "test_contact_import.moc"
