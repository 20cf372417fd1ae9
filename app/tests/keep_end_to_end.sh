#!/usr/bin/env bash
# Keeping the picture end to end on a real X server: the shortcuts and the picture's menu
# given with real input events, the clipboard read by another program and the saved file
# decoded by another decoder, both compared with the picture on the screen.
# Usage: keep_end_to_end.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
form=""
picture_left=15
picture_top=17
button1=(768 33)
button3=(768 176)
edit1=(663 179)
save_title="Uložiť obrázok"

log() { echo "-- $*"; }
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/app.log" ] && sed 's/^/   program: /' "$work/app.log" >&2
    exit 1
}
cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Waits up to $2 seconds for a shown window titled $1 and prints its id.
wait_window() {
    local id deadline=$((SECONDS + $2))
    until id=$(window_named "$1") && [ -n "$id" ]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    echo "$id"
}
no_window_named() { [ -z "$(window_named "$1")" ]; }
click() { xdotool mousemove --window "$form" "$1" "$2" click "${3:-1}"; }

# The picture as the screen shows it, as a PNG.
capture_picture() {
    import -silent -window "$form" png:- |
        convert png:- -alpha off -crop "518x407+$picture_left+$picture_top" +repage \
            "png:$work/screen.png"
}

# Succeeds when the PNG $1, decoded by Python's imaging library, is 518 x 407 RGB with the
# pixels of the picture on the screen.
same_as_screen() {
    capture_picture
    /usr/bin/python3 - "$1" "$work/screen.png" <<'PY'
import sys
from PIL import Image
kept, screen = Image.open(sys.argv[1]), Image.open(sys.argv[2]).convert("RGB")
if kept.size != (518, 407) or kept.mode not in ("RGB", "RGBA"):
    sys.exit("the kept picture is %s %s" % (kept.size, kept.mode))
if kept.mode == "RGBA" and kept.getextrema()[3] != (255, 255):
    sys.exit("the kept picture is not opaque")
if list(kept.convert("RGB").getdata()) != list(screen.getdata()):
    sys.exit("the kept picture differs from the screen")
PY
}

# Succeeds when the clipboard offers an image, saved to $work/clipboard.png.
clipboard_has_image() {
    timeout 5 xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png &&
        timeout 5 xclip -selection clipboard -t image/png -o >"$work/clipboard.png" 2>/dev/null &&
        [ -s "$work/clipboard.png" ]
}

# The program shows a window besides Form1: the picture's menu.
menu_shown() { (($(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l) > 1)); }

clipboard_holds_text() {
    [ "$(timeout 5 xclip -selection clipboard -t UTF8_STRING -o 2>/dev/null)" = "$1" ]
}

start() {
    start_xvfb "$work" || fail "no X server"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    # The file dialog keeps its own settings in the user's home: keep them in ours.
    mkdir -p "$work/home/Pictures"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for 30 eval '[ -n "$(window_named Form1)" ]' || fail "no window titled Form1"
    form=$(window_named Form1)
    xdotool windowfocus --sync "$form"
    click "${edit1[@]}"
    xdotool type --delay 50 "12"
    click "${button3[@]}"
    click "${button1[@]}" # draws one more and leaves the focus on a button
    log "the program shows a few butterflies"
}

check_ctrl_c_in_a_field_copies_its_text() {
    click "${edit1[@]}"
    xdotool key ctrl+a ctrl+c
    wait_for 10 clipboard_holds_text 12 || fail "Ctrl+C in Edit1 did not copy its text"
    clipboard_has_image && fail "Ctrl+C in Edit1 copied the picture"
    log "Ctrl+C in a field copies its text"
}

check_ctrl_c_copies_the_picture() {
    click "${button1[@]}"
    xdotool key ctrl+c
    wait_for 10 clipboard_has_image || fail "Ctrl+C put no image on the clipboard"
    same_as_screen "$work/clipboard.png" || fail "the clipboard's image is not the picture"
    log "Ctrl+C on a button copies the picture"
}

# The picture's menu by the right button, its first item: the save dialog, answered with
# a file name without its extension.
check_menu_saves_the_picture() {
    click $((picture_left + 200)) $((picture_top + 200)) 3
    wait_for 10 menu_shown || fail "a right-click on the picture opened no menu"
    xdotool key Down Return # the menu has the keyboard: its first item
    local dialog
    dialog=$(wait_window "$save_title" 10) ||
        fail "the menu's first item opened no dialog titled $save_title"
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 20 "$work/kresba"
    xdotool key Return
    wait_for 20 test -s "$work/kresba.png" || fail "the dialog saved no $work/kresba.png"
    wait_for 10 no_window_named "$save_title" || fail "the dialog stayed open"
    same_as_screen "$work/kresba.png" || fail "the saved file is not the picture"
    log "the picture's menu saves the picture, as PNG"
}

check_ctrl_s_cancelled_saves_nothing() {
    click "${button1[@]}"
    xdotool key ctrl+s
    local dialog
    dialog=$(wait_window "$save_title" 10) ||
        fail "Ctrl+S opened no dialog titled $save_title"
    xdotool windowfocus --sync "$dialog"
    xdotool key Escape
    wait_for 10 no_window_named "$save_title" || fail "Escape left the dialog open"
    [ -z "$(find "$work" -name '*.png' ! -name screen.png ! -name clipboard.png ! -name kresba.png)" ] ||
        fail "a cancelled save wrote a file"
    log "Ctrl+S opens the dialog; cancelled, it saves nothing"
    [ -z "$(find "$work/home" -type f)" ] ||
        fail "the dialog left files in the user's home: $(find "$work/home" -type f)"
    log "the dialog leaves nothing in the user's home"
}

# From the keyboard: Shift+F10 and the Menu key open the picture's menu from a button.
check_keys_open_the_menu() {
    click "${edit1[@]}"
    xdotool key ctrl+a ctrl+c # the clipboard holds text again
    wait_for 10 clipboard_holds_text 12 || fail "Ctrl+C in Edit1 did not copy its text"
    click "${button1[@]}"
    xdotool key shift+F10
    wait_for 10 menu_shown || fail "Shift+F10 opened no menu"
    xdotool key Down Down Return # the second item
    wait_for 10 clipboard_has_image || fail "the menu's second item copied nothing"
    same_as_screen "$work/clipboard.png" || fail "the clipboard's image is not the picture"
    wait_for 10 eval '! menu_shown' || fail "the menu stayed open"
    xdotool key Menu
    wait_for 10 menu_shown || fail "the Menu key opened no menu"
    xdotool key Escape
    wait_for 10 eval '! menu_shown' || fail "Escape left the menu open"
    log "Shift+F10 and the Menu key open the picture's menu; its second item copies"
}

start
check_ctrl_c_in_a_field_copies_its_text
check_ctrl_c_copies_the_picture
check_menu_saves_the_picture
check_ctrl_s_cancelled_saves_nothing
check_keys_open_the_menu
echo "keep end to end: all checks passed"
