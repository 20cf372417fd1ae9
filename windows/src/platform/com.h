#pragma once
// The COM this program uses: its thread's one apartment and owned interface pointers.

#include "platform/errors.h"

#include <objbase.h>

#include <cassert>
#include <utility>

// Joins the calling thread to a single-threaded apartment for the object's life, as screen
// readers, the system's dialogs and the imaging component need. Throws SystemError when
// refused.
class ComApartment {
public:
    ComApartment() {
        Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE),
              "CoInitializeEx");
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() { CoUninitialize(); }
};

// One reference to a COM object, released when the holder goes.
template <class T> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            Reset();
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }
    ~ComPtr() { Reset(); }

    T* Get() const noexcept { return p_; }
    T* operator->() const noexcept {
        assert(p_);
        return p_;
    }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // For a call that hands out a new reference: releases the old one first.
    T** Put() noexcept {
        Reset();
        return &p_;
    }
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }
    void Reset() noexcept {
        if (p_) std::exchange(p_, nullptr)->Release();
    }

private:
    T* p_ = nullptr;
};
