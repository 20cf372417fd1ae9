// Writes the web page's markup from the window's layout table, so the page and the desktop
// window cannot drift apart, and the text its caption font must cover.
// Usage: make_page TEMPLATE OUT_HTML OUT_GLYPHS
//   TEMPLATE    HTML with @CONTROLS@, @CAPTION@, @CLIENT_WIDTH@ and @CLIENT_HEIGHT@ to fill in
//   OUT_GLYPHS  every character set in the caption font, UTF-8

#include "program/layout.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using program::CaptionFont;
using program::Control;
using program::ControlKind;

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A colour value 0x00BBGGRR as CSS #rrggbb.
std::string Css(picture::TColor c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", picture::ToPixel(c) & 0xFFFFFFu);
    return text;
}

std::string Attributes(const Control& c) {
    std::ostringstream out;
    out << "id=\"" << c.Name << "\" class=\"control";
    if (c.Font == CaptionFont::Button) out << " font-b";
    if (c.Font == CaptionFont::Label) out << " font-l";
    out << "\" style=\"left:" << c.Left << "px;top:" << c.Top << "px;width:" << c.Width
        << "px;height:" << c.Height << "px";
    if (c.Kind != ControlKind::Image) out << ";color:" << Css(c.Color);
    out << '"';
    // Positive tab indexes keep the stored tab order whatever the markup's order.
    if (c.TabOrder >= 0) out << " tabindex=\"" << c.TabOrder + 1 << '"';
    return out.str();
}

std::string Markup(const Control& c) {
    const std::string attributes = Attributes(c);
    switch (c.Kind) {
    case ControlKind::Image:
        return "<canvas " + attributes + " width=\"" + std::to_string(c.Width) + "\" height=\"" +
               std::to_string(c.Height) + "\"></canvas>";
    case ControlKind::Button:
        return "<button type=\"button\" " + attributes + ">" + Escaped(c.Caption) + "</button>";
    case ControlKind::Label:
        return "<span " + attributes + ">" + Escaped(c.Caption) + "</span>";
    case ControlKind::Edit:
        return "<input type=\"text\" " + attributes +
               (c.NumbersOnly ? " inputmode=\"numeric\" data-numbers-only" : "") +
               " autocomplete=\"off\" spellcheck=\"false\" value=\"" + Escaped(c.Caption) + "\">";
    }
    return {};
}

// Replaces every `key`; a template without it is broken.
void Replace(std::string& text, std::string_view key, const std::string& value) {
    std::size_t at = text.find(key);
    if (at == std::string::npos) {
        std::fprintf(stderr, "template lacks %.*s\n", int(key.size()), key.data());
        std::exit(1);
    }
    for (; at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TEMPLATE OUT_HTML OUT_GLYPHS\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }

    std::string controls;
    std::string glyphs(program::kWindowCaption);
    for (const Control& c : program::kControls) {
        controls += "    " + Markup(c) + "\n";
        if (c.Font != CaptionFont::Default) glyphs += c.Caption;
    }
    Replace(page, "@CONTROLS@", controls);
    Replace(page, "@CAPTION@", Escaped(program::kWindowCaption));
    Replace(page, "@CLIENT_WIDTH@", std::to_string(program::kClientWidth));
    Replace(page, "@CLIENT_HEIGHT@", std::to_string(program::kClientHeight));

    std::ofstream html(argv[2], std::ios::binary);
    html << page;
    std::ofstream text(argv[3], std::ios::binary);
    text << glyphs << '\n';
    if (!html || !text) {
        std::fprintf(stderr, "cannot write %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}
