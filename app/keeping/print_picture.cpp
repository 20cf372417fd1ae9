#include "keeping/print_picture.h"

#include "keeping/keep_picture.h"
#include "text.h"

#include "program/print.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

void PaintPrintedPicture(QPainter& painter, const picture::TCanvas& picture) {
    const QRect area = painter.viewport();
    const program::PrintBox box = program::PlacePrintedPicture(area.width(), area.height(),
                                                               picture.Width(), picture.Height());
    // Nearest neighbour: every picture pixel one block of its colour, never blended.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Qt would otherwise put the picture in the printer's PDF as a JPEG, its colours blurred.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(QRect(int(box.Left), int(box.Top), int(box.Width), int(box.Height)),
                      PictureImage(picture));
}

program::Outcome PrintPicture(QWidget& parent, const picture::TCanvas& picture,
                              const program::PrintJob& job) {
    if (QPrinterInfo::availablePrinters().isEmpty())
        return program::Outcome::Failed(program::FailureReason::NoPrinter);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(job.DocumentName));
    printer.setPageOrientation(job.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The page's printable area, not the sheet's edge the printer cannot reach.
    printer.setFullPage(false);
    QPrintDialog dialog(&printer, &parent);
    dialog.setWindowTitle(FromUtf8(
        program::DialogTitle(program::PictureCommandOf(program::PictureCommandId::Print))));
    dialog.setWindowModality(Qt::WindowModal);
    // One page, nothing to choose among.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return program::Outcome::Cancelled();

    QPainter painter;
    if (!painter.begin(&printer)) return program::Outcome::Failed(program::FailureReason::Other);
    PaintPrintedPicture(painter, picture);
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        return program::Outcome::Failed(program::FailureReason::Other);
    return program::Outcome::Done();
}
