#pragma once
// What screen readers are told beyond Qt's defaults: pictures that only
// decorate (backgrounds, the program's icon beside its name) stay silent;
// a widget can be announced in the role it plays (a plain top-level widget
// as a frame, a picture that opens something as a button).

#include <QAccessible>

class QWidget;

// Puts our interfaces in place (also done by each function below); the
// program's windows do it as they are built, before a reader asks.
void InstallAccessibleInterfaces();

void MarkDecorative(QWidget *picture);
bool IsDecorative(const QWidget *widget);

// Text shown on the screen that a reader hears through another object (a
// dialog's description): kept in the tree with its name, but not showing,
// so that it is neither said twice nor cut into short pieces.
void MarkToldElsewhere(QWidget *widget);

// Announced as role (Qt's own interface otherwise); a Button presses by a
// screen reader's action as Space would.
void SetAccessibleRole(QWidget *widget, QAccessible::Role role);

// Shows the field's clear button, named for a screen reader (Qt's has no name).
class QLineEdit;
void EnableClearButton(QLineEdit *field);

// A check state in words, for items whose checkable state Qt's AT-SPI bridge
// does not pass on: a reader hears "not checked" besides the "checked" it
// does hear. Empty when checked.
QString UncheckedWords(bool checked);
// The same for a checked item, where the reader says nothing of it.
QString CheckedWords();
