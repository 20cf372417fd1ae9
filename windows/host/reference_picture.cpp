// Writes the picture the program's commands leave after the given clicks and picture
// commands, from a fresh start, as a binary PPM: what the window under test must show.
// Only commands that draw the same whatever the time may be given (Button3 and the timer
// reseed from the clock).
//
// Usage: reference_picture OUT.ppm [Button1|Button2|Undo|Redo]...

#include "program/commands.h"
#include "program/view.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A view that asks nothing: these commands open no dialog and read no field.
class QuietView final : public program::View {
public:
    std::string Edit1Text() override { return {}; }
    std::string Edit2Text() override { return {}; }
    bool Edit2HasFocus() override { return false; }
    void SetTimerEnabled(bool) override {}
    void ShowPicture() override {}
    void DescribePicture(const std::string&) override {}
    void ShowReport(const program::Report&) override {}
    void ShowMessage(const program::Message&) override {}
    void ShowPictureMenu(const program::PictureMenu&) override {}
    void AskSavePath(const program::SaveQuestion&) override {}
    void WritePicturePng(const std::string&) override {}
    void CopyPicture() override {}
    void PrintPicture(const program::PrintJob&) override {}
    void EndProgram() override {}
};

bool WritePpm(const char* path, const picture::TCanvas& canvas) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << canvas.Width() << " " << canvas.Height() << "\n255\n";
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
        for (std::int32_t x = 0; x < canvas.Width(); ++x) {
            const picture::Pixel p = canvas.PixelAt(x, y); // 0xffRRGGBB
            out.put(static_cast<char>(p >> 16 & 0xFF));
            out.put(static_cast<char>(p >> 8 & 0xFF));
            out.put(static_cast<char>(p & 0xFF));
        }
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: reference_picture OUT.ppm [Button1|Button2|Undo|Redo]...\n", stderr);
        return 2;
    }
    QuietView view;
    program::Commands commands(view, "butterflies");
    commands.FormCreate();
    for (int i = 2; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "Button1" || step == "Button2")
            commands.Click(step);
        else if (step == "Undo")
            commands.Run(program::PictureCommandId::Undo);
        else if (step == "Redo")
            commands.Run(program::PictureCommandId::Redo);
        else {
            std::fprintf(stderr, "reference_picture: no such step: %s\n", argv[i]);
            return 2;
        }
    }
    return WritePpm(argv[1], commands.Picture()) ? 0 : 1;
}
