/*
 * Pins the exact text of grouped numbers and of the backup and restore messages. Rows with several
 * sizes, signs and separators go through the number formatter, and the message tests compare whole
 * strings, so a changed tab, carriage return or rule length fails them.
 */
#include <QtTest>

#include "store/BackupMessages.h"

class TestBackupMessages : public QObject {
    Q_OBJECT
private slots:
    void groupedNumbers_data()
    {
        QTest::addColumn<long>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0L << ","
                              << "0";
        QTest::newRow("three digits") << 999L << ","
                                      << "999";
        QTest::newRow("1500 comma") << 1500L << ","
                                    << "1,500";
        QTest::newRow("32768 dot") << 32768L << "."
                                   << "32.768";
        // U+202F takes three bytes in UTF-8, so this row shows that a separator longer than one
        // char is inserted whole, twice here.
        QTest::newRow("a million, narrow space") << 1000000L << "\u202f"
                                                 << "1\u202f000\u202f000";
        // The sign stays outside the groups: only the digits 1234 are split.
        QTest::newRow("negative") << -1234L << ","
                                  << "-1,234";
    }
    void groupedNumbers()
    {
        QFETCH(long, value);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(FormatGroupedNumber(value, separator.toStdString())), expected);
    }

    void backupMessageIsExact()
    {
        const std::string rule(64, '-');
        const std::string expected = "Cyclarions\r" + rule + "\rBirthdays processed:\t\t1,500\r" +
                                     "Birthdays purged:\t\t3\rBirthdays backed up:\t\t1,497";
        // The counts come in the order of the lines: 1500 processed, 3 purged, 1497 backed up.
        QCOMPARE(BackupMessage({1500, 3, 1497}, ","), expected);
    }

    void restoreMessageIsExact()
    {
        const std::string expected = "Cyclarions\r" + std::string(64, '-') + "\rBirthdays restored:\t\t7";
        QCOMPARE(RestoreMessage(7, ","), expected);
    }
};

QTEST_APPLESS_MAIN(TestBackupMessages)
#include "test_backup_messages.moc"
