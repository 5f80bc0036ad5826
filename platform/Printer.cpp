#include "platform/Printer.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>

QPrinter &ApplicationPrinter()
{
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
    const QPageLayout layout = printer.pageLayout();
    const QString name = printer.printerName();
    const QString outputFile = printer.outputFileName();
    if (dialog.exec() != QDialog::Accepted) {
        printer.setPrinterName(name);
        printer.setOutputFileName(outputFile);
        printer.setPageLayout(layout);
    }
}
