/*
 * Asks for the executable's path with a buffer that doubles until the whole path fits; empty on
 * failure.
 */
#include "platform/module_path.h"

#include <windows.h>

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that was cut returns the full buffer size, so only a smaller count is whole.
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}
