#pragma once
// What every test starts from: each seam of the program (the state shared by
// the windows, the clock, the file-call faults, the report words and, in GUI
// tests, the message-box and file-dialog answers, the date format, the
// resource probe, the reminders' announcer and the help viewer) back where a
// run starts, and the one way tests build records.
// Fixtures hold a TestSeams first and then set what their tests need.

#include <optional>
#include <string>

#include "lang/Vocabulary.h"
#include "store/BirthdayRecord.h"
#include "store/Clock.h"
#include "store/CurrentState.h"
#include "store/DayNumber.h"
#include "store/FileHooks.h"

#ifdef LUMORA_TEST_GUI
#include "app/ReminderService.h"
#include "platform/DateFormat.h"
#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/SystemResources.h"

#include <QWidget>
#endif

// Every seam back to its start-of-run state; message boxes answer at once
// with their default, so none can block a test.
inline void ResetEverySeam()
{
    ResetCurrentState();
    ResetReportWords();
    SetNowForTesting(std::nullopt);
    filehooks::Reset();
#ifdef LUMORA_TEST_GUI
    MessageBox::resetForTesting();
    MessageBox::setAutoAnswer(true);
    FileDialog::resetForTesting();
    SetShortDateFormatForTesting({});
    SetResourceProbeForTesting({});
    ReminderService::setAnnouncerForTesting({});
    Help::quit();
#endif
}

#ifdef LUMORA_TEST_GUI
// The control of window named name; a test that looks for one the window
// lacks stops there.
template <typename T = QWidget>
T *Child(QWidget *window, const char *name)
{
    T *child = window->findChild<T *>(name);
    if (!child)
        qFatal("no control %s", name);
    return child;
}
#endif

// Resets every seam when made and again when it goes.
struct TestSeams {
    TestSeams() { ResetEverySeam(); }
    ~TestSeams() { ResetEverySeam(); }
    TestSeams(const TestSeams &) = delete;
    TestSeams &operator=(const TestSeams &) = delete;
};

inline DayNumber Date(int year, int month, int day)
{
    return EncodeDate(year, month, day).value();
}

// A birthday record. cp1252Name: the name's bytes as the file stores them.
inline BirthdayRecord MakeRecord(int16_t slot, const std::string &cp1252Name, DayNumber birth, int16_t span = OneMonth,
                                 int16_t language = English)
{
    BirthdayRecord record;
    record.Slot = slot;
    record.Span = span;
    record.SpanDays = SpanDaysOf(span);
    record.Language = language;
    record.Name = cp1252Name;
    record.BirthDate = birth;
    return record;
}
