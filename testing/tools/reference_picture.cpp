// Writes the picture the program shows after a sequence of events, made by the program layer
// built natively: what the tests of the page and of the Windows program compare the screen
// with. As raw bytes R, G, B, 255 (518 x 407 x 4, row-major) on standard output, or with
// --ppm as a binary PPM file.
// Usage: reference_picture [--ppm OUT.ppm] EVENT...
//   tick=N            the millisecond clock Randomize reads from now on
//   edit1=TEXT        Edit1's text (edit2=TEXT likewise)
//   Button1Click ... Button4Click, Timer1Timer, OK, Cancel   a handler, or a report's answer
//   Undo, Redo        the picture's command

#include "program/commands.h"
#include "program/null_view.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

class ScriptedView final : public program::NullView {
public:
    std::string edit1, edit2;
    std::uint32_t tick = 0;

    std::string Edit1Text() override { return edit1; }
    std::string Edit2Text() override { return edit2; }
    std::uint32_t GetTickCount() override { return tick; }
};

bool Apply(program::Commands& commands, ScriptedView& view, std::string_view event) {
    const auto value = [&](std::string_view key) { return std::string(event.substr(key.size())); };
    if (event.starts_with("tick="))
        view.tick = static_cast<std::uint32_t>(std::stoul(value("tick=")));
    else if (event.starts_with("edit1="))
        view.edit1 = value("edit1=");
    else if (event.starts_with("edit2="))
        view.edit2 = value("edit2=");
    else if (event == "Button1Click")
        commands.Button1Click();
    else if (event == "Button2Click")
        commands.Button2Click();
    else if (event == "Button3Click")
        commands.Button3Click();
    else if (event == "Button4Click")
        commands.Button4Click();
    else if (event == "Timer1Timer")
        commands.Timer1Timer();
    else if (event == "OK")
        commands.ReportAnswered(program::ReportAnswer::Ok);
    else if (event == "Cancel")
        commands.ReportAnswered(program::ReportAnswer::Other);
    else if (event == "Undo")
        commands.Run(program::PictureCommandId::Undo);
    else if (event == "Redo")
        commands.Run(program::PictureCommandId::Redo);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    ScriptedView view;
    program::Commands commands(view, "butterflies");
    commands.FormCreate();
    int first = 1;
    const char* ppm = nullptr;
    if (argc > 2 && std::string_view(argv[1]) == "--ppm") {
        ppm = argv[2];
        first = 3;
    }
    for (int i = first; i < argc; ++i) {
        if (!Apply(commands, view, argv[i])) {
            std::fprintf(stderr, "unknown event: %s\n", argv[i]);
            return 2;
        }
    }

    const picture::TCanvas& canvas = commands.Picture();
    const bool alpha = ppm == nullptr;
    std::vector<unsigned char> bytes;
    for (std::int32_t y = 0; y < canvas.Height(); ++y) {
        for (std::int32_t x = 0; x < canvas.Width(); ++x) {
            const picture::Pixel p = canvas.PixelAt(x, y); // 0xffRRGGBB
            bytes.insert(bytes.end(),
                         {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                          static_cast<unsigned char>(p)});
            if (alpha) bytes.push_back(0xFF);
        }
    }
    std::FILE* out = ppm ? std::fopen(ppm, "wb") : stdout;
    if (!out) return 1;
    if (ppm) std::fprintf(out, "P6\n%d %d\n255\n", canvas.Width(), canvas.Height());
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return (ppm ? std::fclose(out) == 0 : true) && written ? 0 : 1;
}
