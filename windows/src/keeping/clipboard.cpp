#include "keeping/clipboard.h"

#include "keeping/png.h"
#include "platform/errors.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kWhat = "Clipboard";

// A movable global memory block holding a copy of some bytes, freed unless the clipboard
// took it.
class GlobalBlock {
public:
    explicit GlobalBlock(const std::vector<std::uint8_t>& bytes)
        : block_(GlobalAlloc(GMEM_MOVEABLE, bytes.size())) {
        if (!block_) ThrowLastError(kWhat);
        void* memory = GlobalLock(block_);
        if (!memory) ThrowLastError(kWhat);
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
        if (!SetClipboardData(format, block_)) ThrowLastError(kWhat);
        block_ = nullptr;
    }

private:
    HGLOBAL block_;
};

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) {
        // Another program may hold it for a moment.
        for (int attempt = 0; !OpenClipboard(owner); ++attempt) {
            if (attempt == 10) ThrowLastError(kWhat);
            Sleep(20);
        }
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() { CloseClipboard(); }
};

} // namespace

void CopyPicture(HWND owner, const picture::TCanvas& picture) {
    GlobalBlock dib(PictureDib(picture));
    GlobalBlock png(EncodePng(picture));
    const UINT pngFormat = RegisterClipboardFormatW(L"PNG");
    if (!pngFormat) ThrowLastError(kWhat);
    OpenedClipboard clipboard(owner);
    if (!EmptyClipboard()) ThrowLastError(kWhat);
    dib.GiveToClipboard(CF_DIB);
    png.GiveToClipboard(pngFormat);
}
