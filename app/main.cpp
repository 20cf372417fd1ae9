#include "unit1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display the toolkit stops the program with advice to reinstall it, which does
// not help: say what is missing instead, in one line.
void NoDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::fputs("butterflies: needs a graphical display, and none could be opened "
               "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
               stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    const QtMessageHandler previous = qInstallMessageHandler(&NoDisplay);
    QApplication application(argc, argv); // 1. initialise the application
    qInstallMessageHandler(previous);
    TForm1 form; // 2. create Form1 from its stored layout
    form.show();
    return QApplication::exec(); // 3. run the event loop until Form1 closes
}
