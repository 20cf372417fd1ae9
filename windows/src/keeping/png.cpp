/*
 * Converts a picture canvas into two in-memory forms: a complete PNG made by the Windows Imaging
 * Component, and a bitmap header followed by its rows. Both take their pixels from one helper that
 * lays out 24-bit rows with a chosen stride and direction. Nothing is written to disk here;
 * callers receive byte vectors they own.
 */
#include "keeping/png.h"

#include "platform/com.h"
#include "platform/errors.h"

#include <windows.h>

#include <wincodec.h>

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// The picture's rows as bytes B, G, R from the top, `stride` bytes a row (at least 3 x width).
std::vector<std::uint8_t> BgrRows(const picture::TCanvas& picture, std::size_t stride,
                                  bool bottomUp) {
    const auto width = static_cast<std::size_t>(picture.Width());
    const auto height = static_cast<std::size_t>(picture.Height());
    assert(stride >= 3 * width);
    std::vector<std::uint8_t> rows(stride * height);
    for (std::size_t y = 0; y < height; ++y) {
        // The output row is picked from the direction: for height 4, picture row 1 lands in row 2
        // when bottom-up. Starting each row from its own offset skips any padding, which stays
        // zero.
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

} // namespace

std::vector<std::uint8_t> EncodePng(const picture::TCanvas& picture) {
    const auto width = static_cast<UINT>(picture.Width());
    const auto height = static_cast<UINT>(picture.Height());
    assert(width > 0 && height > 0);
    constexpr std::string_view kWhat = "PNG";
    ComPtr<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_IWICImagingFactory, factory.PutVoid()),
          kWhat);
    ComPtr<IStream> stream;
    // Passing TRUE ties the memory behind the stream to the stream itself, so it is freed on the
    // last release.
    Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()), kWhat);
    ComPtr<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put()), kWhat);
    Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), kWhat);
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    Check(encoder->CreateNewFrame(frame.Put(), options.Put()), kWhat);
    Check(frame->Initialize(options.Get()), kWhat);
    Check(frame->SetSize(width, height), kWhat);
    // Opaque RGB: the encoder writes the rows as given, with no alpha to mistake.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    Check(frame->SetPixelFormat(&format), kWhat);
    // The call above takes the format as a request and may replace it with the nearest one
    // supported, still reporting success.
    if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        Check(WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT, kWhat);
    const std::size_t stride = 3 * std::size_t{width};
    std::vector<std::uint8_t> rows = BgrRows(picture, stride, false);
    Check(frame->WritePixels(height, static_cast<UINT>(stride), static_cast<UINT>(rows.size()),
                             rows.data()),
          kWhat);
    // Frame first, then encoder: the second commit finishes the file, and the size read below is
    // right only after it.
    Check(frame->Commit(), kWhat);
    Check(encoder->Commit(), kWhat);

    STATSTG stat{};
    Check(stream->Stat(&stat, STATFLAG_NONAME), kWhat);
    std::vector<std::uint8_t> png(static_cast<std::size_t>(stat.cbSize.QuadPart));
    Check(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), kWhat);
    ULONG read = 0;
    Check(stream->Read(png.data(), static_cast<ULONG>(png.size()), &read), kWhat);
    // Read can succeed with fewer bytes than asked for, so a short count is turned into an error
    // rather than returned as a cut-off PNG.
    if (read != png.size()) Check(STG_E_READFAULT, kWhat);
    return png;
}

std::vector<std::uint8_t> PictureDib(const picture::TCanvas& picture) {
    const auto width = static_cast<std::size_t>(picture.Width());
    // Bitmap rows must start on four-byte boundaries: width 3 needs 9 bytes and takes 12, while
    // width 8 needs 24 and takes no padding.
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
