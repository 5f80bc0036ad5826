#pragma once
// The one printer of the program: set up from the main window, used by printing.

class QPrinter;
class QWidget;

QPrinter &ApplicationPrinter();

// Printer set-up (printer, paper, orientation); cancelling changes nothing.
void SetupPrinter(QWidget *parent);

#include <QString>
#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPrintPreviewDialog;

// Prints on the program's printer, turned to the layout's orientation for
// this print; with no printer installed, asks for a PDF file instead and
// writes it on the layout's paper. draw paints every page (it throws on a
// failure). Cancelling the file question prints nothing.
void PrintOrSavePdf(QWidget *parent, const QString &title, const QPageLayout &layout,
                    const std::function<void(QPagedPaintDevice &)> &draw);

// Asks for a PDF file to write (empty when cancelled); a name typed without
// ".pdf" gets it.
QString AskPdfFileName(QWidget *parent, const QString &caption, const QString &suggested = QString());

// Opens a print preview large enough to show its whole toolbar.
void OpenPreviewLarge(QPrintPreviewDialog &dialog);
