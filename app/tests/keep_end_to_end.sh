#!/usr/bin/env bash
# The picture's own commands end to end on a real X server: undo and redo, saving and copying
# given with real keys and through the picture's menu opened by the mouse and the keyboard.
# The pictures on the screen are compared with pictures the drawing core draws alone, the
# clipboard is read by another program and the saved file decoded by another decoder.
# Usage: keep_end_to_end.sh PROGRAM LAYOUT_FACTS SEED0_PICTURES
# shellcheck disable=SC2154 # (the places and texts come from layout_facts, through eval)
set -euo pipefail

# shellcheck disable=SC2034 # qt_window.sh starts it
program=$1
facts=$2
seed0_pictures=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"
# shellcheck source=qt_window.sh
source "$here/qt_window.sh"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
form=""
cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# The controls' centres (button1=(X Y) ...), the picture's box and the menu's access keys.
facts_text=$("$facts") || fail "$facts failed"
eval "$facts_text"

# Succeeds when the picture $1 (PNG or PPM), decoded by Python's imaging library, is opaque
# and has the pixels of the picture on the screen; says where not otherwise.
same_as_screen() {
    capture_picture
    /usr/bin/python3 - "$1" "$work/screen.png" <<'PY'
import sys
from PIL import Image
kept, screen = Image.open(sys.argv[1]), Image.open(sys.argv[2]).convert("RGB")
if kept.size != screen.size or kept.mode not in ("RGB", "RGBA"):
    sys.exit("the picture is %s %s, the screen's %s" % (kept.size, kept.mode, screen.size))
if kept.mode == "RGBA" and kept.getextrema()[3] != (255, 255):
    sys.exit("the picture is not opaque")
pixels, shown = list(kept.convert("RGB").getdata()), list(screen.getdata())
for i, (a, b) in enumerate(zip(pixels, shown)):
    if a != b:
        sys.exit("at (%d, %d) the picture has %s, the screen %s" %
                 (i % kept.size[0], i // kept.size[0], a, b))
PY
}

# The picture a fresh program shows after N clicks on "Motýľ", drawn by the core alone.
core_picture() {
    [ -s "$work/core$1.ppm" ] || "$seed0_pictures" "$1" "$work/core$1.ppm"
    echo "$work/core$1.ppm"
}
# Waits for the screen to show the picture in a file: a window that has just closed may
# not have been painted over yet.
screen_has() { same_as_screen "$1" >/dev/null 2>&1; }
expect_on_screen() { # FILE WHAT
    wait_for 10 screen_has "$1" || fail "$2: $(same_as_screen "$1" 2>&1)"
}
# Succeeds once the screen shows the core's picture after N clicks.
screen_shows() { screen_has "$(core_picture "$1")"; }
expect_screen() { # N WHAT
    expect_on_screen "$(core_picture "$1")" "$2"
}

# Succeeds when the clipboard offers an image, saved to $work/clipboard.png.
clipboard_has_image() {
    timeout 5 xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png &&
        timeout 5 xclip -selection clipboard -t image/png -o >"$work/clipboard.png" 2>/dev/null &&
        [ -s "$work/clipboard.png" ]
}
clipboard_holds_text() {
    [ "$(timeout 5 xclip -selection clipboard -t UTF8_STRING -o 2>/dev/null)" = "$1" ]
}

start() {
    start_window
    expect_screen 0 "the picture does not start white"
    log "the program shows its window"
}

# Two butterflies, one undone by Ctrl+Z and redone by Ctrl+Y, undone again by the menu's
# item: each time the very picture drawn without undo.
check_undo_and_redo() {
    click "${button1[@]}"
    click "${button1[@]}" # the focus stays on the button
    expect_screen 2 "two clicks on Motýľ do not show the core's two butterflies"
    xdotool key ctrl+z
    expect_screen 1 "Ctrl+Z does not show the picture before the last step"
    xdotool key ctrl+y
    expect_screen 2 "Ctrl+Y does not show the picture after it again"
    click $((picture_left + 200)) $((picture_top + 200)) 3
    wait_other_window 10 >/dev/null || fail "a right-click on the picture opened no menu"
    xdotool key "$undo_key"
    expect_screen 1 "the menu's undo does not show the picture before the last step"
    wait_for 10 only_form || fail "the menu stayed open"
    log "Ctrl+Z, Ctrl+Y and the menu's undo show the core's pictures"
}

# In a field, Ctrl+Z undoes the typing, not the picture.
check_ctrl_z_in_a_field_edits_it() {
    click "${edit1[@]}"
    xdotool type --delay 50 "12"
    xdotool key ctrl+z
    xdotool type --delay 50 "3"
    xdotool key ctrl+a ctrl+c
    wait_for 10 clipboard_holds_text 3 ||
        fail "after Ctrl+Z and 3, Edit1 holds $(xclip -selection clipboard -o 2>&1), not 3"
    expect_screen 1 "Ctrl+Z in Edit1 changed the picture"
    xdotool key ctrl+a BackSpace
    log "Ctrl+Z in a field edits the field"
}

# A few butterflies at once; leaves "12" in Edit1 and the focus on a button.
draw_some() {
    click "${edit1[@]}"
    xdotool type --delay 50 "12"
    click "${button3[@]}"
    wait_for 10 eval '! screen_shows 1' || fail "motýľov drew nothing"
}

check_ctrl_c_in_a_field_copies_its_text() {
    click "${edit1[@]}"
    xdotool key ctrl+a ctrl+c
    wait_for 10 clipboard_holds_text 12 || fail "Ctrl+C in Edit1 did not copy its text"
    clipboard_has_image && fail "Ctrl+C in Edit1 copied the picture"
    log "Ctrl+C in a field with its text selected copies the text"
}

check_ctrl_c_copies_the_picture() {
    click "${button2[@]}" # erases: a picture like no other
    click "${button1[@]}"
    xdotool key ctrl+c
    wait_for 10 clipboard_has_image || fail "Ctrl+C put no image on the clipboard"
    expect_on_screen "$work/clipboard.png" "the clipboard's image is not the picture"
    log "Ctrl+C on a button copies the picture"
}

# The picture's menu by the right button, its save item: the save dialog, answered with a
# file name without its extension.
check_menu_saves_the_picture() {
    click $((picture_left + 200)) $((picture_top + 200)) 3
    wait_other_window 10 >/dev/null || fail "a right-click on the picture opened no menu"
    xdotool key "$save_key"
    wait_for 10 only_form || true # the menu closes, then the dialog opens
    local dialog
    dialog=$(wait_other_window 10) || fail "the menu's save item opened no dialog"
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 20 "$work/kresba"
    xdotool key Return
    wait_for 20 test -s "$work/kresba.png" || fail "the dialog saved no $work/kresba.png"
    wait_for 10 only_form || fail "the dialog stayed open"
    expect_on_screen "$work/kresba.png" "the saved file is not the picture"
    log "the picture's menu saves the picture, as PNG"
}

check_ctrl_s_cancelled_saves_nothing() {
    click "${button1[@]}"
    xdotool key ctrl+s
    local dialog
    dialog=$(wait_other_window 10) || fail "Ctrl+S opened no dialog"
    xdotool windowfocus --sync "$dialog"
    xdotool key Escape
    wait_for 10 only_form || fail "Escape left the dialog open"
    [ -z "$(find "$work" -name '*.png' ! -name screen.png ! -name clipboard.png ! -name kresba.png)" ] ||
        fail "a cancelled save wrote a file"
    log "Ctrl+S opens the dialog; cancelled, it saves nothing"
    [ -z "$(find "$work/home" -type f)" ] ||
        fail "the dialog left files in the user's home: $(find "$work/home" -type f)"
    log "the dialog leaves nothing in the user's home"
}

# From the keyboard, outside the fields: Shift+F10 and the Menu key open the picture's menu
# at the picture's top-left corner.
check_keys_open_the_menu() {
    click "${edit1[@]}"
    xdotool key ctrl+a ctrl+c # the clipboard holds text again
    wait_for 10 clipboard_holds_text 12 || fail "Ctrl+C in Edit1 did not copy its text"
    click "${button1[@]}"
    xdotool key shift+F10
    local menu x y
    menu=$(wait_other_window 10) || fail "Shift+F10 opened no menu"
    xdotool key "$copy_key"
    wait_for 10 clipboard_has_image || fail "the menu's copy item copied nothing"
    wait_for 10 only_form || fail "the menu stayed open"
    expect_on_screen "$work/clipboard.png" "the clipboard's image is not the picture"
    xdotool key Menu
    menu=$(wait_other_window 10) || fail "the Menu key opened no menu"
    eval "$(xdotool getwindowgeometry --shell "$form")"
    x=$((X + picture_left)) y=$((Y + picture_top))
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    ((X == x && Y == y)) || fail "the Menu key's menu opened at $X,$Y, not the picture's $x,$y"
    xdotool key Escape
    wait_for 10 only_form || fail "Escape left the menu open"
    log "Shift+F10 and the Menu key open the picture's menu at its corner; its copy item copies"
}

start
check_undo_and_redo
check_ctrl_z_in_a_field_edits_it
draw_some
check_ctrl_c_in_a_field_copies_its_text
check_ctrl_c_copies_the_picture
check_menu_saves_the_picture
check_ctrl_s_cancelled_saves_nothing
check_keys_open_the_menu
echo "keep end to end: all checks passed"
