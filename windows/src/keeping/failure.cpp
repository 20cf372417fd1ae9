/*
 * Sorts a system error code into the few failure reasons the program words itself. Codes outside
 * the Win32 facility, and Win32 codes not listed, become Other.
 */
#include "keeping/failure.h"

#include "platform/errors.h"

namespace {

program::FailureReason ReasonOf(HRESULT code) {
    using program::FailureReason;
    if (HRESULT_FACILITY(code) != FACILITY_WIN32) return FailureReason::Other;
    switch (HRESULT_CODE(code)) {
    case ERROR_ACCESS_DENIED:
        return FailureReason::NoPermission;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FailureReason::DiskFull;
    case ERROR_PATH_NOT_FOUND:
        return FailureReason::FolderMissing;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FailureReason::FileInUse;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return FailureReason::NameNotAllowed;
    default:
        return FailureReason::Other;
    }
}

} // namespace

program::Outcome FailedOutcome(HRESULT code) {
    const program::FailureReason reason = ReasonOf(code);
    // Only Other carries the system's text; a recognised reason goes with an empty string.
    // HRESULT_FROM_WIN32(ERROR_DISK_FULL), for instance, gives DiskFull and no text.
    return program::Outcome::Failed(
        reason, reason == program::FailureReason::Other ? SystemErrorText(code) : std::string());
}
