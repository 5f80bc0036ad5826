#pragma once
// Program-wide state of the person being worked on, shared by all windows.
// Lives for the run; never saved.

#include <cstdint>
#include <string>

#include "store/BirthdayRecord.h"
#include "store/DayNumber.h"

enum Language : int16_t { English = 0, French = 1, Spanish = 2 };
enum ChartSpan : int16_t { OneMonth = 0, ThreeMonths = 1, SixMonths = 2 };
enum Rhythm : int16_t { Physical = 0, Emotional = 1, Intellectual = 2 };
enum ReportKindValue : int16_t { NoReport = 0, AgeReport = 1, DayOfBirthReport = 2 };

struct PersonState {
    std::string Name;  // UTF-8
    DayNumber BirthDate = 0;
    int16_t Language = 0;
    int16_t Span = 0;
    int16_t SpanDays = 0;
    double AgeInDays = 0;
    int16_t InterpretationRhythm = 0;
    int16_t Sign = 0;
    std::string SignName;  // UTF-8
    int16_t ReportKind = 0;
};

enum class EditorModeKind { New, Edit };

extern PersonState CurrentPerson;
extern BirthdayRecord CurrentRecord;
extern EditorModeKind EditorMode;

// Span choice 0, 1, 2 -> 31, 93, 186 days; 0 for any other choice.
int16_t SpanDaysOf(int span);

// Back to the start-of-run state (used between tests).
void ResetCurrentState();
