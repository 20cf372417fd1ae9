#include "program/keep.h"

namespace program {

namespace {

std::string WithReason(std::string_view sentence, std::string_view reason) {
    std::string text(sentence);
    if (!reason.empty()) {
        text += "\n\n";
        text += reason;
    }
    return text;
}

} // namespace

std::string SaveFailedMessage(std::string_view reason) {
    return WithReason("Obrázok sa nepodarilo uložiť.", reason);
}

std::string CopyFailedMessage(std::string_view reason) {
    return WithReason("Obrázok sa nepodarilo skopírovať do schránky.", reason);
}

} // namespace program
