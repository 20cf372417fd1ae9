#include "error_report.h"

#include "text.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

void KillNow() {
    std::fflush(nullptr);
    std::_Exit(0);
}

KillProgramFn killProgram = &KillNow;

} // namespace

bool ExecReportBox(const program::Report& report) {
    QMessageBox box(QMessageBox::Critical, FromUtf8(report.Caption), FromUtf8(report.Text),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // The text quotes the user's input: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    // Plain OK and Cancel. Desktop styles give every new box new button icons, and Qt's pixmap
    // cache keeps a key for every icon it has drawn, even after evicting its pixmap: each report
    // answered would keep about 0.5 KB for good.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

void KillProgram() {
    killProgram();
}

KillProgramFn SetKillProgram(KillProgramFn kill) {
    const KillProgramFn previous = killProgram;
    killProgram = kill;
    return previous;
}
