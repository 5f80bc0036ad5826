/*
 * Gives tables a common row-wise behaviour and builds the range chooser that goes with them. Each
 * chooser item carries its day count as item data, so RangeDays reads a number and does not depend
 * on the translated text.
 */
#include "platform/RowTable.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

void SetUpRowTable(QTableView *table, int stretchColumn)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // Sets the mode of all columns, so it must come before the Stretch below, which it would
    // overwrite. A stretchColumn of 0 or more must already exist, so the table needs its model
    // first.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (stretchColumn < 0)
        table->horizontalHeader()->setStretchLastSection(true);
    else
        table->horizontalHeader()->setSectionResizeMode(stretchColumn, QHeaderView::Stretch);
}

QComboBox *NewRangeChooser(QWidget *owner, QLabel *&label, std::span<const int> ranges, int current)
{
    label = new QLabel(QCoreApplication::translate("RowTable", "&Range:"), owner);
    label->setObjectName("lblRange");
    auto *chooser = new QComboBox(owner);
    chooser->setObjectName("cboRange");
    for (int days : ranges)
        chooser->addItem(QCoreApplication::translate("RowTable", "Next %1 days").arg(days), days);
    // An index into ranges, not a number of days: with 30, 60 and 90, a current of 1 selects 60
    // days.
    chooser->setCurrentIndex(current);
    // Named by its label: a reader says "Range: Next 30 days combo box" and
    // each new range as it is chosen (a name of its own would hide the value).
    label->setBuddy(chooser);
    return chooser;
}

int RangeDays(const QComboBox *chooser)
{
    // With no item selected the data is invalid and this gives 0.
    return chooser->currentData().toInt();
}
