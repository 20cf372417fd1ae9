#pragma once
// The program layer's UTF-8 texts as Qt strings.

#include <QString>

#include <string_view>

inline QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
