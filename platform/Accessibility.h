#pragma once
// Pictures that only decorate (backgrounds, the program's icon beside its
// name): a screen reader passes over them instead of announcing an unnamed
// image.

class QWidget;

void MarkDecorative(QWidget *picture);
bool IsDecorative(const QWidget *widget);
