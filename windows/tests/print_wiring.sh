#!/usr/bin/env bash
# Printing from the Win32 window under Wine on a real X server, through a CUPS server of the
# test's own with a PDF queue (testing/cups.sh), which Wine reaches as any Linux program does:
# with no printer the user is told so in the program's words; Ctrl+P opens the print dialog,
# Cancel prints nothing, OK prints one page that testing/printed_page.py checks against the
# picture (landscape by default, centred, sharp blocks, no other ink). Skipped, with the
# reason, where no CUPS server can run.
#
# Usage: print_wiring.sh PROGRAM.exe PROBE.exe REPORT_TEXT.exe LAYOUT_FACTS REFERENCE_PICTURE
#        (accessible_probe.cpp, report_text.cpp, and the host tools); needs $WINEPREFIX
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must be set}"
export WINEPREFIX
program=$1
probe=$2
report_reader=$3
layout_facts=$4
reference_tool=$5
here=$(dirname "${BASH_SOURCE[0]}")

work=$(mktemp -d)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"
# shellcheck source=../../testing/cups.sh
source "$here/../../testing/cups.sh"
# shellcheck source=wine_window.sh
source "$here/wine_window.sh"

cleanup() {
    stop_window
    stop_cups
    rm -rf "$work"
}
trap cleanup EXIT

open_print_dialog() {
    xdotool key ctrl+p
    wait_for 30 dialog_shown >/dev/null || fail "Ctrl+P showed no dialog"
}

# No printer at all: the message says so, in the program's words.
check_no_printer() {
    # A server that is not there: Wine finds no printer.
    export CUPS_SERVER=$work/no-server.sock
    start_window
    xdotool key ctrl+p
    wait_for 30 eval '[ -n "$(window_named Obrázok)" ]' || fail "Ctrl+P with no printer told nothing"
    printf '%s\n\n%s' "Obrázok sa nepodarilo vytlačiť." "Nie je nainštalovaná žiadna tlačiareň." \
        >"$work/message.expected"
    timeout 60 wine "$report_reader" Obrázok >"$work/message" 2>"$work/reader.log" ||
        fail "the message could not be read: $(cat "$work/reader.log")"
    cmp -s "$work/message.expected" "$work/message" ||
        fail "with no printer the message is:$(echo && cat "$work/message")"
    xdotool key Return
    wait_for 20 eval '[ -z "$(window_named Obrázok)" ]' || fail "OK left the message open"
    wait_focus "Motýľ"
    log "with no printer, the message says so and the focus comes back"
    stop_window
}

# Cancel prints nothing; OK prints the picture alone on one landscape page.
check_prints_the_picture() {
    start_cups "$work" || { [ $? -eq 77 ] && skip "$cups_reason"; fail "$cups_reason"; }
    log "CUPS runs at $CUPS_SERVER"
    start_window
    click Button1
    wait_shown Button1Click
    convert "$work/reference.ppm" "$work/reference.png"

    open_print_dialog
    [ "$(probe_says input)" = disabled ] || fail "Form1 takes input behind the print dialog"
    xdotool key Escape
    wait_for 20 eval '! dialog_shown >/dev/null' || fail "Escape left the print dialog open"
    [ "$(cups_job_count)" -eq 0 ] || fail "a cancelled print dialog printed: $(lpstat -W all -o)"
    wait_focus "Motýľ"
    log "Form1 takes no input behind the print dialog; cancelling it prints nothing"

    open_print_dialog
    xdotool key Return
    local printed
    printed=$(wait_for_printed_pdf "$work" 120) || fail "the picture was not printed"
    /usr/bin/python3 "$here/../../testing/printed_page.py" "$printed" "$work/reference.png" \
        --orientation landscape >"$work/page.log" 2>&1 ||
        fail "the printed page is not the picture:$(echo && cat "$work/page.log")"
    sed 's/^/   /' "$work/page.log"
    wait_focus "Motýľ"
    log "OK prints the picture alone, landscape, centred and sharp"
}

check_no_printer
check_prints_the_picture
echo "print wiring: all checks passed"
