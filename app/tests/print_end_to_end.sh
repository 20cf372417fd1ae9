#!/usr/bin/env bash
# Printing end to end: the real program on a real X server prints through its own print
# dialog, opened by Ctrl+P and by the picture's menu, to a print server of the test's own
# with a PDF queue (testing/cups.sh). The PDF the queue writes must show the picture drawn by
# the core alone, alone on the page, centred and sharp (testing/printed_page.py); a dialog
# cancelled prints nothing. Skipped, with the reason, where the print server cannot run.
# Usage: print_end_to_end.sh PROGRAM LAYOUT_FACTS SEED0_PICTURES
# shellcheck disable=SC2154 # (the places and texts come from layout_facts, through eval)
set -euo pipefail

# shellcheck disable=SC2034 # qt_window.sh starts it
program=$1
facts=$2
seed0_pictures=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"
# shellcheck source=../../testing/cups.sh
source "$here/../../testing/cups.sh"
# shellcheck source=qt_window.sh
source "$here/qt_window.sh"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    stop "$app_pid"
    stop_cups
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

facts_text=$("$facts") || fail "$facts failed"
eval "$facts_text"

# Succeeds when the screen shows the picture in file $1.
screen_shows() {
    capture_picture
    [ "$(compare -metric AE "$1" "$work/screen.png" null: 2>&1)" = 0 ]
}

start_cups "$work" || { [ $? -eq 77 ] && skip "$cups_reason"; fail "$cups_reason"; }
log "a print server with a PDF queue at $CUPS_SERVER"
start_window

# Three butterflies of the first sequence: the picture the core draws alone.
"$seed0_pictures" 3 "$work/core3.ppm"
convert "$work/core3.ppm" "png:$work/picture.png"
for _ in 1 2 3; do click "${button1[@]}"; done
wait_for 10 screen_shows "$work/picture.png" || fail "three clicks on Motýľ show another picture"
log "the window shows three butterflies"

xdotool key ctrl+p
dialog=$(wait_other_window 20) || fail "Ctrl+P opened no print dialog"
xdotool windowfocus --sync "$dialog"
xdotool key Escape
wait_for 10 only_form || fail "Escape left the print dialog open"
[ "$(cups_job_count)" -eq 0 ] || fail "a cancelled print dialog printed: $(lpstat -W all -o)"
log "Ctrl+P opens the print dialog; cancelled, it prints nothing"

click $((picture_left + 200)) $((picture_top + 200)) 3
wait_other_window 10 >/dev/null || fail "a right-click on the picture opened no menu"
xdotool key "$print_key"
wait_for 10 only_form || true # the menu closes, then the dialog opens
dialog=$(wait_other_window 20) || fail "the menu's print item opened no print dialog"
xdotool windowfocus --sync "$dialog"
xdotool key Return # the dialog's default button prints
printed=$(wait_for_printed_pdf "$work" 90) || fail "nothing was printed"
wait_for 10 only_form || fail "the print dialog stayed open"
log "the menu's print item printed $(basename "$printed")"

status=0
out=$(/usr/bin/python3 "$here/../../testing/printed_page.py" "$printed" "$work/picture.png" \
    --orientation landscape) || status=$?
echo "$out" | sed "s/^/   /"
((status == 0)) || fail "the printed page is not the picture alone, sharp and centred:
$out"
screen_shows "$work/picture.png" || fail "printing changed the picture"
log "the page shows the picture alone, centred, landscape, each pixel a sharp block"
log "print end to end: all checks passed"
