#pragma once
// Printing the picture.

#include "program/view.h"

#include "picture/canvas.h"

#include <functional>

class QPainter;
class QWidget;

// Asks the print service for its printers without waiting on it, and returns at once; then,
// from the event loop, `done` gets the outcome exactly once: Failed with PrintServiceSilent
// when it has not answered within program::kPrintServiceWait, with NoPrinter when it has no
// printer (or there is no service), else PrintPicture's outcome for `picture()` as it is
// when the user prints. The window's events and ticks go on meanwhile.
void PrintPictureWhenServiceAnswers(QWidget& parent,
                                    std::function<const picture::TCanvas&()> picture,
                                    const program::PrintJob& job,
                                    std::function<void(const program::Outcome&)> done);

// Asks for a printer and the page with the print dialog, modal to `parent`'s window, and
// prints `picture` on one page as `job` says. Returns when the dialog has closed and the
// job is with the printer: Done, Cancelled when the dialog was, or Failed with the reason
// (QueueRefusesJobs when the printer's queue turned the job away).
program::Outcome PrintPicture(QWidget& parent, const picture::TCanvas& picture,
                              const program::PrintJob& job);

// Paints `picture` alone on `painter`'s device, whose printable area it fills: centred, each
// picture pixel a sharp block square on paper (program::PlacePrintedPicture, with the
// device's dots per inch each way).
void PaintPrintedPicture(QPainter& painter, const picture::TCanvas& picture);
