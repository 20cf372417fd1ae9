/*
 * Checks the Slovak wording of failure messages and the cutting of a folder from a path, both
 * plain functions that need no window or view. Both tests walk a table of inputs with the exact
 * text expected, and SCOPED_TRACE names the failing row.
 */
#include "program/keep.h"

#include <gtest/gtest.h>

namespace {

using program::FailureReason;

TEST(KeepTexts, WordsTheCommonReasonsInSlovakAndQuotesOthersInASlovakSentence) {
    const struct {
        FailureReason reason;
        const char* systemText;
        const char* words;
    } rows[] = {
        {FailureReason::FileInUse, "ignored", "Súbor práve používa iný program."},
        {FailureReason::NoPrinter, "", "Nie je nainštalovaná žiadna tlačiareň."},
        {FailureReason::PrintServiceSilent, "Connection timed out", "Tlačová služba neodpovedá."},
        {FailureReason::QueueRefusesJobs, "", "Tlačiareň teraz neprijíma úlohy."},
        {FailureReason::Other, "Read-only file system", "Systém hlási: Read-only file system"},
        {FailureReason::Other, "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.words);
        EXPECT_EQ(program::ReasonText(r.reason, r.systemText), r.words);
    }
    // Other without a system text has no reason to give, so the message ends after its first
    // sentence. The blank line comes only with a reason: "busy" below adds "\n\nSystém hlási:
    // busy".
    EXPECT_EQ(program::SaveFailedMessage(FailureReason::Other), "Obrázok sa nepodarilo uložiť.");
    EXPECT_EQ(program::CopyFailedMessage(FailureReason::Other, "busy"),
              "Obrázok sa nepodarilo skopírovať do schránky.\n\nSystém hlási: busy");
    EXPECT_EQ(program::PrintFailedMessage(FailureReason::QueueRefusesJobs),
              "Obrázok sa nepodarilo vytlačiť.\n\nTlačiareň teraz neprijíma úlohy.");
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
    // A separator that belongs to the root stays in the result: "/motýle.png" gives "/", not an
    // empty text, and a file directly under C: keeps its backslash.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(program::FolderOf(r.path), r.folder);
    }
}

} // namespace
