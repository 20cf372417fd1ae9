// Prints, as shell assignments, what the shell tests need of the window and the picture's
// commands, taken from the program layer, so no script writes a place, a size or a caption
// of its own:
//   form_left form_top form_width form_height   the window's stored place and client size
//   form_caption                                  the window's title
//   picture_left picture_top picture_box          the picture's place; box as WxH+L+T
//   button_font_height label_font_height          the captions' character heights
//   controls                                      every control's name, in the table's order
//   <control>=(X Y) <control>_box <control>_name  each control's centre, box, accessible name
//   <control>_kind                                image, button, label or edit
//   <control>_caption <control>_description       its caption and accessible description
//   <control>_font                                its caption's font: default, button or label
//   <control>_colour <control>_contrast_colour    its caption's colours as #RRGGBB, as they
//                                                 are and with more contrast asked for
//   <control>_reading <control>_tab               its place in the reading and tab orders
//                                                 (-1: not a tab stop)
//   <command>_key                                 a picture command's access key, lower case
//   no_display                                    the line a start without a display writes
// Client sizes and places are pixels at 96 dpi, or at DPI when it is given, rounded as a
// window scales its layout (MulDiv).
// Usage: eval "$(layout_facts [DPI])"

#include "program/layout.h"
#include "program/picture_commands.h"
#include "program/start.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// `text` quoted for the shell.
std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

void Assign(std::string_view name, std::string_view value) {
    std::printf("%.*s=%s\n", int(name.size()), name.data(), Quoted(value).c_str());
}

int dpi = 96;

// MulDiv's rounding, as a window scales its layout.
long Scaled(long value) {
    const long product = value * dpi;
    return product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96);
}

std::string Box(const program::Control& c) {
    return std::to_string(Scaled(c.Width)) + "x" + std::to_string(Scaled(c.Height)) + "+" +
           std::to_string(Scaled(c.Left)) + "+" + std::to_string(Scaled(c.Top));
}

const char* KindName(program::ControlKind kind) {
    switch (kind) {
    case program::ControlKind::Image:
        return "image";
    case program::ControlKind::Button:
        return "button";
    case program::ControlKind::Label:
        return "label";
    case program::ControlKind::Edit:
        return "edit";
    }
    return "?";
}

const char* FontName(program::CaptionFont font) {
    switch (font) {
    case program::CaptionFont::Default:
        return "default";
    case program::CaptionFont::Button:
        return "button";
    case program::CaptionFont::Label:
        return "label";
    }
    return "?";
}

std::string Hex(picture::TColor colour) {
    const picture::Pixel p = picture::ToPixel(colour); // 0xffRRGGBB
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(p & 0xFFFFFFu));
    return text;
}

const char* CommandName(program::PictureCommandId id) {
    switch (id) {
    case program::PictureCommandId::Undo:
        return "undo";
    case program::PictureCommandId::Redo:
        return "redo";
    case program::PictureCommandId::Save:
        return "save";
    case program::PictureCommandId::Copy:
        return "copy";
    case program::PictureCommandId::Print:
        return "print";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) dpi = std::atoi(argv[1]);
    if (argc > 2 || dpi <= 0) {
        std::fputs("usage: layout_facts [DPI]\n", stderr);
        return 2;
    }
    std::printf("form_left=%d\nform_top=%d\nform_width=%ld\nform_height=%ld\n",
                program::kWindowLeft, program::kWindowTop, Scaled(program::kClientWidth),
                Scaled(program::kClientHeight));
    Assign("form_caption", program::kWindowCaption);
    const program::Control& image = program::ControlNamed("Image1");
    std::printf("picture_left=%ld\npicture_top=%ld\n", Scaled(image.Left), Scaled(image.Top));
    Assign("picture_box", Box(image));
    std::printf("button_font_height=%ld\nlabel_font_height=%ld\n",
                Scaled(program::kButtonFontHeight), Scaled(program::kLabelFontHeight));
    std::string names;
    for (const program::Control& c : program::kControls) {
        if (!names.empty()) names += ' ';
        names += c.Name;
    }
    Assign("controls", names);
    for (const program::Control& c : program::kControls) {
        const std::string name = Lower(c.Name);
        const long left = Scaled(c.Left), top = Scaled(c.Top);
        std::printf("%s=(%ld %ld)\n", name.c_str(), left + Scaled(c.Width) / 2,
                    top + Scaled(c.Height) / 2);
        Assign(name + "_box", Box(c));
        Assign(name + "_name", c.AccessibleName);
        Assign(name + "_kind", KindName(c.Kind));
        Assign(name + "_caption", c.Caption);
        Assign(name + "_description", c.AccessibleDescription);
        Assign(name + "_font", FontName(c.Font));
        Assign(name + "_colour", Hex(c.Color));
        Assign(name + "_contrast_colour", Hex(c.ContrastColor));
        std::printf("%s_reading=%d\n%s_tab=%d\n", name.c_str(), int(c.ReadingOrder), name.c_str(),
                    int(c.TabOrder));
    }
    for (const program::PictureCommand& c : program::kPictureCommands) {
        const std::string name = CommandName(c.Id);
        Assign(name + "_key", Lower(std::string(1, c.AccessKey)));
    }
    Assign("no_display", program::kNoDisplay);
}
