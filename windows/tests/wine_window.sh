# shellcheck shell=bash disable=SC2154 # the variables below are the sourcing test's
# The Windows program under Wine on an X server of the test's own, as the window tests drive
# it: real input events in, the screen read back. Source it after testing/processes.sh; it
# defines functions only. Set first:
#   work             a folder of the test's own (the X server's and the program's logs go there)
#   program          butterflies.exe
#   probe            accessible_probe.exe (reads the focus and Form1's state from outside)
#   layout_facts     the host tool printing the window's places from the layout table
#   reference_tool   the host tool writing the picture the program's rules give (optional)
# and export WINEPREFIX.
#
#   start_window [DPI]   starts the X server and the program at DPI (96 unless given), waits
#                        until Form1 answers with its first button focused; sets form,
#                        app_pid, xvfb_pid, and program_log for fail
#   stop_window          ends the program, the prefix's wineserver and the X server
#   control NAME         "X Y": the centre of control NAME in Form1's client area
#   box NAME             "LEFT TOP WIDTH HEIGHT" of control NAME
#   click NAME [BUTTON]  clicks control NAME (with mouse button BUTTON, 1 unless given)
#   window_named TITLE   the id of a shown window titled TITLE, if there is one
#   dialog_shown         the id of a shown window titled neither Form1 nor nothing (a dialog,
#                        whatever its language); fails when there is none
#   probe_says ARGS...   what accessible_probe says
#   wait_focus NAME      waits until the control whose accessible name is NAME has the focus
#   shown_is STEP...     succeeds when the picture shown is the one the program's rules give
#                        after STEP... (Button1Click, Button2Click, Undo, Redo) from a fresh
#                        start
#   wait_shown STEP...   waits for that, and fails the test when it does not come

export WINEDEBUG=-all

start_window() {
    local dpi=${1:-96}
    window_dpi=$dpi
    local facts
    facts=$("$layout_facts" "$dpi") || fail "the controls' places are unknown"
    eval "$facts"
    start_xvfb "$work" || fail "no X server"
    # A wineserver started without this display would keep the window off it.
    end_wineserver
    if [ "$dpi" != 96 ]; then
        timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "$dpi" /f >/dev/null 2>&1 || fail "the DPI setting was not written"
        end_wineserver
    fi
    # The prefix's desktop comes up with its first program, and one that asks for the screen
    # before then may be told of a default 1024 x 768 one: a first program that shows nothing
    # brings it up.
    probe_says focus >/dev/null 2>&1 || true
    program_log=$work/app.log
    timeout 900 wine "$program" >"$program_log" 2>&1 &
    app_pid=$!
    wait_for 180 eval 'form_found || ! kill -0 "$app_pid" 2>/dev/null' ||
        fail "no window titled Form1 after 180 s"
    wait_for 10 form_found || fail "the program ended without showing Form1"
    wait_for 60 focused_is "Motýľ" ||
        fail "Form1 is shown but does not answer: $(cat "$work/probe.log")"
    log "program $app_pid shows Form1 at $dpi dpi"
}

stop_window() {
    stop "${app_pid:-}"
    app_pid=""
    end_wineserver
    # The prefix is shared with the other tests: its DPI goes back to the default.
    if [ "${window_dpi:-96}" != 96 ]; then
        timeout 60 wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 ||
            true
        end_wineserver
        window_dpi=96
    fi
    stop "${xvfb_pid:-}"
    xvfb_pid=""
}

control() {
    local centre="${1,,}[*]"
    echo "${!centre}"
}
box() {
    local box="${1,,}_box" w h l t
    IFS='x+' read -r w h l t <<<"${!box}"
    echo "$l $t $w $h"
}

click() {
    local at
    read -ra at <<<"$(control "$1")"
    [ ${#at[@]} = 2 ] || fail "no control named $1"
    xdotool mousemove --window "$form" "${at[0]}" "${at[1]}" click "${2:-1}"
}

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }

dialog_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" != Form1 ] && echo "$id" && return 0
    done
    return 1
}
form_found() {
    form=$(window_named Form1)
    [ -n "$form" ]
}

probe_says() { timeout 60 wine "$probe" "$@" 2>"$work/probe.log" | tr -d '\r'; }

focused_is() { [ "$(probe_says focus)" = "$1" ]; }

wait_focus() {
    wait_for 30 focused_is "$1" ||
        fail "the focus is on \"$(probe_says focus)\", not on \"$1\""
}

# The picture's box as the screen shows it now, as a PNG.
capture_picture() {
    local b
    read -ra b <<<"$(box Image1)"
    import -silent -window "$form" png:- |
        convert png:- -alpha off -crop "${b[2]}x${b[3]}+${b[0]}+${b[1]}" +repage "png:$1"
}

shown_is() {
    "$reference_tool" --ppm "$work/reference.ppm" "$@" || fail "no reference picture for: $*"
    capture_picture "$work/shown.png" &&
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/shown_picture.py" \
            "$work/reference.ppm" "$work/shown.png" >"$work/shown.log" 2>&1
}

wait_shown() {
    wait_for 20 shown_is "$@" ||
        fail "the picture shown is not the one after $*: $(cat "$work/shown.log")"
}
