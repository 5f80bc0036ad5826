#pragma once
// A fresh data folder per test, a fixed "today" (1 January 2001, mid-morning)
// and a fixed short date format, with the main window over them so that the
// list the editor reloads can be looked at.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "app/MainWindow.h"
#include "chart/ChartWindow.h"
#include "editor/BirthdayEditor.h"
#include "platform/RadioGroup.h"
#include "store/Clock.h"
#include "platform/DateEdit.h"
#include "platform/DateFormat.h"
#include "platform/MessageBox.h"
#include "platform/PickList.h"
#include "platform/Placement.h"
#include "store/BirthdayFile.h"
#include "store/BirthdayRecord.h"
#include "store/CurrentState.h"
#include "store/ListEntry.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WhileModal.h"
#include "tests/support/BindTestFile.h"

struct EditorFixture : TestSeams {
    QTemporaryDir dir;
    std::unique_ptr<TfrmMain> main;

    // Writes the records byte for byte, then opens the main window on them.
    explicit EditorFixture(const std::vector<BirthdayRecord> &records = {})
    {
        SetNowForTesting(Date(2001, 1, 1) + 0.4);
        SetShortDateFormatForTesting("dd/MM/yyyy");
        BindTestFile(&ProgramFiles::settingsFile, dir.filePath("lumora.ini"));
        BindTestFile(&ProgramFiles::chartTemplateFile, dir.filePath("USERLAST.CHT"));
        BindTestFile(&ProgramFiles::birthdayFile, dir.filePath("birthday.dat"));
        BindTestFile(&ProgramFiles::backupFile, dir.filePath("Birthday.bak"));
        QFile file(dir.filePath("birthday.dat"));
        file.open(QIODevice::WriteOnly);
        for (const BirthdayRecord &record : records) {
            const RecordBytes bytes = SerializeRecord(record);
            file.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        }
        file.close();
        main = std::make_unique<TfrmMain>();
    }

    QByteArray fileBytes() const
    {
        QFile file(dir.filePath("birthday.dat"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    std::vector<BirthdayRecord> records() const { return ReadAllBirthdays(BirthdayFileName()).records; }

    QStringList listEntries() const
    {
        QStringList entries;
        for (int row = 0; row < main->list()->count(); ++row)
            entries << main->list()->entryText(row);
        return entries;
    }

    // A click on the list entry of slot, as the user makes it before a double click.
    void choose(int slot)
    {
        const std::vector<int16_t> &order = main->people()->listOrder();
        for (int row = 0; row < main->list()->count(); ++row) {
            if (order.at(static_cast<std::size_t>(row)) == slot) {
                main->list()->setCurrentRow(row);
                main->lstBirthdayClick();
                return;
            }
        }
        QFAIL("slot not listed");
    }

    // The editor as the main window opens it, shown (which activates it).
    std::unique_ptr<TfrmBioName> openEditor(EditorModeKind mode)
    {
        EditorMode = mode;
        auto editor = main->createEditor();
        editor->show();
        return editor;
    }
};

inline QLineEdit *NameField(QWidget *editor)
{
    return Child<QLineEdit>(editor, "edtName");
}

inline QLineEdit *DateField(QWidget *editor)
{
    return Child<DateEdit>(editor, "edtDate")->lineEdit();
}

inline QToolButton *Button(QWidget *editor, const char *name)
{
    return Child<QToolButton>(editor, name);
}

// Types into a field as the user does: select everything, then the keys.
inline void TypeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    // One key per character; keyClicks knows only Latin-1.
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

inline void ChooseItem(QWidget *editor, const char *group, int index)
{
    QTest::mouseClick(Child<RadioGroup>(editor, group)->button(index), Qt::LeftButton);
}
