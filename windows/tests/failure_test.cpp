// The system's codes a user meets most when a save fails, and how each is told.

#include "keeping/failure.h"

#include <gtest/gtest.h>

namespace {

using program::FailureReason;

TEST(FailedOutcome, WordsTheCommonReasonsAndGivesTheSystemsWordsForOthers) {
    const struct {
        DWORD error;
        FailureReason reason;
    } rows[] = {
        {ERROR_ACCESS_DENIED, FailureReason::NoPermission},
        {ERROR_DISK_FULL, FailureReason::DiskFull},
        {ERROR_HANDLE_DISK_FULL, FailureReason::DiskFull},
        {ERROR_PATH_NOT_FOUND, FailureReason::FolderMissing},
        {ERROR_SHARING_VIOLATION, FailureReason::FileInUse},
        {ERROR_LOCK_VIOLATION, FailureReason::FileInUse},
        {ERROR_INVALID_NAME, FailureReason::NameNotAllowed},
        {ERROR_BAD_PATHNAME, FailureReason::NameNotAllowed},
        {ERROR_FILENAME_EXCED_RANGE, FailureReason::NameNotAllowed},
        {ERROR_WRITE_FAULT, FailureReason::Other},
        {ERROR_NOT_ENOUGH_MEMORY, FailureReason::Other},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.error);
        const program::Outcome outcome = FailedOutcome(HRESULT_FROM_WIN32(r.error));
        EXPECT_EQ(outcome.What, program::Outcome::Kind::Failed);
        EXPECT_EQ(outcome.Reason, r.reason);
        // The program words its own reasons; only the others carry the system's.
        EXPECT_EQ(outcome.SystemText.empty(), r.reason != FailureReason::Other);
    }
    // An HRESULT of its own (here the imaging component's) is never taken for a Win32 code.
    const program::Outcome imaging = FailedOutcome(static_cast<HRESULT>(0x88982F04));
    EXPECT_EQ(imaging.Reason, FailureReason::Other);
    EXPECT_FALSE(imaging.SystemText.empty());
}

} // namespace
