/*
 * Holds the shared state and puts it back to its start values; SpanDaysOf only maps a choice and
 * leaves that state alone.
 */
#include "store/CurrentState.h"

PersonState CurrentPerson;
BirthdayRecord CurrentRecord;
EditorModeKind EditorMode = EditorModeKind::New;

int16_t SpanDaysOf(int span)
{
    switch (span) {
    case OneMonth: return 31;
    case ThreeMonths: return 93;
    case SixMonths: return 186;
    default: return 0;
    }
}

void ResetCurrentState()
{
    CurrentPerson = PersonState{};
    CurrentRecord = BirthdayRecord{};
    EditorMode = EditorModeKind::New;
}
