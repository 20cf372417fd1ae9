#pragma once
// The picture as the bytes other programs read: a PNG file's, and a CF_DIB block's.

#include "picture/canvas.h"

#include <cstdint>
#include <vector>

// The picture as a PNG file's bytes: Width() x Height() opaque 24-bit RGB pixels, each the
// picture's, through the system's imaging component. Needs COM on the calling thread. Throws
// SystemError.
std::vector<std::uint8_t> EncodePng(const picture::TCanvas& picture);

// The picture as a CF_DIB block: a BITMAPINFOHEADER, then 24-bit bottom-up rows padded to four
// bytes, each pixel the picture's.
std::vector<std::uint8_t> PictureDib(const picture::TCanvas& picture);
