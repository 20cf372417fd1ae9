#!/usr/bin/env bash
# The whole program under Wine on a real X server: Ctrl+C outside the text fields, the picture's
# context menu and Ctrl+S reach the picture keeping, and what they give is the picture shown.
# The clipboard is read on the X side, as another program would read it; the saved file is
# decoded here.
#
# Usage: keep_wiring.sh PROGRAM.exe PROBE.exe LAYOUT_FACTS
#        (accessible_probe.cpp, and the host tool); needs $WINEPREFIX
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must be set}"
export WINEPREFIX
program=$1
probe=$2
layout_facts=$3
here=$(dirname "${BASH_SOURCE[0]}")

work=$(mktemp -d)
clip_pid=""
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"
# shellcheck source=wine_window.sh
source "$here/wine_window.sh"

cleanup() {
    stop "$clip_pid"
    stop_window
    rm -rf "$work"
}
trap cleanup EXIT

# A digest of the picture's pixels as the window shows them now.
shown_digest() {
    capture_picture "$work/digest.png" && convert "$work/digest.png" -format '%#' info:
}

# The digest of an image file's pixels; fails unless it is 518 x 407.
file_digest() {
    [ "$(identify -format '%w %h' "$1" 2>/dev/null)" = "518 407" ] &&
        convert "$1" -alpha off -format '%#' info:
}

# Succeeds when the clipboard offers a PNG of the picture as shown.
clipboard_is_picture() {
    timeout 5 xclip -o -selection clipboard -t image/png >"$work/clip.png" 2>/dev/null &&
        [ "$(file_digest "$work/clip.png")" = "$(shown_digest)" ]
}

# Succeeds when the clipboard's text is $1.
clipboard_text_is() {
    [ "$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)" = "$1" ]
}

# Puts text on the clipboard, so a copy has something to replace.
offer_text() {
    stop "$clip_pid"
    echo "text" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    clip_pid=$!
    wait_for 10 clipboard_text_is text || fail "xclip did not take the clipboard"
}

# Waits until the window shows the same picture twice in a row, then prints its digest.
settled_digest() {
    local last="" now deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        now=$(shown_digest)
        [ "$now" = "$last" ] && echo "$now" && return 0
        last=$now
        sleep 0.2
    done
    return 1
}

# With the focus on a button, Ctrl+C copies the picture.
check_ctrl_c_copies() {
    click Button1
    settled_digest >/dev/null || fail "the picture kept changing"
    offer_text
    xdotool key ctrl+c
    wait_for 20 clipboard_is_picture || fail "Ctrl+C on a button did not copy the picture"
    log "Ctrl+C on a button copies the picture"
}

# In a text field Ctrl+C copies the field's text, not the picture.
check_ctrl_c_in_a_field() {
    click Edit2
    wait_focus "Koľko motýľov postupne"
    xdotool type --delay 50 "42"
    xdotool key ctrl+a ctrl+c
    wait_for 20 clipboard_text_is 42 || fail "Ctrl+C in Edit2 did not copy its text"
    xdotool key BackSpace
    log "Ctrl+C in a field copies its text"
}

# The menu's "Kopírovať obrázok", chosen by its access key, copies the picture, the menu
# opened by a right click on the picture or by Shift+F10 with the focus on a button.
check_menu_copies() {
    local opener before
    for opener in right_click_on_the_picture shift_f10; do
        click Button2
        click Button1
        settled_digest >/dev/null || fail "the picture kept changing"
        offer_text
        before=$(shown_windows)
        $opener
        wait_for 20 eval '(($(shown_windows) > before))' || fail "${opener//_/ } showed no menu"
        xdotool key k
        wait_for 20 clipboard_is_picture || fail "the menu's Kopírovať obrázok did not copy the picture"
        log "the picture's menu, opened by ${opener//_/ }, copies it"
    done
}

right_click_on_the_picture() { click Image1 3; }
shift_f10() { xdotool key shift+F10; }

# Ctrl+S opens the system's save dialog and prints its id.
open_save_dialog() {
    xdotool key ctrl+s
    wait_for 30 dialog_shown >/dev/null || fail "Ctrl+S showed no dialog"
    local dialog
    dialog=$(dialog_shown)
    xdotool mousemove --window "$dialog" 10 10
    echo "$dialog"
}

# Cancelling the dialog does nothing: no file, no message, the picture as it was.
check_cancel_does_nothing() {
    local shown
    shown=$(settled_digest) || fail "the picture kept changing"
    open_save_dialog >/dev/null
    xdotool key Escape
    wait_for 20 eval '! dialog_shown >/dev/null' || fail "Escape left the dialog open"
    [ "$(settled_digest)" = "$shown" ] || fail "cancelling changed the picture"
    [ -z "$(dialog_shown)" ] || fail "cancelling showed a window"
    log "cancelling the save dialog does nothing"
}

# The name typed in the dialog gets the picture as shown.
check_ctrl_s_saves() {
    local shown file="$work/saved.png"
    shown=$(settled_digest) || fail "the picture kept changing"
    open_save_dialog >/dev/null
    # The suggested name is selected: typing replaces it.
    xdotool key ctrl+a
    xdotool type --delay 20 "Z:${file//\//\\}"
    xdotool key Return
    wait_for 30 eval '[ "$(file_digest "$file")" = "$shown" ]' ||
        fail "Ctrl+S did not save the picture shown to $file"
    wait_for 20 eval '! dialog_shown >/dev/null' || fail "the dialog stayed open"
    log "Ctrl+S saves the picture shown where the dialog says"
}

# A gradual drawing goes on while the save dialog is open: its ticks still draw. Last, as
# nothing here ends that drawing.
# shellcheck disable=SC2034 # `before` is read by the waits
check_ticks_go_on_during_the_dialog() {
    click Edit2
    wait_focus "Koľko motýľov postupne"
    xdotool type --delay 50 "1000"
    click Button4
    local dialog before
    before=$(shown_digest)
    wait_for 20 eval '[ "$(shown_digest)" != "$before" ]' || fail "the gradual drawing drew nothing"
    dialog=$(open_save_dialog)
    # Off the picture, so the picture can be seen.
    xdotool windowmove "$dialog" 0 800
    wait_for 20 eval '[ "$(xdotool getwindowgeometry --shell "$dialog" | sed -n "s/^Y=//p")" -ge 800 ]' ||
        fail "the dialog could not be moved off the picture"
    before=$(shown_digest)
    wait_for 20 eval '[ "$(shown_digest)" != "$before" ]' ||
        fail "no butterfly came while the save dialog was open"
    [ -n "$(dialog_shown)" ] || fail "the dialog closed by itself"
    xdotool key Escape
    wait_for 20 eval '! dialog_shown >/dev/null' || fail "Escape left the dialog open"
    log "a gradual drawing goes on while the save dialog is open"
}

# How many windows are shown now.
shown_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }

start_window
check_ctrl_c_copies
check_ctrl_c_in_a_field
check_menu_copies
check_cancel_does_nothing
check_ctrl_s_saves
check_ticks_go_on_during_the_dialog
echo "keep wiring: all checks passed"
