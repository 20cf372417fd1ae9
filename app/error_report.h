#pragma once
// The program's error report: the one way a failed command is shown to the user.

#include <QString>

#include <string_view>

// Shows `message` (UTF-8) in a modal box with the error icon, buttons OK and Cancel, the
// application's title as caption and ErrorReportText(message) as text, and returns once it
// is answered with OK. Any other answer (Cancel, Escape, closing the box) ends the program
// at once with exit code 0. While a report is open, further calls show nothing and return
// at once, so there is never more than one report.
void ShowErrorReport(std::string_view message);

// The report's text: the message, "." unless it already ends in ".", then
// "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program."
QString ErrorReportText(const QString& message);

// The application's title: the executable's file name without its extension.
QString ApplicationTitle();

// What ends the program when a report is not answered with OK. Tests replace it so they can
// answer with Cancel and live; returns the one it replaces.
using KillProgramFn = void (*)();
KillProgramFn SetKillProgram(KillProgramFn kill);
