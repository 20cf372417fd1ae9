#pragma once
// The one window-procedure pattern of this program: a C++ object per window, found through
// GWLP_USERDATA from WM_NCCREATE on, so no message of the window's life misses it.
//
// A class `T : public BaseWindow<T>` registers its window class with BaseWindow<T>::Procedure,
// creates its window with Create (the object then owns it) and answers every message in
// `LRESULT T::HandleMessage(UINT, WPARAM, LPARAM)`, passing what it leaves to Default.

#include "platform/handles.h"

#include <windows.h>

template <class T> class BaseWindow {
public:
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    HWND Window() const noexcept { return window_.get(); }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        T* self = nullptr;
        if (message == WM_NCCREATE) {
            self = static_cast<T*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->window_.reset(window);
        } else {
            self = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        }
        if (!self) return DefWindowProcW(window, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            // Destroyed by the system (a parent's end, a failed creation): nothing is left to
            // free.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            (void)self->window_.release();
            return DefWindowProcW(window, message, wParam, lParam);
        }
        return self->HandleMessage(message, wParam, lParam);
    }

protected:
    BaseWindow() = default;
    // The window goes before the object: see Destroy.
    ~BaseWindow() = default;

    // Creates the window of the registered class `className`; the object answers its messages
    // from the first on. Returns the window, or nullptr (GetLastError says why).
    HWND Create(DWORD exStyle, const wchar_t* className, const wchar_t* caption, DWORD style, int x,
                int y, int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance) {
        CreateWindowExW(exStyle, className, caption, style, x, y, width, height, parent, menuOrId,
                        instance, static_cast<T*>(this));
        return window_.get();
    }

    // Destroys the window without a message reaching the object, as a derived class's
    // destructor does first, while what its messages use still stands.
    void Destroy() noexcept { window_.reset(); }

    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcW(window_.get(), message, wParam, lParam);
    }

private:
    UniqueOwnWindow window_;
};
