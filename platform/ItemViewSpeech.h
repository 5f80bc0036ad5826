#pragma once
// What a screen reader hears of a list or table: its current row whenever
// the view gets the focus, no false focus from a reload while the keyboard
// is elsewhere, and check states in words where Qt's bridge leaves them out.

class QAbstractItemView;

// Tells the current row each time the view gets the focus (after the view
// itself is announced, so the row is not talked over); a view without a
// current row gets its first.
void TellCurrentRowOnFocus(QAbstractItemView *view);

// Makes row current and chosen. Qt 6.4's table view tells a reader that
// its new current cell has the focus even while the focus is elsewhere (a
// range chooser, a filter field): then the row is set without that word.
void SetCurrentRowQuietly(QAbstractItemView *view, int row);

// For views whose items in column have check boxes: the AT-SPI bridge of
// Qt 6.4 does not pass on that an item is checkable, so a reader says
// "checked" but never "not checked". Each unchecked item's accessible text
// gets the words, and a toggle of the current item is told by telling the
// row anew.
void TellCheckStates(QAbstractItemView *view, int column = 0);
