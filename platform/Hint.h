#pragma once
// Hints "tooltip|status text": the part before the first "|" is the tooltip,
// the part after it the status-line text; without "|" the whole text is both.

#include <QString>

class QWidget;
class QAction;

QString ShortHint(const QString &hint);
QString LongHint(const QString &hint);
void SetHint(QWidget *widget, const QString &hint);
void SetHint(QAction *action, const QString &hint);
