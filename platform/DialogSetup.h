#pragma once
// The set-up every modal window of the program shares (the birthday editor,
// the report, and the chart, interpretations and meanings windows): a title
// bar with only the system menu and the close button, no resizing border;
// F1 opening the window's help topic; and the window's position kept in its
// own section of the settings file (restored when first shown, written when
// it closes). Call it in the window's constructor, once.
//
//     SetUpDialog(this, "Edit Form", 1006);
//     SetUpDialog(this, "Astrology Meanings");   // no help topic of its own

#include <QString>

class QDialog;

// helpContext: the topic F1 opens (1001 report, 1002 chart, 1006 editor);
// kNoHelpContext leaves F1 to the rest of the program.
inline constexpr int kNoHelpContext = 0;

enum class DialogSize { Fixed, Resizable };

// A Resizable window has a resizing border and keeps its size with its
// position.
void SetUpDialog(QDialog *window, const QString &placementSection, int helpContext = kNoHelpContext,
                 DialogSize size = DialogSize::Fixed);
