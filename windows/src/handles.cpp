/*
 * Registers a window class, remembering its name and instance; failure throws.
 */
#include "handles.h"

#include "win_error.h"

WindowClass::WindowClass(const WNDCLASSEXW& c) : name_(c.lpszClassName), instance_(c.hInstance) {
    if (!RegisterClassExW(&c)) throw WindowsError("RegisterClassEx");
}
