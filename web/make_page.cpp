// Writes the web page's markup from the window's layout table, so the page and the desktop
// window cannot drift apart, the text its caption font must cover, and its style sheet with
// the window's size.
// Usage: make_page TEMPLATE OUT_HTML OUT_GLYPHS FONT_FILE STYLE_TEMPLATE OUT_STYLE
//   TEMPLATE        HTML with @CONTROLS@, @CAPTION@, @FONTS@, @PICTURE_MENU@,
//                   @UPDATE_ARRIVED@, @UPDATE_LOAD@, @NO_SCRIPT@, the load failure's
//                   @LOAD_...@ texts and the dialogs' @REPORT_OK@, @REPORT_CANCEL@ and
//                   @MESSAGE_OK@ to fill in
//   OUT_GLYPHS      every character set in the caption font, UTF-8
//   FONT_FILE       the name of the caption font's file the site ships beside the page
//   STYLE_TEMPLATE  CSS with @CLIENT_WIDTH@ and @CLIENT_HEIGHT@ to fill in

#include "program/dialog_texts.h"
#include "program/layout.h"
#include "program/page_texts.h"
#include "program/picture_commands.h"
#include "program/picture_menu.h"
#include "program/report.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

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

// The id of the hidden element that holds the description of the control `name`.
std::string DescriptionId(std::string_view name) {
    return std::string(name) + "-description";
}

// A box in the client area, or in the box `in`.
struct Box {
    std::int32_t Left, Top, Width, Height;
};

// The box's place and size as the style sheet reads them: it decides where they apply.
std::string BoxStyle(const Box& box, const Box& in = {}) {
    std::ostringstream out;
    out << "--left:" << box.Left - in.Left << "px;--top:" << box.Top - in.Top
        << "px;--width:" << box.Width << "px;--height:" << box.Height << "px";
    return out.str();
}

// The controls beside the picture, all of them: where the window does not fit, they move
// below the picture together, each keeping its place among them.
Box PanelBox() {
    std::int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const Control& c : program::kControls) {
        if (c.Kind == ControlKind::Image) continue;
        left = std::min(left, c.Left);
        top = std::min(top, c.Top);
        right = std::max(right, c.Left + c.Width);
        bottom = std::max(bottom, c.Top + c.Height);
    }
    return {left, top, right - left, bottom - top};
}

std::string Attributes(const Control& c) {
    std::ostringstream out;
    out << "id=\"" << c.Name << "\" class=\"control";
    if (c.Font == CaptionFont::Button) out << " font-b";
    if (c.Font == CaptionFont::Label) out << " font-l";
    const Box box{c.Left, c.Top, c.Width, c.Height};
    out << "\" style=\""
        << (c.Kind == ControlKind::Image ? BoxStyle(box) : BoxStyle(box, PanelBox()));
    // The table's colour until the page's script has asked the program which colour the
    // user's contrast setting takes.
    if (c.Kind != ControlKind::Image) out << ";color:" << Css(c.Color);
    out << '"';
    // A label is named by its own text; another control by the table when that differs.
    if (c.Kind != ControlKind::Label && c.AccessibleName != c.Caption)
        out << " aria-label=\"" << Escaped(c.AccessibleName) << '"';
    // The picture's description is what it shows, announced as it changes.
    if (c.Kind == ControlKind::Image || !c.AccessibleDescription.empty())
        out << " aria-describedby=\"" << DescriptionId(c.Name) << '"';
    return out.str();
}

std::string Markup(const Control& c) {
    const std::string attributes = Attributes(c);
    switch (c.Kind) {
    case ControlKind::Image:
        return "<canvas " + attributes + " role=\"img\" width=\"" + std::to_string(c.Width) +
               "\" height=\"" + std::to_string(c.Height) + "\"></canvas>";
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

// The descriptions the controls point to. The picture's is the one live region: main.js
// fills it after every command.
std::string Descriptions() {
    std::string out;
    for (const Control& c : program::kControls) {
        if (c.Kind == ControlKind::Image)
            out += "    <p id=\"" + DescriptionId(c.Name) +
                   "\" class=\"unseen\" aria-live=\"polite\"></p>\n";
        else if (!c.AccessibleDescription.empty())
            out += "    <span id=\"" + DescriptionId(c.Name) + "\" hidden>" +
                   Escaped(c.AccessibleDescription) + "</span>\n";
    }
    return out;
}

std::string FontFamily() {
    std::ostringstream out;
    for (const std::string_view face : program::kCaptionFontFaces)
        out << '"' << face << "\", ";
    out << "sans-serif";
    return out.str();
}

// The caption fonts: the first face ships with the page as `file`, fetched early, since
// every caption waits for it.
std::string Fonts(std::string_view file) {
    std::ostringstream out;
    out << "<link rel=\"preload\" href=\"" << file
        << "\" as=\"font\" type=\"font/woff2\" crossorigin>\n"
        << "<style>\n"
        << "@font-face { font-family: \"" << program::kCaptionFontFaces[0]
        << "\"; font-weight: bold; src: url(\"" << file << "\") format(\"woff2\"); }\n"
        << ".font-b, .font-l { font-family: " << FontFamily() << "; font-weight: bold; }\n"
        << ".font-b { font-size: " << program::kButtonFontHeight << "px; }\n"
        << ".font-l { font-size: " << program::kLabelFontHeight << "px; }\n"
        << "</style>\n";
    return out.str();
}

// The command's chords as ARIA names keys: "Control+Y Control+Shift+Z".
std::string AriaKeys(const program::PictureCommand& command) {
    std::string keys;
    for (const program::Chord& chord : command.Chords) {
        if (chord.Letter == 0) continue;
        if (!keys.empty()) keys += ' ';
        keys += chord.Shift ? "Control+Shift+" : "Control+";
        keys += chord.Letter;
    }
    return keys;
}

// The caption with its access key underlined where the program marks it ("&" before it).
std::string WithAccessKey(std::string_view marked) {
    std::string out;
    for (std::size_t at = 0; at < marked.size(); ++at) {
        if (marked[at] != '&' || at + 1 == marked.size()) {
            out += Escaped(marked.substr(at, 1));
        } else if (marked[++at] == '&') {
            out += Escaped("&");
        } else {
            out += "<u>" + Escaped(marked.substr(at, 1)) + "</u>";
        }
    }
    return out;
}

// The picture's menu as the program makes it, every item enabled: the page's script enables
// each as the program says when it opens. An item is known by its place among the items
// (data-item).
std::string PictureMenu() {
    const Control& image = program::ControlNamed("Image1");
    std::string out = "<div id=\"picture-menu\" role=\"menu\" aria-label=\"" +
                      Escaped(image.AccessibleName) + "\" hidden>\n";
    std::array<bool, program::kPictureCommands.size()> enabled;
    enabled.fill(true);
    std::size_t item = 0;
    for (const program::PictureMenu::Entry& entry :
         program::MakePictureMenu(enabled, std::nullopt).Entries) {
        if (entry.Separator) {
            out += "  <div role=\"separator\"></div>\n";
            continue;
        }
        const program::PictureCommand& c = program::PictureCommandOf(entry.Id);
        out += "  <button type=\"button\" role=\"menuitem\" tabindex=\"-1\" data-item=\"" +
               std::to_string(item++) + "\" data-access-key=\"" + std::string(1, c.AccessKey) +
               "\" aria-keyshortcuts=\"" + AriaKeys(c) + "\"><span>" + WithAccessKey(entry.Text) +
               "</span><kbd aria-hidden=\"true\">" + Escaped(entry.Shortcut) + "</kbd></button>\n";
    }
    return out + "</div>";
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

bool Read(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in) std::fprintf(stderr, "cannot read %s\n", path);
    return static_cast<bool>(in);
}

bool Write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) std::fprintf(stderr, "cannot write %s\n", path);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: %s TEMPLATE OUT_HTML OUT_GLYPHS FONT_FILE STYLE_TEMPLATE OUT_STYLE\n",
                     argv[0]);
        return 2;
    }
    std::string page;
    if (!Read(argv[1], page)) return 1;

    // The markup's order is the reading order, and with it the tab order (the table keeps
    // its tab stops in that order): positive tab indexes would upset screen readers. The
    // picture comes first, then the panel of every other control.
    const auto order = program::ControlsInReadingOrder();
    if (order.front()->Kind != ControlKind::Image) {
        std::fprintf(stderr, "the picture must come first in reading order\n");
        return 1;
    }
    std::string controls = "    " + Markup(*order.front()) + "\n    <div class=\"panel\" style=\"" +
                           BoxStyle(PanelBox()) + "\">\n";
    std::string glyphs(program::kWindowCaption);
    for (const Control* c : order) {
        if (c != order.front()) controls += "      " + Markup(*c) + "\n";
        if (c->Font != CaptionFont::Default) glyphs += c->Caption;
    }
    controls += "    </div>\n";
    Replace(page, "@CONTROLS@", controls + Descriptions());
    Replace(page, "@FONTS@", Fonts(argv[4]));
    Replace(page, "@PICTURE_MENU@", PictureMenu());
    // The texts the page shows as they are, each in place of its key.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"@CAPTION@", program::kWindowCaption},
        {"@UPDATE_ARRIVED@", program::kUpdateArrived},
        {"@UPDATE_LOAD@", program::kUpdateLoad},
        {"@LOAD_FAILED@", program::kLoadFailed},
        {"@LOAD_MISSING@", program::kLoadMissing},
        {"@LOAD_WRONG_TYPE@", program::kLoadWrongType},
        {"@LOAD_CORRUPT@", program::kLoadCorrupt},
        {"@LOAD_NOT_DOWNLOADED@", program::kLoadNotDownloaded},
        {"@LOAD_RETRY@", program::kLoadRetry},
        {"@NO_SCRIPT@", program::kNoScript},
        {"@REPORT_OK@", program::kReportOk},
        {"@REPORT_CANCEL@", program::kReportCancel},
        {"@MESSAGE_OK@", program::DialogButtonText(program::DialogButton::Ok)},
    };
    for (const auto& [key, text] : texts)
        Replace(page, key, Escaped(text));

    std::string style;
    if (!Read(argv[5], style)) return 1;
    Replace(style, "@CLIENT_WIDTH@", std::to_string(program::kClientWidth));
    Replace(style, "@CLIENT_HEIGHT@", std::to_string(program::kClientHeight));

    return Write(argv[2], page) && Write(argv[3], glyphs + '\n') && Write(argv[6], style) ? 0 : 1;
}
