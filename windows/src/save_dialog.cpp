/*
 * Sets up the system's save dialog for one file type, shows it and returns the chosen path. Steps
 * the dialog depends on go through Check, which turns a failed HRESULT into a KeepError; the
 * starting folder is optional, so failures there are passed over. ShellString owns the strings the
 * shell hands out, so that they are freed on each way out, exceptions included.
 */
#include "save_dialog.h"

#include "com_ptr.h"
#include "keep.h"
#include "text.h"

#include "program/keep.h"

#include <knownfolders.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

void Check(HRESULT hr) {
    if (FAILED(hr)) throw KeepError(SystemReason(hr));
}

// A string the shell allocated, freed with it.
class ShellString {
public:
    ShellString() = default;
    // Not copyable: two owners would free the same string twice.
    ShellString(const ShellString&) = delete;
    ShellString& operator=(const ShellString&) = delete;
    ~ShellString() { CoTaskMemFree(text_); }
    // For a call that writes a newly allocated string: what was held is freed first, so reuse does
    // not leak.
    wchar_t** Put() noexcept {
        CoTaskMemFree(text_);
        text_ = nullptr;
        return &text_;
    }
    std::wstring Get() const { return text_ ? text_ : L""; }

private:
    wchar_t* text_ = nullptr;
};

// Empty when the system cannot name the folder; the caller then sets no starting folder.
std::wstring PicturesFolder() {
    ShellString path;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_DEFAULT, nullptr, path.Put())))
        return {};
    return path.Get();
}

} // namespace

std::optional<std::wstring> AskSavePath(HWND owner, const std::wstring& folder) {
    ComPtr<IFileSaveDialog> dialog;
    Check(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                           dialog.PutVoid()));
    const std::wstring filterName = Utf8ToWide(program::kPngFilterName);
    const std::wstring extension = Utf8ToWide(program::kPngExtension);
    const std::wstring pattern = L"*." + extension;
    // Holds bare pointers into filterName and pattern, so both must be named strings that outlive
    // it.
    const COMDLG_FILTERSPEC type{filterName.c_str(), pattern.c_str()};
    Check(dialog->SetFileTypes(1, &type));
    Check(dialog->SetFileTypeIndex(1));
    Check(dialog->SetDefaultExtension(extension.c_str()));
    Check(dialog->SetFileName(Utf8ToWide(program::kSuggestedFileName).c_str()));
    // The dialog's default options are read first and added to, since SetOptions replaces the
    // whole set.
    FILEOPENDIALOGOPTIONS options = 0;
    Check(dialog->GetOptions(&options));
    Check(dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT |
                             FOS_PATHMUSTEXIST));
    // The folder is a suggestion: without it the dialog opens where the system likes.
    const std::wstring start = folder.empty() ? PicturesFolder() : folder;
    ComPtr<IShellItem> startItem;
    if (!start.empty() && SUCCEEDED(SHCreateItemFromParsingName(
                              start.c_str(), nullptr, IID_IShellItem, startItem.PutVoid())))
        dialog->SetFolder(startItem.Get());

    const HRESULT shown = dialog->Show(owner);
    // Cancelling arrives as a failure code, so it is picked out before Check would throw for it.
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::nullopt;
    Check(shown);
    ComPtr<IShellItem> chosen;
    Check(dialog->GetResult(chosen.Put()));
    ShellString path;
    // A file system path exists for the item because FOS_FORCEFILESYSTEM limits the choice to such
    // items.
    Check(chosen->GetDisplayName(SIGDN_FILESYSPATH, path.Put()));
    return path.Get();
}
