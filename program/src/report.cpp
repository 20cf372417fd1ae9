#include "program/report.h"

#include <cstdint>
#include <vector>

namespace program {

std::string ReportText(std::string_view message) {
    std::string text(message);
    if (!text.ends_with('.')) text += '.';
    return text + "\r\n\r\nPress OK to ignore and risk data corruption." +
           "\r\nPress Cancel to kill the program.";
}

std::string ApplicationTitle(std::string_view executablePath) {
    const std::size_t slash = executablePath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEllipsis = 0x2026;
constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

// Code points of s; every byte that does not start a well-formed sequence becomes U+FFFD.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int length = b < 0x80                ? 1
                           : b >= 0xC2 && b < 0xE0 ? 2
                           : b >= 0xE0 && b < 0xF0 ? 3
                           : b >= 0xF0 && b < 0xF5 ? 4
                                                   : 0;
        char32_t c = length == 1   ? b
                     : length == 2 ? b & 0x1Fu
                     : length == 3 ? b & 0x0Fu
                                   : b & 0x07u;
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= s.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (t & 0xC0) == 0x80;
            c = c << 6 | (t & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        ok = ok && !(length == 3 && c < 0x800) && !(length == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
             !(c >= 0xD800 && c <= 0xDFFF);
        out.push_back(ok ? c : kReplacement);
        i += ok ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// C0 controls and DEL as the symbols that stand for them.
char32_t Visible(char32_t c) {
    if (c < 0x20) return 0x2400 + c;
    if (c == 0x7F) return 0x2421;
    return c;
}

bool IsIsolateInitiator(char32_t c) {
    return c >= 0x2066 && c <= 0x2068;
}

// Letters written right to left and the marks that change direction.
bool ChangesDirection(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x061C || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string QuoteForReport(std::string_view text) {
    std::vector<char32_t> cps = Decode(text);

    // 1. Shorten in the middle.
    if (cps.size() > kQuoteLimit) {
        constexpr std::size_t half = kQuoteLimit / 2;
        std::vector<char32_t> shorter(cps.begin(), cps.begin() + half);
        shorter.push_back(kEllipsis);
        shorter.insert(shorter.end(), cps.end() - half, cps.end());
        cps = std::move(shorter);
    }

    // 2. Make controls visible, and note whether the text can reorder what is around it.
    bool isolate = false;
    for (char32_t& c : cps) {
        c = Visible(c);
        isolate = isolate || ChangesDirection(c);
    }

    std::string out;
    out.reserve(text.size() + 8);
    if (!isolate) {
        for (char32_t c : cps)
            Encode(c, out);
        return out;
    }

    // 3. Isolate it. A pop the text did not open would close our isolate early, so it is
    //    dropped; isolates the text leaves open are closed before ours.
    Encode(kFirstStrongIsolate, out);
    int open = 0;
    for (char32_t c : cps) {
        if (c == kPopDirectionalIsolate) {
            if (open == 0) continue;
            --open;
        } else if (IsIsolateInitiator(c)) {
            ++open;
        }
        Encode(c, out);
    }
    for (; open > 0; --open)
        Encode(kPopDirectionalIsolate, out);
    Encode(kPopDirectionalIsolate, out);
    return out;
}

} // namespace program
