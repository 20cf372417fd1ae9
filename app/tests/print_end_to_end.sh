#!/usr/bin/env bash
# Printing end to end: the real program on a real X server prints through its own print
# dialog, opened by Ctrl+P and by the picture's menu, to a print server of the test's own
# with a PDF queue (testing/cups.sh). The PDF the queue writes must show the picture drawn by
# the core alone, alone on the page, centred and sharp (testing/printed_page.py); a dialog
# cancelled prints nothing; a queue that refuses jobs, and a print server that stops
# answering (while the window goes on ticking), each get their message. Skipped, with the
# reason, where the print server cannot run.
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
bus_pid=""
cleanup() {
    stop "$app_pid"
    stop "$bus_pid"
    [ -z "${cups_pid:-}" ] || kill -CONT "$cups_pid" 2>/dev/null || true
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

# The id of the program's message titled "Obrázok", if one is shown. Searched by its name as
# xdotool reads it: a title Qt can write in Latin-1 is not found by a UTF-8 pattern.
message_window() {
    local id
    for id in $(other_windows); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" != "Obrázok" ] || {
            echo "$id"
            return 0
        }
    done
}
message_shown() { [ -n "$(message_window)" ]; }

# Succeeds when the open message has the line $1, as a screen reader reads it; else leaves
# what it read in $work/said.
_message_has() {
    timeout 10 /usr/bin/python3 "$here/shown_message.py" "$(basename "$program")" Obrázok \
        >"$work/said" 2>&1 && grep -qxF "$1" "$work/said"
}
message_says() { wait_for 5 _message_has "$1"; }

# Closes the open message and gives the keyboard back to the window.
close_message() {
    xdotool windowfocus --sync "$(message_window)"
    xdotool key Return
    wait_for 10 only_form || fail "the message stayed open"
    xdotool windowfocus --sync "$form"
}

start_cups "$work" || { [ $? -eq 77 ] && skip "$cups_reason"; fail "$cups_reason"; }
# The accessibility bus, on which the messages are read (the test runs in a session bus).
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
bus_ready() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_for 20 bus_ready || fail "no accessibility bus: $(cat "$work/bus.log")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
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

# A queue that refuses jobs: printing says so, and nothing is printed.
cupsreject pdf || fail "cupsreject failed"
xdotool windowfocus --sync "$form"
xdotool key ctrl+p
dialog=$(wait_other_window 20) || fail "Ctrl+P opened no print dialog"
xdotool windowfocus --sync "$dialog"
xdotool key Return
wait_for 30 message_shown || fail "a job the queue refused told nothing"
message_says "Tlačiareň teraz neprijíma úlohy." ||
    fail "a refused job's message is: $(cat "$work/said")"
close_message
cupsaccept pdf || fail "cupsaccept failed"
[ "$(cups_job_count)" -eq 1 ] || fail "a refused job was queued: $(lpstat -W all -o)"
log "a job the queue refuses gets its message"

# A print server that stops answering: Ctrl+P leaves the window ticking, and after the
# wait the message says the service does not answer.
click "${edit2[@]}"
xdotool key ctrl+a
xdotool type 1000
click "${button4[@]}"
kill -STOP "$cups_pid"
capture_picture
cp "$work/screen.png" "$work/before.png"
asked=$SECONDS
xdotool key ctrl+p
changes=0
until message_shown; do
    ((SECONDS - asked < 15)) || fail "no message 15 s after Ctrl+P with the server stopped"
    capture_picture
    if [ "$(compare -metric AE "$work/before.png" "$work/screen.png" null: 2>&1)" != 0 ]; then
        changes=$((changes + 1))
        cp "$work/screen.png" "$work/before.png"
    fi
    sleep 0.2
done
waited=$((SECONDS - asked))
# A tick a second over a wait of 3 s; the screen is read more slowly on a busy machine.
((changes >= 1)) || fail "the window drew no tick while the print server was silent"
((waited >= 2)) || fail "the message came after $waited s, before the wait was over"
message_says "Tlačová služba neodpovedá." ||
    fail "a silent server's message is: $(cat "$work/said")"
kill -CONT "$cups_pid"
close_message
# The service's late answer is dropped: no dialog or second message follows.
sleep 2
only_form || fail "after the server woke, the program showed: $(other_windows)"
log "with the server stopped the window went on ticking; after $waited s it said why"
log "print end to end: all checks passed"
