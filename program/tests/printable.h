#pragma once
// A text as a test's name and its failure messages show it: quoted, with every byte that is
// not printable ASCII written as an escape, so no tab, NUL, line break or raw UTF-8 byte
// reaches a test's name.

#include <cstdio>
#include <string>
#include <string_view>

inline std::string Printable(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c >= 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += ch;
        }
    }
    return out + '"';
}
