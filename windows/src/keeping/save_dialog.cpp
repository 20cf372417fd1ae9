/*
 * Fills in the shell's save dialog completely before showing it, then turns the chosen item into a
 * path. A refused setup or result call leaves through Check as a SystemError, while a start folder
 * that cannot be found or opened is passed over. ComPtr and ShellString free what was obtained on
 * every way out, thrown or returned.
 */
#include "keeping/save_dialog.h"

#include "platform/com.h"
#include "platform/errors.h"
#include "platform/text.h"

#include <knownfolders.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

constexpr std::string_view kWhat = "IFileSaveDialog";

// A string the shell allocated, freed with it.
class ShellString {
public:
    ShellString() = default;
    ShellString(const ShellString&) = delete;
    ShellString& operator=(const ShellString&) = delete;
    ~ShellString() { CoTaskMemFree(text_); }
    // Frees the held string first, so one holder can serve several calls without a leak.
    wchar_t** Put() noexcept {
        CoTaskMemFree(text_);
        text_ = nullptr;
        return &text_;
    }
    std::wstring Get() const { return text_ ? text_ : L""; }

private:
    wchar_t* text_ = nullptr;
};

// Empty when the shell cannot say, which the caller takes as no suggestion. The holder frees the
// string after a failure too, as SHGetKnownFolderPath asks.
std::wstring PicturesFolder() {
    ShellString path;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_DEFAULT, nullptr, path.Put())))
        return {};
    return path.Get();
}

} // namespace

std::optional<std::wstring> AskSavePath(HWND owner, const program::SaveQuestion& question) {
    ComPtr<IFileSaveDialog> dialog;
    Check(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                           dialog.PutVoid()),
          kWhat);
    // Named locals, because the filter below holds bare pointers into them. An extension of "png"
    // gives the pattern "*.png".
    const std::wstring typeName = Utf8ToWide(question.TypeName);
    const std::wstring extension = Utf8ToWide(question.Extension);
    const std::wstring pattern = L"*." + extension;
    const COMDLG_FILTERSPEC type{typeName.c_str(), pattern.c_str()};
    Check(dialog->SetTitle(Utf8ToWide(question.Title).c_str()), kWhat);
    Check(dialog->SetFileTypes(1, &type), kWhat);
    // File types are counted from 1, not 0.
    Check(dialog->SetFileTypeIndex(1), kWhat);
    Check(dialog->SetDefaultExtension(extension.c_str()), kWhat);
    Check(dialog->SetFileName(Utf8ToWide(question.FileName).c_str()), kWhat);
    FILEOPENDIALOGOPTIONS options = 0;
    // Read first, so that the dialog's default options stay on beside the added ones.
    // FOS_FORCEFILESYSTEM limits the choice to items that have the file system path asked for at
    // the end.
    Check(dialog->GetOptions(&options), kWhat);
    Check(
        dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT | FOS_PATHMUSTEXIST),
        kWhat);
    // The folder is a suggestion: without it the dialog opens where the system likes.
    const std::wstring start =
        question.StartFolder.empty() ? PicturesFolder() : Utf8ToWide(question.StartFolder);
    ComPtr<IShellItem> startItem;
    if (!start.empty() && SUCCEEDED(SHCreateItemFromParsingName(
                              start.c_str(), nullptr, IID_IShellItem, startItem.PutVoid())))
        dialog->SetFolder(startItem.Get());

    const HRESULT shown = dialog->Show(owner);
    // Cancelling arrives as a failure code, so it must be sorted out before Check would throw it.
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::nullopt;
    Check(shown, kWhat);
    ComPtr<IShellItem> chosen;
    Check(dialog->GetResult(chosen.Put()), kWhat);
    ShellString path;
    Check(chosen->GetDisplayName(SIGDN_FILESYSPATH, path.Put()), kWhat);
    return path.Get();
}
