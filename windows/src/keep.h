#pragma once
// Keeping the picture: as a PNG file and on the clipboard, through the system's own imaging
// component. Each call reads the picture only.

#include "picture/canvas.h"

#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A keep that failed, with the system's reason for it (UTF-8; empty when the system gives none).
class KeepError : public std::runtime_error {
public:
    explicit KeepError(std::string reason)
        : std::runtime_error(reason), reason_(std::move(reason)) {}
    const std::string& Reason() const noexcept { return reason_; }

private:
    std::string reason_;
};

// The system's words for `code` (an HRESULT; a GetLastError code through HRESULT_FROM_WIN32),
// in the user's language, without the closing line break; the code in hex when the system has
// no words for it.
std::string SystemReason(HRESULT code);
// SystemReason of the calling thread's last error.
std::string LastErrorReason();

// The picture as a PNG file's bytes: Width() x Height() opaque 24-bit RGB pixels, each the
// picture's. Needs COM on the calling thread. Throws KeepError.
std::vector<std::uint8_t> EncodePng(const picture::TCanvas& picture);

// The picture as a CF_DIB block: a BITMAPINFOHEADER, then 24-bit bottom-up rows padded to four
// bytes, each pixel the picture's.
std::vector<std::uint8_t> PictureDib(const picture::TCanvas& picture);

// Writes the picture as a PNG file at `path`. The bytes go to a new file beside it that then
// replaces `path`, so on return `path` holds the whole picture, and after a throw (KeepError)
// `path` is as it was and nothing new is left in its folder. Needs COM on the calling thread.
void SavePng(const std::wstring& path, const picture::TCanvas& picture);

// Puts the picture on the clipboard, owned by `owner`, as CF_DIB and as the registered "PNG"
// format, replacing what it held. Needs COM on the calling thread. Throws KeepError, leaving
// the clipboard closed.
void CopyPicture(HWND owner, const picture::TCanvas& picture);
