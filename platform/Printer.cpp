/*
 * Shares one lazily built high-resolution QPrinter between the set-up dialog and printing, so what
 * is accepted in SetupPrinter is what PrintOrSavePdf later draws on. When that printer has no
 * output file and the system lists no printers, printing goes through AskPdfFileName to a separate
 * QPrinter writing PDF, and the shared one is left alone.
 */
#include "platform/Printer.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>

#include "platform/FileDialog.h"

QPrinter &ApplicationPrinter()
{
    // Built on the first call rather than at program start, because a QPrinter needs the
    // application object to exist.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void SetupPrinter(QWidget *parent)
{
    // Cancel must leave the printer as it was, whatever the dialog touched.
    QPrinter &printer = ApplicationPrinter();
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Setup Printer"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // This is set-up, not printing: the dialog's Print button becomes OK.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QObject::tr("&OK"));
    // Copied before exec(), since the dialog works on the shared printer itself.
    const QPageLayout layout = printer.pageLayout();
    const QString name = printer.printerName();
    const QString outputFile = printer.outputFileName();
    if (dialog.exec() != QDialog::Accepted) {
        printer.setPrinterName(name);
        printer.setOutputFileName(outputFile);
        // The layout goes back last, because changing the printer or the output file can itself
        // alter the page layout.
        printer.setPageLayout(layout);
    }
}

QString AskPdfFileName(QWidget *parent, const QString &caption, const QString &suggested)
{
    QString path = FileDialog::saveFileName(parent, caption, suggested, QObject::tr("PDF files (*.pdf)"));
    // "report" becomes "report.pdf" and "REPORT.PDF" stays. An empty path must stay empty, or a
    // cancelled question would look like a file called ".pdf".
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

void PrintOrSavePdf(QWidget *parent, const QString &title, const QPageLayout &layout,
                    const std::function<void(QPagedPaintDevice &)> &draw)
{
    QPrinter &printer = ApplicationPrinter();
    // An output file chosen in set-up counts as a destination, so the question is skipped even
    // with no printer installed.
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
        const QString path = AskPdfFileName(parent, QObject::tr("Print to PDF file"));
        if (path.isEmpty())
            return;
        QPrinter file(QPrinter::HighResolution);
        file.setOutputFormat(QPrinter::PdfFormat);
        file.setOutputFileName(path);
        file.setPageLayout(layout);
        file.setDocName(title);
        draw(file);
        return;
    }
    // The user's paper stays; only this print turns to the layout's orientation.
    const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
    printer.setPageOrientation(layout.orientation());
    printer.setDocName(title);
    struct Restore {
        QPrinter &printer;
        QPageLayout::Orientation orientation;
        // Runs when draw throws as well, so a failed print does not leave the shared printer
        // turned.
        ~Restore() { printer.setPageOrientation(orientation); }
    } restore{printer, chosen};
    draw(printer);
}

void OpenPreviewLarge(QPrintPreviewDialog &dialog)
{
    // Qt opens the preview at its toolbar's minimum, which hides the print
    // and page set-up buttons behind the overflow arrow.
    dialog.ensurePolished();
    int width = 900;
    if (auto *toolbar = dialog.findChild<QToolBar *>())
        width = std::max(width, toolbar->sizeHint().width() + 40);
    // The screen limit comes after the minimum so that it wins: a toolbar hint of 1100 asks for
    // 1140, but a screen 1024 wide gives 1024, and a height of at least 768.
    if (const QScreen *screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width());
    dialog.resize(width, std::max(dialog.height(), width * 3 / 4));
}
