/*
 * Turns a picture canvas into PNG bytes or a bitmap block and stores them in a file or on the
 * clipboard. Saving encodes first, writes a temporary file next to the target and then renames it
 * over the target. Copying builds both memory blocks before it opens the clipboard, so a failed
 * encoding leaves the old contents in place. Small owner classes undo half-done work when an
 * exception unwinds, and checked system calls that fail surface as KeepError with the system's
 * text.
 */
#include "keep.h"

#include "com_ptr.h"
#include "text.h"

#include <wincodec.h>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <utility>

namespace {

// Success codes other than S_OK pass too, so a caller that needs more than success, such as a full
// byte count after Read, must test for it separately.
void Check(HRESULT hr) {
    if (FAILED(hr)) throw KeepError(SystemReason(hr));
}

// Call it straight after the failing call: another API call in between may overwrite the thread's
// last error.
[[noreturn]] void ThrowLastError() {
    throw KeepError(LastErrorReason());
}

// The picture's rows as bytes B, G, R from the top, `stride` bytes a row (at least 3 x width).
std::vector<std::uint8_t> BgrRows(const picture::TCanvas& picture, std::size_t stride,
                                  bool bottomUp) {
    const auto width = static_cast<std::size_t>(picture.Width());
    const auto height = static_cast<std::size_t>(picture.Height());
    assert(stride >= 3 * width);
    std::vector<std::uint8_t> rows(stride * height);
    for (std::size_t y = 0; y < height; ++y) {
        // Bottom-up order mirrors the row index: with height 3, picture row 0 goes to output row
        // 2. Padding past 3 x width stays zero from the vector's initialisation. Each pixel is
        // split from its low byte up, so 0x112233 becomes 33, 22, 11.
        std::uint8_t* out = rows.data() + (bottomUp ? height - 1 - y : y) * stride;
        for (std::size_t x = 0; x < width; ++x) {
            const picture::Pixel p =
                picture.PixelAt(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
            *out++ = static_cast<std::uint8_t>(p);
            *out++ = static_cast<std::uint8_t>(p >> 8);
            *out++ = static_cast<std::uint8_t>(p >> 16);
        }
    }
    return rows;
}

// A new file beside the target, deleted unless it was moved onto the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::wstring& target) {
        // Unique among this run's and other runs' leftovers; CREATE_NEW never takes over one.
        for (unsigned attempt = 0;; ++attempt) {
            wchar_t suffix[40];
            std::swprintf(suffix, std::size(suffix), L".%lx-%u.tmp", GetCurrentProcessId(),
                          attempt);
            // Appending to the full target path keeps the file in the same folder, hence on the
            // same volume, where the final move is a rename. Process 6700 gives
            // "picture.png.1a2c-0.tmp" on its first attempt.
            path_ = target + suffix;
            file_ = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file_ != INVALID_HANDLE_VALUE) return;
            // Only a name already taken is worth another number; other errors, or the 101st taken
            // name, end the search. The destructor doesn't run after a throw here, so a file that
            // belongs to someone else is not deleted.
            if (GetLastError() != ERROR_FILE_EXISTS || attempt == 100) ThrowLastError();
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
        if (!moved_) DeleteFileW(path_.c_str());
    }

    // Writes all of `bytes` and closes the file, so that a full disk shows here.
    void Write(const std::vector<std::uint8_t>& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // WriteFile counts in a DWORD, so the bytes go out in pieces of at most 1 MiB, and
            // `done` advances by what was really written.
            const DWORD chunk =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
            DWORD written = 0;
            if (!WriteFile(file_, bytes.data() + done, chunk, &written, nullptr)) ThrowLastError();
            // A write that succeeds with zero bytes would otherwise loop forever.
            if (written == 0) throw KeepError(SystemReason(HRESULT_FROM_WIN32(ERROR_WRITE_FAULT)));
            done += written;
        }
        // Flushed before the rename, so the target's name is not given to data still waiting in
        // the system's cache.
        if (!FlushFileBuffers(file_)) ThrowLastError();
        // The member is cleared before the result is known, so the destructor can't close the
        // handle a second time if CloseHandle fails.
        if (!CloseHandle(std::exchange(file_, INVALID_HANDLE_VALUE))) ThrowLastError();
    }

    // Puts the written file in the target's place in one step.
    void ReplaceTarget(const std::wstring& target) {
        // Write must have run first: the file was opened without sharing, so it can't be moved
        // while its handle is open.
        assert(file_ == INVALID_HANDLE_VALUE);
        if (!MoveFileExW(path_.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            ThrowLastError();
        moved_ = true;
    }

private:
    std::wstring path_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
    bool moved_ = false;
};

// A movable global memory block holding a copy of some bytes, freed unless the clipboard
// took it.
class GlobalBlock {
public:
    explicit GlobalBlock(const std::vector<std::uint8_t>& bytes)
        : block_(GlobalAlloc(GMEM_MOVEABLE, bytes.size())) {
        if (!block_) ThrowLastError();
        void* memory = GlobalLock(block_);
        if (!memory) ThrowLastError();
        std::copy(bytes.begin(), bytes.end(), static_cast<std::uint8_t*>(memory));
        GlobalUnlock(block_);
    }
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    ~GlobalBlock() {
        if (block_) GlobalFree(block_);
    }
    // Hands the block to the clipboard as `format`, which frees it from then on.
    void GiveToClipboard(UINT format) {
        if (!SetClipboardData(format, block_)) ThrowLastError();
        // Ownership has passed to the system; keeping the handle would make the destructor free
        // memory the clipboard still uses.
        block_ = nullptr;
    }

private:
    HGLOBAL block_;
};

// Holds the clipboard open for its scope. If the constructor throws, the destructor doesn't run,
// so CloseClipboard is called only after a successful open.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) {
        // Another program may hold it for a moment.
        for (int attempt = 0; !OpenClipboard(owner); ++attempt) {
            // Eleven tries with ten pauses of 20 ms, so the calling thread waits about 200 ms
            // before giving up.
            if (attempt == 10) ThrowLastError();
            Sleep(20);
        }
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() { CloseClipboard(); }
};

} // namespace

std::string SystemReason(HRESULT code) {
    // A Win32 code wrapped in an HRESULT is worded better as itself.
    const DWORD id = HRESULT_FACILITY(code) == FACILITY_WIN32
                         ? static_cast<DWORD>(HRESULT_CODE(code))
                         : static_cast<DWORD>(code);
    wchar_t* words = nullptr;
    // The system allocates the buffer, which is why it is released with LocalFree below. Inserts
    // are ignored because no arguments are passed for placeholders such as %1. For 0x80070005 the
    // id looked up is 5.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, id, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::wstring text(words ? words : L"", length);
    if (words) LocalFree(words);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty()) {
        wchar_t hex[16];
        std::swprintf(hex, std::size(hex), L"0x%08lX", static_cast<unsigned long>(code));
        text = hex;
    }
    return WideToUtf8(text);
}

std::string LastErrorReason() {
    return SystemReason(HRESULT_FROM_WIN32(GetLastError()));
}

std::vector<std::uint8_t> EncodePng(const picture::TCanvas& picture) {
    const auto width = static_cast<UINT>(picture.Width());
    const auto height = static_cast<UINT>(picture.Height());
    assert(width > 0 && height > 0);
    ComPtr<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_IWICImagingFactory, factory.PutVoid()));
    ComPtr<IStream> stream;
    Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    ComPtr<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put()));
    Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    Check(encoder->CreateNewFrame(frame.Put(), options.Put()));
    Check(frame->Initialize(options.Get()));
    Check(frame->SetSize(width, height));
    // Opaque RGB: the encoder writes the rows as given, with no alpha to mistake.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    Check(frame->SetPixelFormat(&format));
    // SetPixelFormat may succeed yet write back a different format it prefers; BGR rows would then
    // be misread, so that counts as a failure.
    if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        Check(WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
    const std::size_t stride = 3 * std::size_t{width};
    std::vector<std::uint8_t> rows = BgrRows(picture, stride, false);
    Check(frame->WritePixels(height, static_cast<UINT>(stride), static_cast<UINT>(rows.size()),
                             rows.data()));
    // The frame has to be committed before the encoder, and the stream holds a complete PNG only
    // after both.
    Check(frame->Commit());
    Check(encoder->Commit());

    STATSTG stat{};
    Check(stream->Stat(&stat, STATFLAG_NONAME));
    std::vector<std::uint8_t> png(static_cast<std::size_t>(stat.cbSize.QuadPart));
    // Encoding leaves the stream position wherever it last wrote, so reading starts by going back
    // to the beginning.
    Check(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr));
    ULONG read = 0;
    Check(stream->Read(png.data(), static_cast<ULONG>(png.size()), &read));
    if (read != png.size()) Check(STG_E_READFAULT);
    return png;
}

std::vector<std::uint8_t> PictureDib(const picture::TCanvas& picture) {
    const auto width = static_cast<std::size_t>(picture.Width());
    // Rounds the row up to a multiple of four: width 5 needs 15 bytes and gets 16, width 4 needs
    // 12 and stays at 12.
    const std::size_t stride = (3 * width + 3) / 4 * 4;
    const std::vector<std::uint8_t> rows = BgrRows(picture, stride, true);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = picture.Width();
    header.biHeight = picture.Height(); // positive: bottom-up, which every reader takes
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(rows.size());
    std::vector<std::uint8_t> dib(sizeof header + rows.size());
    std::memcpy(dib.data(), &header, sizeof header);
    std::copy(rows.begin(), rows.end(), dib.begin() + sizeof header);
    return dib;
}

void SavePng(const std::wstring& path, const picture::TCanvas& picture) {
    assert(!path.empty());
    const std::vector<std::uint8_t> png = EncodePng(picture);
    // Created only once encoding has succeeded. If a later step throws, its destructor closes and
    // deletes the temporary file.
    TemporaryFile file(path);
    file.Write(png);
    file.ReplaceTarget(path);
}

void CopyPicture(HWND owner, const picture::TCanvas& picture) {
    GlobalBlock dib(PictureDib(picture));
    GlobalBlock png(EncodePng(picture));
    const UINT pngFormat = RegisterClipboardFormatW(L"PNG");
    if (!pngFormat) ThrowLastError();
    // Declared after the blocks, so it is destroyed first: the clipboard closes before any block
    // it did not take is freed.
    OpenedClipboard clipboard(owner);
    if (!EmptyClipboard()) ThrowLastError();
    dib.GiveToClipboard(CF_DIB);
    png.GiveToClipboard(pngFormat);
}
