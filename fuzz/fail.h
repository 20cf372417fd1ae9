#pragma once
// Stopping a fuzz target on a broken guarantee.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Prints the printf-style message and aborts, so the fuzzer reports the input as a crash
// and keeps it.
[[noreturn]] inline void Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline void Fail(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::fputs("broken: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    std::abort();
}

} // namespace fuzz
