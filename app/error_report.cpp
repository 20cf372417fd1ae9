/*
 * Shows a failure in a modal box, then returns to the caller on OK or calls killProgram on any
 * other answer. The flag and the function pointer are shared by all calls without a lock.
 */
#include "error_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

void KillNow() {
    // _Exit runs no destructors or atexit handlers and may leave stdio buffers unwritten, so they
    // are flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

KillProgramFn killProgram = &KillNow;
bool reportOpen = false;

} // namespace

QString ErrorReportText(const QString& message) {
    // "Bad value" gains a full stop, "Bad value." stays as it is, and an empty message becomes a
    // lone full stop.
    const QString sentence = message.endsWith(u'.') ? message : message + u'.';
    return sentence + QStringLiteral("\r\n\r\nPress OK to ignore and risk data corruption.") +
           QStringLiteral("\r\nPress Cancel to kill the program.");
}

QString ApplicationTitle() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void ShowErrorReport(std::string_view message) {
    // exec() below runs a nested event loop, so events can lead back here while the box is up.
    if (reportOpen) return;
    reportOpen = true;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    ErrorReportText(QString::fromUtf8(message.data(), qsizetype(message.size()))),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // The text is the user's own input: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    const bool ok = box.clickedButton() == box.button(QMessageBox::Ok);
    // Reset before killProgram, since a replacement may return and later reports must still show.
    reportOpen = false;
    if (!ok) killProgram();
}

KillProgramFn SetKillProgram(KillProgramFn kill) {
    const KillProgramFn previous = killProgram;
    killProgram = kill;
    return previous;
}
