#pragma once
// Printing the picture.

#include "program/view.h"

#include "picture/canvas.h"

class QPainter;
class QWidget;

// Asks for a printer and the page with the print dialog, modal to `parent`'s window, and
// prints `picture` on one page as `job` says. Returns when the dialog has closed and the
// job is with the printer: Done, Cancelled when the dialog was, or Failed with the reason
// (no printer installed: before any dialog opens).
program::Outcome PrintPicture(QWidget& parent, const picture::TCanvas& picture,
                              const program::PrintJob& job);

// Paints `picture` alone on `painter`'s device, whose printable area it fills: centred, each
// picture pixel a sharp block (program::PlacePrintedPicture).
void PaintPrintedPicture(QPainter& painter, const picture::TCanvas& picture);
