#include "printing/print_dialog.h"

#include "keeping/failure.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "printing/printed_page.h"

// PRINTDLGEX is declared only once COM is.
#include <objbase.h>

#include <cderr.h>
#include <commdlg.h>

#include <cstdio>
#include <string>

namespace {

// The device settings and names a print dialog hands out, freed with their owner.
struct DeviceHandles {
    HGLOBAL mode = nullptr;
    HGLOBAL names = nullptr;
    HDC dc = nullptr;
    DeviceHandles() = default;
    DeviceHandles(const DeviceHandles&) = delete;
    DeviceHandles& operator=(const DeviceHandles&) = delete;
    ~DeviceHandles() {
        if (dc) DeleteDC(dc);
        if (mode) GlobalFree(mode);
        if (names) GlobalFree(names);
    }
};

// A print dialog's failure: no printer at all; else the dialog's own code, which the system
// has no words for, or the words for `hr` when the dialog gave none.
program::Outcome DialogFailed(HRESULT hr) {
    const DWORD error = CommDlgExtendedError();
    if (error == PDERR_NODEFAULTPRN)
        return program::Outcome::Failed(program::FailureReason::NoPrinter);
    if (error == 0) return FailedOutcome(hr);
    char code[32];
    std::snprintf(code, sizeof code, "PrintDlg 0x%04lX", static_cast<unsigned long>(error));
    return program::Outcome::Failed(program::FailureReason::Other, code);
}

// Turns the default printer's settings to the job's orientation, which the dialog then shows.
void SetOrientation(HGLOBAL mode, bool landscape) {
    if (auto* settings = static_cast<DEVMODEW*>(GlobalLock(mode))) {
        settings->dmOrientation =
            static_cast<short>(landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
        settings->dmFields |= DM_ORIENTATION;
        GlobalUnlock(mode);
    }
}

// Prints one page with the picture on `dc`.
program::Outcome PrintPage(HDC dc, const std::wstring& documentName,
                           const picture::TCanvas& picture) {
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = documentName.c_str();
    if (StartDocW(dc, &document) <= 0) {
        const HRESULT why = LastErrorCode();
        // The user closed the print-to-file name prompt: a cancel, not a failure.
        if (why == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return program::Outcome::Cancelled();
        return FailedOutcome(why);
    }
    const bool drawn =
        StartPage(dc) > 0 &&
        DrawPrintedPage(dc, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), picture) &&
        EndPage(dc) > 0;
    if (!drawn) {
        const HRESULT why = LastErrorCode();
        AbortDoc(dc);
        return FailedOutcome(why);
    }
    if (EndDoc(dc) <= 0) return FailedOutcome(LastErrorCode());
    return program::Outcome::Done();
}

} // namespace

program::Outcome PrintPicture(HWND owner, const program::PrintJob& job,
                              const picture::TCanvas& picture) {
    DeviceHandles device;
    // First the default printer's settings, without a dialog: the classic call, which every
    // system that has PrintDlgEx answers (and Wine, whose PrintDlgEx does not).
    PRINTDLGW defaults{};
    defaults.lStructSize = sizeof defaults;
    defaults.hwndOwner = owner;
    defaults.Flags = PD_RETURNDEFAULT | PD_NOWARNING;
    const bool found = PrintDlgW(&defaults) != FALSE;
    device.mode = defaults.hDevMode;
    device.names = defaults.hDevNames;
    if (!found) return DialogFailed(E_FAIL);
    if (device.mode) SetOrientation(device.mode, job.Landscape);

    // Then the dialog, for one page: no page ranges, no selection.
    PRINTDLGEXW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevMode = device.mode;
    dialog.hDevNames = device.names;
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOCURRENTPAGE |
                   PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nCopies = 1;
    dialog.nStartPage = START_PAGE_GENERAL;
    const HRESULT hr = PrintDlgExW(&dialog);
    // The dialog may hand back new handles for the printer the user chose.
    device.mode = dialog.hDevMode;
    device.names = dialog.hDevNames;
    device.dc = dialog.hDC;
    if (FAILED(hr)) return DialogFailed(hr);
    if (dialog.dwResultAction != PD_RESULT_PRINT) return program::Outcome::Cancelled();
    if (!device.dc) return FailedOutcome(E_HANDLE);
    return PrintPage(device.dc, Utf8ToWide(job.DocumentName), picture);
}
