#include "keeping/save_file.h"

#include "keeping/png.h"
#include "platform/errors.h"

#include <windows.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kWhat = "PNG";

// The folder part of `path` with its closing separator; empty for a bare name.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring{} : path.substr(0, slash + 1);
}

// Whether another program holds `path` open so that it may not be replaced.
bool InUse(const std::wstring& path) {
    const HANDLE file =
        CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

// A new file in the target's folder, deleted unless it was moved onto the target. Its name is
// short and its own, not the target's with a suffix: a target whose name is as long as the
// file system allows still gets one.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::wstring& target) {
        const std::wstring folder = FolderOf(target);
        // Unique among this run's and other runs' leftovers; CREATE_NEW never takes over one.
        for (unsigned attempt = 0;; ++attempt) {
            wchar_t name[32];
            std::swprintf(name, std::size(name), L"~bf%lx-%x.tmp", GetCurrentProcessId(), attempt);
            path_ = folder + name;
            file_ = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file_ != INVALID_HANDLE_VALUE) return;
            if (GetLastError() != ERROR_FILE_EXISTS || attempt == 100) ThrowLastError(kWhat);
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
            const DWORD chunk =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
            DWORD written = 0;
            if (!WriteFile(file_, bytes.data() + done, chunk, &written, nullptr))
                ThrowLastError(kWhat);
            if (written == 0) Check(HRESULT_FROM_WIN32(ERROR_WRITE_FAULT), kWhat);
            done += written;
        }
        if (!FlushFileBuffers(file_)) ThrowLastError(kWhat);
        if (!CloseHandle(std::exchange(file_, INVALID_HANDLE_VALUE))) ThrowLastError(kWhat);
    }

    // Puts the written file in the target's place in one step.
    void ReplaceTarget(const std::wstring& target) {
        assert(file_ == INVALID_HANDLE_VALUE);
        if (!MoveFileExW(path_.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD error = GetLastError();
            // A file another program holds open is refused as "access denied": told as what it
            // is, the user knows to close that program rather than to look for permissions.
            if (error == ERROR_ACCESS_DENIED && InUse(target))
                Check(HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION), kWhat);
            Check(HRESULT_FROM_WIN32(error), kWhat);
        }
        moved_ = true;
    }

private:
    std::wstring path_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
    bool moved_ = false;
};

} // namespace

void SavePng(const std::wstring& path, const picture::TCanvas& picture) {
    assert(!path.empty());
    const std::vector<std::uint8_t> png = EncodePng(picture);
    TemporaryFile file(path);
    file.Write(png);
    file.ReplaceTarget(path);
}
