/*
 * Registers a window class and keeps the caller's name pointer, uncopied, for unregistering.
 */
#include "platform/handles.h"

#include "platform/errors.h"

WindowClass::WindowClass(const WNDCLASSEXW& c) : name_(c.lpszClassName), instance_(c.hInstance) {
    if (!RegisterClassExW(&c)) ThrowLastError("RegisterClassEx");
}
