// The program's entry: initialise, create Form1, run the event loop. The thread's COM
// apartment lives here, for everything the program reaches through COM.

#include "platform/com.h"
#include "platform/fonts.h"
#include "platform/module_path.h"
#include "platform/text.h"
#include "window/form.h"

#include "program/report.h"
#include "program/start.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // 1. Initialise the application.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    LoadCaptionFont(instance);
    std::string failure;
    try {
        // Screen readers, the save and print dialogs and the imaging component.
        const ComApartment com;
        TForm1 form(instance); // 2. create Form1 from its stored layout
        return form.Run(show); // 3. run the event loop until Form1 closes
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Form1 and its windows are gone by now: the box has no owner to outlive.
    const std::wstring text = Utf8ToWide(std::string(program::kStartFailed) + "\r\n\r\n" + failure);
    const std::wstring caption = Utf8ToWide(program::ApplicationTitle(WideToUtf8(ModulePath())));
    MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_ICONERROR | MB_OK);
    return 1;
}
