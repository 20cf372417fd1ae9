#pragma once
// Printing the picture: the system's print dialog, then one page on the chosen printer.

#include "program/print.h"
#include "program/view.h"

#include "picture/canvas.h"

#include <windows.h>

// Asks which printer through the system's print dialog over `owner`, starting in the job's
// orientation on the default printer, then prints the picture as one page (DrawPrintedPage)
// in a document named after the job. Cancelled when the user closes the dialog (or the
// print-to-file prompt for the file's name); Failed with
// NoPrinter when none is installed, with the system's words when the dialog or the printer
// fails. Needs COM on the calling thread.
program::Outcome PrintPicture(HWND owner, const program::PrintJob& job,
                              const picture::TCanvas& picture);
