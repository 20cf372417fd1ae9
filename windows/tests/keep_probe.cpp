// Drives the picture keeping as the window does, for keep_test.sh: draws COUNT butterflies from
// SEED on a white 518 x 407 picture, then
//   reference OUT.ppm     writes the picture's own pixels as a binary PPM, without the encoder
//   save PATH             saves it as PNG at PATH
//   save-while-open PATH  the same while another handle holds PATH open without sharing
//   copy DIB.bmp PNG.png  copies it, then has another process read the clipboard back
//   paste DIB.bmp PNG.png (that process) writes the clipboard's CF_DIB as a BMP file and its
//                         "PNG" data as it is
// A failed save or copy prints the message the window would show (UTF-8) and exits with 1.
//
// Usage: keep_probe SEED COUNT MODE ARG...

#include "keeping/clipboard.h"
#include "keeping/failure.h"
#include "keeping/save_file.h"
#include "platform/com.h"
#include "platform/errors.h"
#include "platform/text.h"

#include "picture/butterfly.h"
#include "picture/colour.h"
#include "program/keep.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 518, kHeight = 407;

picture::TCanvas Picture(std::int32_t seed, int count) {
    picture::TCanvas canvas(kWidth, kHeight);
    picture::TRandom rng;
    rng.RandSeed = seed;
    for (int i = 0; i < count; ++i) {
        const picture::TPoint at = picture::NextAnchor(rng, kWidth, kHeight, 100);
        picture::DrawButterfly(canvas, rng, at.X, at.Y);
    }
    return canvas;
}

int Print(const std::string& utf8) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()),
              &written, nullptr);
    return 1;
}

bool WriteBytes(const std::wstring& path, const void* data, std::size_t size) {
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

bool WriteReference(const std::wstring& path, const picture::TCanvas& canvas) {
    std::string ppm =
        "P6\n" + std::to_string(canvas.Width()) + " " + std::to_string(canvas.Height()) + "\n255\n";
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
        for (std::int32_t x = 0; x < canvas.Width(); ++x) {
            const picture::Pixel p = canvas.PixelAt(x, y); // 0xffRRGGBB
            ppm += static_cast<char>(p >> 16 & 0xFF);
            ppm += static_cast<char>(p >> 8 & 0xFF);
            ppm += static_cast<char>(p & 0xFF);
        }
    return WriteBytes(path, ppm.data(), ppm.size());
}

// Writes clipboard data of `format` to `path`, a BITMAPFILEHEADER first when `asBmp`.
bool WriteClipboard(UINT format, const std::wstring& path, bool asBmp) {
    const HANDLE data = GetClipboardData(format);
    if (!data) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(data));
    if (!bytes) return false;
    const std::size_t size = GlobalSize(data);
    std::vector<std::uint8_t> file;
    if (asBmp) {
        const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(bytes);
        BITMAPFILEHEADER fileHeader{};
        fileHeader.bfType = 0x4D42; // "BM"
        fileHeader.bfSize = static_cast<DWORD>(sizeof fileHeader + size);
        fileHeader.bfOffBits = static_cast<DWORD>(sizeof fileHeader + header.biSize +
                                                  header.biClrUsed * sizeof(RGBQUAD));
        const auto* h = reinterpret_cast<const std::uint8_t*>(&fileHeader);
        file.assign(h, h + sizeof fileHeader);
    }
    file.insert(file.end(), bytes, bytes + size);
    GlobalUnlock(data);
    return WriteBytes(path, file.data(), file.size());
}

int Paste(const std::wstring& dib, const std::wstring& png) {
    if (!OpenClipboard(nullptr)) return Print("the clipboard cannot be opened\n");
    const bool ok = WriteClipboard(CF_DIB, dib, true) &&
                    WriteClipboard(RegisterClipboardFormatW(L"PNG"), png, false);
    CloseClipboard();
    return ok ? 0 : Print("the clipboard lacks CF_DIB or PNG\n");
}

// Runs this program again as `arguments` and returns its exit code.
int RunSelf(const std::wstring& arguments) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring line = L"\"" + std::wstring(self) + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(self, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return Print("cannot start the reader\n");
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

int Copy(const picture::TCanvas& canvas, const std::wstring& dib, const std::wstring& png) {
    // The clipboard needs an owner window that lives while the reader reads.
    const HWND owner =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!owner) return Print("cannot create the clipboard's owner\n");
    try {
        CopyPicture(owner, canvas);
    } catch (const SystemError& e) {
        DestroyWindow(owner);
        const program::Outcome failed = FailedOutcome(e.Code());
        return Print(program::CopyFailedMessage(failed.Reason, failed.SystemText));
    }
    const int status = RunSelf(L"0 0 paste \"" + dib + L"\" \"" + png + L"\"");
    DestroyWindow(owner);
    return status;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 5) {
        std::fputs("usage: keep_probe SEED COUNT MODE ARG...\n", stderr);
        return 2;
    }
    ComApartment apartment;
    const std::wstring mode = argv[3];
    if (mode == L"paste" && argc == 6) return Paste(argv[4], argv[5]);
    const picture::TCanvas canvas =
        Picture(static_cast<std::int32_t>(std::wcstol(argv[1], nullptr, 10)),
                static_cast<int>(std::wcstol(argv[2], nullptr, 10)));
    if (mode == L"reference") return WriteReference(argv[4], canvas) ? 0 : 1;
    if (mode == L"copy" && argc == 6) return Copy(canvas, argv[4], argv[5]);
    if (mode != L"save" && mode != L"save-while-open") return 2;
    // Another program that has the file open, without letting it be replaced.
    HANDLE held = INVALID_HANDLE_VALUE;
    if (mode == L"save-while-open") {
        held = CreateFileW(argv[4], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (held == INVALID_HANDLE_VALUE) return Print("cannot hold the file open\n") + 1;
    }
    int status = 0;
    try {
        SavePng(argv[4], canvas);
    } catch (const SystemError& e) {
        const program::Outcome failed = FailedOutcome(e.Code());
        status = Print(program::SaveFailedMessage(failed.Reason, failed.SystemText));
    }
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    return status;
}
