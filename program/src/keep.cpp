/*
 * Builds the Slovak texts shown when saving, copying or printing fails, and cuts the folder out of
 * a path. Each message is a fixed sentence passed through WithReason, which asks ReasonText for
 * the cause and adds it as a second paragraph. Nothing here keeps state between calls.
 */
#include "program/keep.h"

namespace program {

namespace {

std::string WithReason(std::string_view sentence, FailureReason reason,
                       std::string_view systemText) {
    std::string text(sentence);
    const std::string why = ReasonText(reason, systemText);
    // Other with an empty systemText gives no reason; the sentence then stands alone, without
    // trailing blank lines.
    if (!why.empty()) text.append("\n\n").append(why);
    return text;
}

} // namespace

std::string ReasonText(FailureReason reason, std::string_view systemText) {
    switch (reason) {
    case FailureReason::NoPermission:
        return "Na toto miesto nemáte povolenie zapisovať.";
    case FailureReason::DiskFull:
        return "Na disku už nie je miesto.";
    case FailureReason::FolderMissing:
        return "Priečinok neexistuje.";
    case FailureReason::FileInUse:
        return "Súbor práve používa iný program.";
    case FailureReason::NameNotAllowed:
        return "Takýto názov súboru nie je povolený.";
    case FailureReason::NoPrinter:
        return "Nie je nainštalovaná žiadna tlačiareň.";
    case FailureReason::PrintServiceSilent:
        return "Tlačová služba neodpovedá.";
    case FailureReason::QueueRefusesJobs:
        return "Tlačiareň teraz neprijíma úlohy.";
    case FailureReason::Other:
        // Goes on to the system's own words, which the named reasons above leave unused.
        break;
    }
    if (systemText.empty()) return {};
    // The system's words may be in any language: the sentence around them says whose they are.
    return "Systém hlási: " + std::string(systemText);
}

std::string SaveFailedMessage(FailureReason reason, std::string_view systemText) {
    return WithReason("Obrázok sa nepodarilo uložiť.", reason, systemText);
}

std::string CopyFailedMessage(FailureReason reason, std::string_view systemText) {
    return WithReason("Obrázok sa nepodarilo skopírovať do schránky.", reason, systemText);
}

std::string PrintFailedMessage(FailureReason reason, std::string_view systemText) {
    return WithReason("Obrázok sa nepodarilo vytlačiť.", reason, systemText);
}

std::string FolderOf(std::string_view path) {
    // Whichever separator comes last counts: "/home/a.png" gives "/home", while "C:\a.png" has its
    // separator at index 2 and gives "C:\" with the separator kept.
    const std::size_t slash = path.find_last_of("/\\");
    // A bare file name has no folder; SavePathChosen then keeps the last one it knew.
    if (slash == std::string_view::npos) return {};
    // The root keeps its separator: "/" and "C:\", not "" and "C:".
    if (slash == 0 || (slash == 2 && path[1] == ':')) return std::string(path.substr(0, slash + 1));
    return std::string(path.substr(0, slash));
}

} // namespace program
