#pragma once
// The program's error report on the screen, and the way the program ends when it is not
// answered with OK.

#include "program/view.h"

// Shows `report` in a modal box with the error icon and the buttons OK (the default) and
// Cancel (also Escape), its text shown as plain text, never as markup. Returns whether it
// was answered with OK; Cancel, Escape or closing the box are not.
bool ExecReportBox(const program::Report& report);

// Ends the program at once with exit code 0.
void KillProgram();

// Tests replace what KillProgram does so they can answer with Cancel and live; returns the
// one it replaces.
using KillProgramFn = void (*)();
KillProgramFn SetKillProgram(KillProgramFn kill);
