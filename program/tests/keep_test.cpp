#include "program/keep.h"

#include <gtest/gtest.h>

namespace {

using program::FailureReason;

TEST(KeepTexts, WordsTheCommonReasonsInSlovakAndPassesOthersOn) {
    EXPECT_EQ(program::ReasonText(FailureReason::Other, "Read-only file system"),
              "Read-only file system");
    EXPECT_EQ(program::ReasonText(FailureReason::FileInUse, "ignored"),
              "Súbor práve používa iný program.");
    EXPECT_EQ(program::SaveFailedMessage(FailureReason::Other), "Obrázok sa nepodarilo uložiť.");
    EXPECT_EQ(program::CopyFailedMessage(FailureReason::Other, "busy"),
              "Obrázok sa nepodarilo skopírovať do schránky.\n\nbusy");
}

TEST(FolderOf, TakesThePathUpToItsLastSeparator) {
    const struct {
        const char* path;
        const char* folder;
    } rows[] = {
        {"/home/žiak/motýle.png", "/home/žiak"},
        {"C:\\Users\\žiak\\Pictures\\motýle.png", "C:\\Users\\žiak\\Pictures"},
        {"/motýle.png", "/"},
        {"C:\\motýle.png", "C:\\"},
        {"motýle.png", ""},
        {"", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(program::FolderOf(r.path), r.folder);
    }
}

} // namespace
