#pragma once
// Qt's own dialogs (saving, the question before replacing a file, printing) in the window's
// language, Slovak, whatever the desktop's language is.

class QCoreApplication;

// Installs Qt's Slovak translation, where it is installed, and the words it lacks: the
// standard buttons' and the print dialog's (the program's own translation, built in).
// Returns whether Qt's translation was found; the program's own words are there anyway.
bool SpeakSlovakInDialogs(QCoreApplication& application);
