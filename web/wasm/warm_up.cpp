// Warming the at-once batch: the page and its worker run it (warm.js), so the user's first
// large batch costs no more than the later ones.

#include "rgba.h"
#include "web_view.h"

#include "program/commands.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

extern "C" {

// Clicks "motýľov" on a program of its own, through the module's view as it is at the call
// (warm.js swaps in one whose count field holds the batch's count), and takes its picture as
// the page would. What it leaves behind is what the user's first large batch would otherwise
// pay for: every step of that click (the count read, the batch, the history's record, the
// picture's bytes) compiled by the engine at its optimising tier, the butterfly's stamp made,
// the click's memory written once. The view is the page's own kind: the engine's optimised
// code assumes the calls it saw, and a view of another kind on the page would send the
// user's first click back to the quick compiler's code part way through.
EMSCRIPTEN_KEEPALIVE void WarmUp() {
    WebView view;
    program::Commands commands(view, {}); // it shows no report: no caption
    commands.FormCreate();
    commands.Click("Button3");
    std::vector<std::uint8_t> rgba;
    WriteRgba(commands.Picture(), rgba);
}

} // extern "C"
