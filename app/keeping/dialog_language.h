#pragma once
// Qt's own dialogs (saving, the question before replacing a file, printing) in the window's
// language, Slovak, whatever the desktop's language is.

class QCoreApplication;

// Installs Qt's Slovak translation, where it is installed, and the standard buttons' words
// it lacks. Returns whether Qt's translation was found; the buttons' words are there anyway.
bool SpeakSlovakInDialogs(QCoreApplication& application);
