// The program's entry: initialise, create Form1, run the event loop.

#include "fonts.h"
#include "form.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // 1. Initialise the application.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    LoadCaptionFont(instance);
    try {
        TForm1 form(instance); // 2. create Form1 from its stored layout
        return form.Run(show); // 3. run the event loop until Form1 closes
    } catch (const std::exception& e) {
        MessageBoxA(nullptr, e.what(), "butterflies", MB_ICONERROR | MB_OK);
        return 1;
    }
}
