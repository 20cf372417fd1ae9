#pragma once
// What only the web page says, beyond the window: the page is built with these texts.

#include <string_view>

namespace program {

// Shown while the page is open when a newer version of it has arrived, with a button that
// loads it. Loading it starts the program afresh, so the picture is lost.
inline constexpr std::string_view kUpdateArrived =
    "Prišla nová verzia. Po jej načítaní začne obrázok odznova.";
inline constexpr std::string_view kUpdateLoad = "Načítať novú verziu";

// Shown once the program has ended (a report answered with Cancel): the page stays, the
// program does not.
inline constexpr std::string_view kProgramEnded =
    "Program sa skončil. Ak ho chcete spustiť znova, načítajte stránku znova.";

// Shown in the window when one of the page's own files fails to load, with a button that
// loads the page again. {file} is the file's name and {reason} one of the reasons after it.
inline constexpr std::string_view kLoadFailed =
    "Stránku sa nepodarilo načítať: súbor „{file}“ {reason}.";
inline constexpr std::string_view kLoadMissing = "na serveri chýba";
inline constexpr std::string_view kLoadWrongType = "prišiel s nesprávnym typom";
inline constexpr std::string_view kLoadCorrupt = "je poškodený";
inline constexpr std::string_view kLoadNotDownloaded = "sa nepodarilo stiahnuť";
inline constexpr std::string_view kLoadRetry = "Skúsiť znova";

// Shown instead of the window where the browser runs no scripts.
inline constexpr std::string_view kNoScript =
    "Motýle sa kreslia len so zapnutým JavaScriptom. Zapnite ho v prehliadači.";

} // namespace program
