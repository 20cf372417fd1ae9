#pragma once
// The program's error report and its messages on the screen, and the way the program ends
// when a report is not answered with OK.

#include "program/view.h"

#include <functional>

class QWidget;

// Opens `report` in a box modal to `parent`'s window, with the error icon and the buttons OK
// (the default) and Cancel (also Escape), its text shown as plain text, never as markup,
// and returns at once: the event loop, and the window's timer, go on while it is open. For
// its first report.QuietMs it takes no key, click or closing, its buttons disabled.
// `answered` is called once when it closes: Ok for OK, Other for Cancel, Escape or closing.
void OpenReportBox(QWidget& parent, const program::Report& report,
                   std::function<void(program::ReportAnswer)> answered);

// Opens `message` in a box modal to `parent`'s window, with the warning icon and OK, as plain
// text, and returns at once; `closed` is called once when it closes.
void OpenMessageBox(QWidget& parent, const program::Message& message, std::function<void()> closed);

// Ends the program at once with exit code 0.
void KillProgram();

// Tests replace what KillProgram does so they can answer with Cancel and live; returns the
// one it replaces.
using KillProgramFn = void (*)();
KillProgramFn SetKillProgram(KillProgramFn kill);
