#!/usr/bin/env bash
# The Win32 window as a user meets it, under Wine on a real X server: the picture's commands
# through their keys and the menu (undo and redo, pixel for pixel with the program's own
# pictures), quick clicks that all count, Enter on a focused button, the focus back after a
# report, and a tick's report that waits while the save dialog is open, the window taking no
# input throughout. The rules themselves are the program layer's, tested there; this is the
# wiring.
#
# Usage: window_wiring.sh PROGRAM.exe PROBE.exe LAYOUT_FACTS REFERENCE_PICTURE
#        (accessible_probe.cpp, and the host tools); needs $WINEPREFIX
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must be set}"
export WINEPREFIX
program=$1
probe=$2
layout_facts=$3
reference_tool=$4
here=$(dirname "${BASH_SOURCE[0]}")

work=$(mktemp -d)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"
# shellcheck source=wine_window.sh
source "$here/wine_window.sh"

cleanup() {
    stop_window
    rm -rf "$work"
}
trap cleanup EXIT

# The commands that changed the picture so far, for its reference.
steps=()
did() { steps+=("$@"); }

# How many windows are shown now.
shown_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }

# Opens the picture's menu with $@ (a command) and waits until it shows.
open_menu() {
    local before
    # shellcheck disable=SC2034 # read by the wait below
    before=$(shown_windows)
    "$@"
    wait_for 20 eval '(($(shown_windows) > before))' || fail "$* showed no menu"
}

# Undo and redo by their keys and by the menu, each time the picture the program's rules
# give; the menu's items are chosen by their access keys.
check_undo_and_redo() {
    click Button1
    did Button1Click
    wait_shown "${steps[@]}"
    click Button1
    did Button1Click
    wait_shown "${steps[@]}"
    xdotool key ctrl+z
    did Undo
    wait_shown "${steps[@]}"
    xdotool key ctrl+y
    did Redo
    wait_shown "${steps[@]}"
    log "Ctrl+Z and Ctrl+Y on a button undo and redo"
    local picture
    read -ra picture <<<"$(control Image1)"
    open_menu xdotool mousemove --window "$form" "${picture[@]}" click 3
    xdotool key s
    did Undo
    wait_shown "${steps[@]}"
    open_menu xdotool key shift+F10
    xdotool key z
    did Redo
    wait_shown "${steps[@]}"
    log "the picture's menu (right click, Shift+F10) undoes and redoes by its access keys"
}

# Quick clicks, within the double-click time, draw as many butterflies as slow ones.
check_every_click_counts() {
    local delay
    for delay in 150 700; do
        click Button2
        did Button2Click
        wait_shown "${steps[@]}"
        local at
        read -ra at <<<"$(control Button1)"
        xdotool mousemove --window "$form" "${at[@]}" click --repeat 4 --delay "$delay" 1
        did Button1Click Button1Click Button1Click Button1Click
        wait_shown "${steps[@]}"
        log "four clicks $delay ms apart draw four butterflies"
    done
}

# Enter presses the focused button, once.
check_enter_presses_the_focused_button() {
    wait_focus "Motýľ"
    xdotool key Return
    did Button1Click
    wait_shown "${steps[@]}"
    xdotool key Tab
    wait_focus "Zmazať"
    xdotool key Return
    did Button2Click
    wait_shown "${steps[@]}"
    log "Enter presses the focused button, once"
}

# After a report, the field that had the focus has it again, and what is typed goes there.
check_typing_after_a_report() {
    click Edit1
    wait_focus "Koľko motýľov"
    xdotool key Return # an empty count
    wait_for 20 eval '[ -n "$(window_named butterflies)" ]' || fail "an empty count brought no report"
    xdotool key Return # OK
    wait_for 20 eval '[ -z "$(window_named butterflies)" ]' || fail "OK left the report open"
    wait_focus "Koľko motýľov"
    xdotool type --delay 50 "5"
    wait_for 20 eval '[ "$(probe_says focus-text)" = 5 ]' ||
        fail "typing after the report left Edit1 with \"$(probe_says focus-text)\""
    xdotool key ctrl+a BackSpace
    log "after a report the focus is back in Edit1, and a typed 5 lands there"
}

# The shown window titled neither Form1 nor nothing: the save dialog, whatever its language.
dialog_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        case $(xdotool getwindowname "$id") in Form1 | butterflies) ;; *) echo "$id" && return 0 ;; esac
    done
    return 1
}

# A tick that fails while the save dialog is open shows its report only once the dialog has
# closed; the window takes no input while either is open; ticks go on behind both.
check_reports_wait_for_the_save_dialog() {
    click Edit2
    wait_focus "Koľko motýľov postupne"
    xdotool type --delay 50 "1000"
    click Button4
    # Mending the target: a bad text in the focused field is not reported yet.
    click Edit2
    wait_focus "Koľko motýľov postupne"
    xdotool key ctrl+a
    xdotool type --delay 50 "x"
    xdotool key ctrl+s
    wait_for 30 dialog_shown >/dev/null || fail "Ctrl+S showed no dialog"
    local dialog
    dialog=$(dialog_shown)
    # Off the picture, so the ticks can be seen.
    xdotool windowmove "$dialog" 0 800
    capture_picture "$work/before.png"
    local ticks=0 deadline=$((SECONDS + 30))
    while ((ticks < 3)); do
        ((SECONDS < deadline)) || fail "the run drew $ticks butterflies in 30 s, not 3"
        [ -z "$(window_named butterflies)" ] || fail "a report showed over the save dialog"
        [ "$(probe_says input)" = disabled ] || fail "Form1 takes input behind the save dialog"
        capture_picture "$work/now.png"
        if ! cmp -s "$work/before.png" "$work/now.png"; then
            ticks=$((ticks + 1))
            mv "$work/now.png" "$work/before.png"
        fi
        sleep 0.2
    done
    log "three ticks while the save dialog is open: no report, Form1 disabled"
    xdotool key --window "$dialog" Escape
    wait_for 20 eval '! dialog_shown >/dev/null' || fail "Escape left the dialog open"
    # Back in Edit2, which still holds the user's unfinished "x": the report waits for them.
    wait_focus "Koľko motýľov postupne"
    sleep 2.5
    [ -z "$(window_named butterflies)" ] || fail "a report opened while Edit2 was being mended"
    xdotool key Tab
    wait_for 20 eval '[ -n "$(window_named butterflies)" ]' ||
        fail "the report that waited did not show once the user left Edit2"
    [ "$(probe_says input)" = disabled ] || fail "Form1 takes input behind the report"
    # Ticks go on behind the report too.
    local report
    report=$(window_named butterflies)
    xdotool windowmove "$report" 0 800
    capture_picture "$work/before.png"
    wait_for 20 eval 'capture_picture "$work/now.png" && ! cmp -s "$work/before.png" "$work/now.png"' ||
        fail "no butterfly came while the report was open"
    # The box's quiet start ends by giving OK the focus; the key goes to the box, wherever
    # the pointer is.
    xdotool windowfocus --sync "$report"
    wait_focus OK
    xdotool key Return
    wait_for 20 eval '[ -z "$(window_named butterflies)" ]' || fail "OK left the report open"
    wait_focus "Motýľ"
    [ "$(probe_says input)" = enabled ] || fail "Form1 takes no input after the report"
    log "the report waits through the dialog and the mending of Edit2, ticks go on behind it, then the focus is back"
}

start_window
check_undo_and_redo
check_every_click_counts
check_enter_presses_the_focused_button
check_typing_after_a_report
check_reports_wait_for_the_save_dialog
echo "window wiring: all checks passed"
