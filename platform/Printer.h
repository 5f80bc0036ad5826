#pragma once
// The one printer of the program: set up from the main window, used by printing.

class QPrinter;
class QWidget;

QPrinter &ApplicationPrinter();

// Printer set-up (printer, paper, orientation); cancelling changes nothing.
void SetupPrinter(QWidget *parent);
