#!/usr/bin/env bash
# More contrast as a desktop asks for it: under a KDE session whose colour scheme is black
# on white, the captions take their darker colours and a black frame shows the white
# picture's edge on the white window; in an ordinary session, the design's colours and no
# frame. The picture stays white either way. (Qt 6.4 learns of contrast only through the
# palette a platform theme gives it; its own KDE theme reads the scheme from kdeglobals.)
# Usage: contrast_end_to_end.sh PROGRAM LAYOUT_FACTS
# shellcheck disable=SC2154 # (the places and texts come from layout_facts, through eval)
set -euo pipefail

program=$1
facts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"

work=$(mktemp -d)
program_log=$work/app.log
xvfb_pid=""
app_pid=""
cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# Controls' boxes in the window (width x height + left + top), from the program layer.
facts_text=$("$facts") || fail "$facts failed"
eval "$facts_text"
# The frame's top row and left column, a pixel outside the picture.
IFS='x+' read -r picture_width picture_height _ _ <<<"$picture_box"
frame_top=$((picture_width + 2))x1+$((picture_left - 1))+$((picture_top - 1))
frame_left=1x$((picture_height + 2))+$((picture_left - 1))+$((picture_top - 1))

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

# The colours (RRGGBB) drawn in box $1 of the window $2, one a line.
colours_in() {
    import -silent -window "$2" png:- | convert png:- -alpha off -crop "$1" +repage \
        -format %c histogram:info: | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

# Succeeds when the captions show colour $1 (first row) and $2 (second row), and not the
# other pair $3 and $4, on window $5.
captions_in() {
    local first second buttons
    first=$(colours_in "$label1_box" "$5") second=$(colours_in "$label3_box" "$5")
    buttons=$(colours_in "$button1_box" "$5")
    grep -qx "$1" <<<"$first" && grep -qx "$1" <<<"$buttons" && grep -qx "$2" <<<"$second" &&
        ! grep -qx "$3" <<<"$first" && ! grep -qx "$4" <<<"$second"
}

# Runs the program with the environment given, checks its captions and the picture's edge
# (FRAME: the one colour a pixel outside it, or "window" for the window's own), ends it.
check_session() { # NAME FIRST SECOND NOT_FIRST NOT_SECOND FRAME ENVIRONMENT...
    local name=$1 first=$2 second=$3 not_first=$4 not_second=$5 frame=$6 form edge
    shift 6
    env "$@" "$program" >"$program_log" 2>&1 &
    app_pid=$!
    wait_for 30 eval '[ -n "$(window_named Form1)" ]' || fail "$name: no window titled Form1"
    form=$(window_named Form1)
    wait_for 20 captions_in "$first" "$second" "$not_first" "$not_second" "$form" ||
        fail "$name: captions in $(colours_in "$label1_box" "$form" | head -n 3 | tr '\n' ' ')" \
            "and $(colours_in "$label3_box" "$form" | head -n 3 | tr '\n' ' ')"
    [ "$(colours_in "$picture_box" "$form")" = FFFFFF ] || fail "$name: the picture is not white"
    [ "$frame" != window ] || frame=$(colours_in 1x1+2+2 "$form")
    edge=$( (colours_in "$frame_top" "$form" && colours_in "$frame_left" "$form") | sort -u)
    [ "$edge" = "$frame" ] || fail "$name: the picture's edge is $(tr '\n' ' ' <<<"$edge"), not $frame"
    stop "$app_pid"
    app_pid=""
    log "$name: captions in #$first and #$second, the picture white, its edge #$frame"
}

start_xvfb "$work" || fail "no X server"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME

mkdir -p "$work/plain" "$work/kde"
cat >"$work/kde/kdeglobals" <<'INI'
[Colors:Window]
BackgroundNormal=255,255,255
ForegroundNormal=0,0,0

[Colors:Button]
BackgroundNormal=255,255,255
ForegroundNormal=0,0,0

[Colors:View]
BackgroundNormal=255,255,255
ForegroundNormal=0,0,0
INI

check_session "an ordinary session" FF00FF 00FFFF 8B008B 006B6B window \
    HOME="$work/plain" XDG_CONFIG_HOME="$work/plain" XDG_CURRENT_DESKTOP=X-Generic
check_session "a KDE session in high contrast" 8B008B 006B6B FF00FF 00FFFF 000000 \
    HOME="$work/kde" XDG_CONFIG_HOME="$work/kde" XDG_CURRENT_DESKTOP=KDE \
    KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
log "contrast end to end: all checks passed"
