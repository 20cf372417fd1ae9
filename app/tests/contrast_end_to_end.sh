#!/usr/bin/env bash
# More contrast as a desktop asks for it: under a KDE session whose colour scheme is black
# on white, the captions take their darker colours; in an ordinary session, the design's.
# The picture stays white either way. (Qt 6.4 learns of contrast only through the palette a
# platform theme gives it; its own KDE theme reads the scheme from kdeglobals.)
# Usage: contrast_end_to_end.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Controls' boxes in the window (width x height + left + top).
label1=174x21+560+128
label3=252x21+560+232
button1=128x33+704+17
picture=518x407+15+17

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
    first=$(colours_in "$label1" "$5") second=$(colours_in "$label3" "$5")
    buttons=$(colours_in "$button1" "$5")
    grep -qx "$1" <<<"$first" && grep -qx "$1" <<<"$buttons" && grep -qx "$2" <<<"$second" &&
        ! grep -qx "$3" <<<"$first" && ! grep -qx "$4" <<<"$second"
}

# Runs the program with the environment given, checks its captions, ends it.
check_session() { # NAME FIRST SECOND NOT_FIRST NOT_SECOND ENVIRONMENT...
    local name=$1 first=$2 second=$3 not_first=$4 not_second=$5 form
    shift 5
    env "$@" "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for 30 eval '[ -n "$(window_named Form1)" ]' ||
        fail "$name: no window titled Form1; the program said: $(cat "$work/app.log")"
    form=$(window_named Form1)
    wait_for 20 captions_in "$first" "$second" "$not_first" "$not_second" "$form" ||
        fail "$name: captions in $(colours_in "$label1" "$form" | head -n 3 | tr '\n' ' ')" \
            "and $(colours_in "$label3" "$form" | head -n 3 | tr '\n' ' ')"
    [ "$(colours_in "$picture" "$form")" = FFFFFF ] || fail "$name: the picture is not white"
    stop "$app_pid"
    app_pid=""
    echo "-- $name: captions in #$first and #$second, the picture white"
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

check_session "an ordinary session" FF00FF 00FFFF 8B008B 006B6B \
    HOME="$work/plain" XDG_CONFIG_HOME="$work/plain" XDG_CURRENT_DESKTOP=X-Generic
check_session "a KDE session in high contrast" 8B008B 006B6B FF00FF 00FFFF \
    HOME="$work/kde" XDG_CONFIG_HOME="$work/kde" XDG_CURRENT_DESKTOP=KDE \
    KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
echo "contrast end to end: all checks passed"
