#include "keeping/dialog_language.h"
#include "text.h"
#include "unit1.h"

#include "program/report.h"
#include "program/start.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

std::string programName = "butterflies";

// Without a display the toolkit stops the program with advice to reinstall it, which does
// not help: say what is missing instead, in one line.
void NoDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s: %.*s\n", programName.c_str(), int(program::kNoDisplay.size()),
                 program::kNoDisplay.data());
    std::_Exit(1);
}

// Says why the window could not be made, in a box of its own.
int StartFailed(const char* reason) {
    QMessageBox box(QMessageBox::Critical, FromUtf8(programName),
                    FromUtf8(program::kStartFailed) + QStringLiteral("\n\n") +
                        QString::fromUtf8(reason),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 0 && argv[0]) programName = program::ApplicationTitle(argv[0]);
    const QtMessageHandler previous = qInstallMessageHandler(&NoDisplay);
    QApplication application(argc, argv); // 1. initialise the application
    qInstallMessageHandler(previous);
    SpeakSlovakInDialogs(application);
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(); // 2. create Form1 from its stored layout
    } catch (const std::exception& e) {
        return StartFailed(e.what());
    } catch (...) {
        return StartFailed("");
    }
    form->show();
    return QApplication::exec(); // 3. run the event loop until Form1 closes
}
