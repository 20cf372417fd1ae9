// Prints, as shell assignments, what the shell tests need of the window and the picture's
// commands, taken from the program layer, so no script writes a place, a size or a caption
// of its own:
//   form_left form_top form_width form_height   the window's stored place and client size
//   picture_left picture_top picture_box          the picture's place; box as WxH+L+T
//   <control>=(X Y) <control>_box <control>_name  each control's centre, box, accessible name
//   <command>_key                                 a picture command's access key, lower case
//   no_display                                    the line a start without a display writes
// Only the program layer's headers: a build without this tool (the Windows one) builds it
// with the host's compiler alone.
// Usage: eval "$(layout_facts)"

#include "program/layout.h"
#include "program/picture_commands.h"
#include "program/start.h"

#include <cctype>
#include <cstdio>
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

std::string Box(const program::Control& c) {
    return std::to_string(c.Width) + "x" + std::to_string(c.Height) + "+" + std::to_string(c.Left) +
           "+" + std::to_string(c.Top);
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

int main() {
    std::printf("form_left=%d\nform_top=%d\nform_width=%d\nform_height=%d\n", program::kWindowLeft,
                program::kWindowTop, program::kClientWidth, program::kClientHeight);
    const program::Control& image = program::ControlNamed("Image1");
    std::printf("picture_left=%d\npicture_top=%d\n", image.Left, image.Top);
    Assign("picture_box", Box(image));
    for (const program::Control& c : program::kControls) {
        const std::string name = Lower(c.Name);
        std::printf("%s=(%d %d)\n", name.c_str(), c.Left + c.Width / 2, c.Top + c.Height / 2);
        Assign(name + "_box", Box(c));
        Assign(name + "_name", c.AccessibleName);
    }
    for (const program::PictureCommand& c : program::kPictureCommands) {
        const std::string name = CommandName(c.Id);
        Assign(name + "_key", Lower(std::string(1, c.AccessKey)));
    }
    Assign("no_display", program::kNoDisplay);
}
