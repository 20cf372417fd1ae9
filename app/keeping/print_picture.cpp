#include "keeping/print_picture.h"

#include "keeping/keep_picture.h"
#include "keeping/print_service.h"
#include "text.h"

#include "program/print.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cups/cups.h>

#include <algorithm>
#include <utility>

namespace {

// What the print service said of the job Qt has just handed it on this thread, if it did.
program::Outcome JobHandedOver(const QPrinter& printer) {
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return program::Outcome::Failed(program::FailureReason::Other);
    // Only a job for a queue goes to the service; a file is written by Qt alone.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return program::Outcome::Done();
    // Qt hands the job over with libcups on this thread and keeps no answer: libcups does.
    const ipp_status_t status = cupsLastError();
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return program::Outcome::Failed(program::FailureReason::QueueRefusesJobs);
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return program::Outcome::Failed(program::FailureReason::Other, cupsLastErrorString());
    return program::Outcome::Done();
}

} // namespace

void PaintPrintedPicture(QPainter& painter, const picture::TCanvas& picture) {
    const QRect area = painter.viewport();
    const QPaintDevice* device = painter.device();
    const program::PrintBox box = program::PlacePrintedPicture(
        area.width(), area.height(), picture.Width(), picture.Height(),
        {std::max(1, device->logicalDpiX()), std::max(1, device->logicalDpiY())});
    // Nearest neighbour: every picture pixel one block of its colour, never blended.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Qt would otherwise put the picture in the printer's PDF as a JPEG, its colours blurred.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(QRect(int(box.Left), int(box.Top), int(box.Width), int(box.Height)),
                      PictureImage(picture));
}

void PrintPictureWhenServiceAnswers(QWidget& parent,
                                    std::function<const picture::TCanvas&()> picture,
                                    const program::PrintJob& job,
                                    std::function<void(const program::Outcome&)> done) {
    new PrintServiceQuestion(
        program::kPrintServiceWait,
        [&parent, picture = std::move(picture), job,
         done = std::move(done)](PrintServiceAnswer answer) {
            switch (answer) {
            case PrintServiceAnswer::Silent:
                return done(program::Outcome::Failed(program::FailureReason::PrintServiceSilent));
            case PrintServiceAnswer::NoPrinter:
                return done(program::Outcome::Failed(program::FailureReason::NoPrinter));
            case PrintServiceAnswer::HasPrinter:
                return done(PrintPicture(parent, picture(), job));
            }
        },
        &parent);
}

program::Outcome PrintPicture(QWidget& parent, const picture::TCanvas& picture,
                              const program::PrintJob& job) {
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
    if (!painter.end()) return program::Outcome::Failed(program::FailureReason::Other);
    return JobHandedOver(printer);
}
