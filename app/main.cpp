#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv); // 1. initialise the application
    TForm1 form;                          // 2. create Form1 from its stored layout
    form.show();
    return QApplication::exec(); // 3. run the event loop until Form1 closes
}
