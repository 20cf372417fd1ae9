#include "window/message_loop.h"

int RunMessageLoop(HWND form, const std::function<bool(const MSG&)>& take,
                   const std::function<void()>& handled) {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1) return 1; // only for a bad argument, which this loop never passes
        // A message that take keeps never reaches the dialog manager, so one key cannot act twice.
        if (!take(message) && !IsDialogMessageW(form, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        handled();
    }
    // WM_QUIT ended the loop; its wParam carries the exit code.
    return static_cast<int>(message.wParam);
}
