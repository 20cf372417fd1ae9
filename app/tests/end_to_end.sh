#!/usr/bin/env bash
# The program end to end on a real X server: real input events in, the screen read back.
#
# Usage: end_to_end.sh [--runner native|wine] [--report-reader READER.exe]
#                      [--accessible-probe PROBE.exe] --facts LAYOUT_FACTS
#                      PROGRAM SEED0_HELPER [SCREENSHOT.png]
#   --runner         how PROGRAM starts: as it is (the default), or a Windows build under Wine
#                    in $WINEPREFIX, which must be set
#   --report-reader  a Windows program printing the message of the shown box titled by its
#                    argument (report_text.cpp); needed by the wine runner, whose message box
#                    offers its text no other way. The Qt box's text is compared by the app's
#                    own tests.
#   --accessible-probe a Windows program printing the accessible name of Form1's focused
#                    control (accessible_probe.cpp); needed by the wine runner, whose keys
#                    must wait until Wine has moved the focus
#   --facts          prints the window's places and texts from the program layer
#                    (testing/tools/layout_facts.cpp)
#   PROGRAM          the butterflies executable
#   SEED0_HELPER     prints where the first butterfly's fills must be (seed0_butterfly.cpp)
#   SCREENSHOT       if given, the window with a few butterflies is saved there
#
# Each check is a function of its own; main at the bottom runs them in order.
# shellcheck disable=SC2154 # (the places and texts come from layout_facts, through eval)
set -euo pipefail

runner=native
report_reader=""
accessible_probe=""
facts=""
while :; do
    case ${1:-} in
    --runner) runner=$2 ;;
    --report-reader) report_reader=$2 ;;
    --accessible-probe) accessible_probe=$2 ;;
    --facts) facts=$2 ;;
    *) break ;;
    esac
    shift 2
done
case $runner in
native) ;;
wine)
    : "${WINEPREFIX:?the wine runner needs WINEPREFIX}"
    if [ -z "$report_reader" ] || [ -z "$accessible_probe" ]; then
        echo "the wine runner needs --report-reader and --accessible-probe" >&2
        exit 2
    fi
    export WINEPREFIX WINEDEBUG=-all
    ;;
*)
    echo "unknown runner: $runner" >&2
    exit 2
    ;;
esac

program=$1
seed0_helper=$2
screenshot=${3:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"

work=$(mktemp -d)
# shellcheck disable=SC2034 # (processes.sh's fail shows it)
program_log=$work/app.log
xvfb_pid=""
app_pid=""
clip_pid=""
form=""

max_border=16
max_caption=64
# A Wine program's first window can take long to come on a loaded machine: the prefix's
# services start with it.
form_timeout=30
[ "$runner" != wine ] || form_timeout=180

cleanup() {
    stop "$clip_pid"
    stop "$app_pid"
    [ "$runner" != wine ] || end_wineserver
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# The window's stored place, its client size, the controls' centres (button1=(X Y) ...) and
# accessible names, from the program layer. The place is the frame's, so the client area lies
# up to a border and a caption further in.
[ -n "$facts" ] || fail "--facts LAYOUT_FACTS is needed"
facts_text=$("$facts") || fail "$facts failed"
eval "$facts_text"

app_running() { [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; }

# The id of a shown window whose whole title is $1, if there is one.
window_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# Waits up to $2 seconds for a shown window titled $1 and prints its id.
wait_window() {
    local id deadline=$((SECONDS + $2))
    while :; do
        id=$(window_named "$1")
        [ -n "$id" ] && echo "$id" && return 0
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

no_window_named() { [ -z "$(window_named "$1")" ]; }

# The accessible name of Form1's focused control (wine runner).
focused_control() {
    timeout 60 wine "$accessible_probe" focus 2>"$work/probe.log" | tr -d '\r'
}
focused_is() { [ "$(focused_control)" = "$1" ]; }

# Clicks into field $1 (edit1 or edit2) and, under Wine, waits until it has the focus: keys
# sent before would reach no field.
focus_field() {
    local name
    case $1 in
    edit1) click "${edit1[@]}" && name=$edit1_name ;;
    edit2) click "${edit2[@]}" && name=$edit2_name ;;
    esac
    [ "$runner" = wine ] || return 0
    wait_for 30 focused_is "$name" ||
        fail "$1 did not take the focus; the focus is on \"$(focused_control)\" $(cat "$work/probe.log")"
}

# Succeeds once Form1 is shown or the program has ended.
form_or_ended() { [ -n "$(window_named Form1)" ] || ! app_running; }

# How the program stands, for a failure's message.
program_state() {
    if app_running; then
        echo "the program is running"
    else
        local status=0
        wait "$app_pid" 2>/dev/null || status=$?
        echo "the program has ended with exit code $status"
    fi
}

# Clicks at (x, y) in the main window.
click() {
    xdotool mousemove --window "$form" "$1" "$2" click 1
}

# Captures the main window as it is on the screen now.
capture() {
    import -silent -window "$form" "png:$work/form.png"
}

# The colour (RRGGBB) at picture pixel (x, y) in the last capture.
picture_pixel() {
    convert "$work/form.png" -alpha off \
        -format "%[hex:p{$((picture_left + $1)),$((picture_top + $2))}]" info:
}

# Prints "<colours in use> <colour of the top-left pixel>" for the picture in the last capture.
picture_summary() {
    convert "$work/form.png" -alpha off -crop "$picture_box" +repage \
        -format '%k %[hex:p{0,0}]' info:
}

# A digest of the picture's pixels in the last capture.
picture_digest() {
    convert "$work/form.png" -alpha off -crop "$picture_box" +repage \
        -format '%#' info:
}

picture_is_white() {
    capture && [ "$(picture_summary)" = "1 FFFFFF" ]
}

# Succeeds when every "x y RRGGBB" line of $1 matches the screen.
picture_matches() {
    local x y colour
    capture || return 1
    while read -r x y colour; do
        [ "$(picture_pixel "$x" "$y")" = "$colour" ] || return 1
    done <"$1"
}

# Offers the bytes of file $1 on the clipboard, as another program would, until the next copy
# takes it over.
offer_clipboard() {
    xclip -quiet -selection clipboard -i <"$1" >/dev/null 2>&1 &
    clip_pid=$!
    wait_for 10 clipboard_holds "$1" || fail "xclip did not take the clipboard"
}

# Succeeds when the clipboard's text is exactly the bytes of file $1.
clipboard_holds() {
    timeout 5 xclip -o -selection clipboard -t UTF8_STRING >"$work/clipboard" 2>/dev/null &&
        cmp -s "$1" "$work/clipboard"
}

start_x_server() {
    start_xvfb "$work" || fail "no X server"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    log "X server on $DISPLAY"
}

start_program() {
    if [ "$runner" = wine ]; then
        # A wineserver started without this display would keep the window off it.
        end_wineserver
        # The prefix's desktop comes up with its first program, and one that asks for the
        # screen before then may be told of a default 1024 x 768 one: a first program that
        # shows nothing brings it up. It finds no Form1 and says so.
        focused_control >/dev/null 2>&1 || true
        timeout 600 wine "$program" >"$work/app.log" 2>&1 &
    else
        "$program" >"$work/app.log" 2>&1 &
    fi
    app_pid=$!
    wait_for "$form_timeout" form_or_ended ||
        fail "no window titled Form1 after $form_timeout s; $(program_state)"
    form=$(window_named Form1)
    [ -n "$form" ] || fail "no window titled Form1: $(program_state)"
    if [ "$runner" = wine ]; then
        # Ready for input once its controls answer, the first button focused.
        wait_for 60 focused_is "Motýľ" ||
            fail "Form1 is shown but does not answer: $(cat "$work/probe.log"); $(program_state)"
    fi
    log "program $app_pid shows window $form"
}

check_window_place() {
    local x y width height
    eval "$(xdotool getwindowgeometry --shell "$form")"
    x=$X y=$Y width=$WIDTH height=$HEIGHT
    ((width == form_width && height == form_height)) ||
        fail "client area is ${width}x${height}, not ${form_width}x${form_height}"
    ((x >= form_left && x <= form_left + max_border && y >= form_top &&
        y <= form_top + max_caption)) ||
        fail "client area at $x,$y is not inside a frame at $form_left,$form_top"
    log "the window is ${width}x${height} at $x,$y"
}

check_starts_white() {
    wait_for 20 picture_is_white || fail "picture not white at start: $(picture_summary)"
    log "the picture starts white"
}

check_first_butterfly_is_seed_zero() {
    "$seed0_helper" >"$work/seed0.txt"
    local x y colour
    while read -r x y colour; do
        ((x >= 0 && x < 518 && y >= 0 && y < 407)) || fail "probe ($x, $y) is off the picture"
    done <"$work/seed0.txt"
    click "${button1[@]}"
    if ! wait_for 20 picture_matches "$work/seed0.txt"; then
        while read -r x y colour; do
            echo "   at ($x, $y) expected $colour, shown $(picture_pixel "$x" "$y")" >&2
        done <"$work/seed0.txt"
        fail "the first butterfly is not the seed-0 one"
    fi
    log "the first butterfly shows the seed-0 fills"
}

# A few butterflies at once, for the picture of the window; leaves Edit1 empty again.
draw_some_at_once() {
    focus_field edit1
    xdotool type --delay 50 "12"
    click "${button3[@]}"
    local before
    before=$(picture_summary)
    wait_for 20 eval '[ "$(capture && picture_summary)" != "$before" ]' ||
        fail "motýľov drew nothing"
    if [ -n "$screenshot" ]; then
        wait_for 10 screen_settled || fail "the window kept changing"
        import -silent -window "$form" -strip "png:$screenshot"
        log "screenshot saved to $screenshot"
    fi
    focus_field edit1
    xdotool key ctrl+a BackSpace
}

# Succeeds when the window shows the same as at the last call (the button's pressed look
# has gone).
screen_settled() {
    local now
    now=$(import -silent -window "$form" png:- | convert png:- -format '%#' info:)
    [ "$now" = "$(cat "$work/settled" 2>/dev/null)" ] && return 0
    echo "$now" >"$work/settled"
    return 1
}

# Typed into Edit1, only the digits stay: "a3-" leaves "3", which draws; any letter or sign
# left in it would open the report instead.
check_edit1_takes_digits_only() {
    focus_field edit1
    xdotool type --delay 50 "a3-"
    local before
    before=$(capture && picture_digest)
    click "${button3[@]}"
    wait_for 20 eval '[ "$(capture && picture_digest)" != "$before" ]' ||
        fail "Edit1 did not keep only the digits of a3-: motýľov drew nothing within 20 s"
    no_window_named butterflies || fail "Edit1 took more than digits"
    log "Edit1 takes digits only"
    focus_field edit1
    xdotool key ctrl+a BackSpace
}

# A paste into Edit2 leaves out its line breaks, a lone CR too: unseen in one line, they
# would still be part of the count. The field's whole text is copied back to be read.
paste_into_edit2_leaves() { # PASTED KEPT: files
    offer_clipboard "$1"
    focus_field edit2
    xdotool key ctrl+a BackSpace ctrl+v ctrl+a ctrl+c
    local status=0
    wait_for 5 clipboard_holds "$2" || status=$?
    stop "$clip_pid"
    clip_pid=""
    return "$status"
}

check_edit2_paste_drops_line_breaks() {
    printf '\r1\r\n2\n' >"$work/pasted"
    printf '12' >"$work/kept"
    # Again if the program had not yet seen the offer when the paste came.
    if ! wait_for 30 paste_into_edit2_leaves "$work/pasted" "$work/kept"; then
        fail "pasting CR 1 CR LF 2 LF into Edit2 left: $(od -An -c "$work/clipboard")"
    fi
    log "a paste into Edit2 loses its line breaks"
    focus_field edit2
    xdotool key ctrl+a BackSpace
}

# Two billion at once must not fall back to painting them one by one (hours): the picture
# changes within a loose bound and the program still answers afterwards.
check_two_billion_at_once() {
    focus_field edit1
    xdotool type --delay 50 "2000000000"
    local before
    before=$(capture && picture_digest)
    click "${button3[@]}"
    wait_for 30 eval '[ "$(capture && picture_digest)" != "$before" ]' ||
        fail "2000000000 butterflies did not appear within 30 s"
    app_running || fail "the program ended while drawing 2000000000 butterflies"
    log "2000000000 butterflies at once appear promptly"
    focus_field edit1
    xdotool key ctrl+a BackSpace
}

# Clicks "motýľov" with an empty Edit1 and prints the id of the report that opens.
open_report() {
    click "${button3[@]}"
    local box
    box=$(wait_window butterflies 20) || fail "no report titled butterflies"
    [ "$(xdotool getwindowname "$box")" = "butterflies" ] || fail "report's title is wrong"
    xdotool windowfocus --sync "$box"
    # Some window systems send keys to the window under the pointer.
    xdotool mousemove --window "$box" 10 10
    echo "$box"
}

# The message in the open report is exactly the one for an empty count.
check_report_text() {
    printf '%s\r\n\r\n%s\r\n%s' '"" is an invalid integer.' \
        'Press OK to ignore and risk data corruption.' 'Press Cancel to kill the program.' \
        >"$work/report.expected"
    timeout 60 wine "$report_reader" butterflies >"$work/report.txt" 2>"$work/reader.log" ||
        fail "the report's message could not be read: $(cat "$work/reader.log")"
    cmp -s "$work/report.expected" "$work/report.txt" ||
        fail "the report says:$(echo && od -An -c "$work/report.txt")"
    log "the report's message is exact"
}

check_enter_carries_on() {
    open_report >/dev/null
    log "an empty count opens the report titled butterflies"
    [ -z "$report_reader" ] || check_report_text
    xdotool key Return
    wait_for 20 no_window_named butterflies || fail "Enter left the report open"
    app_running || fail "Enter ended the program"
    # Still answering: an erase after the report shows.
    click "${button2[@]}"
    wait_for 20 picture_is_white || fail "the program did not answer after the report"
    app_running || fail "Enter ended the program"
    [ -n "$(window_named Form1)" ] || fail "Enter closed the window"
    log "Enter closes the report and the program carries on"
}

# Counts changes of the picture while no report is shown; fails as soon as one opens.
# Succeeds once $1 changes have been seen since the count in $work/changes was reset.
picture_changed_times_without_report() {
    [ -z "$(window_named butterflies)" ] || fail "a report opened again: $(cat "$work/changes") ticks after OK"
    local now
    now=$(capture && picture_digest)
    if [ "$now" != "$(cat "$work/last_digest")" ]; then
        echo "$now" >"$work/last_digest"
        echo $(($(cat "$work/changes") + 1)) >"$work/changes"
    fi
    (($(cat "$work/changes") >= $1))
}

# The picture has not changed for $1 seconds.
picture_still_for() {
    local now
    now=$(capture && picture_digest)
    if [ "$now" != "$(cat "$work/last_digest")" ]; then
        echo "$now" >"$work/last_digest"
        echo "$SECONDS" >"$work/still_since"
    fi
    ((SECONDS - $(cat "$work/still_since") >= $1))
}

# Counts changes of the picture while the report stays open; fails as soon as it closes.
# Succeeds once $1 changes have been seen since the count in $work/changes was reset.
picture_changed_times_behind_report() {
    [ -n "$(window_named butterflies)" ] || fail "the report closed by itself"
    local now
    now=$(capture && picture_digest)
    if [ "$now" != "$(cat "$work/last_digest")" ]; then
        echo "$now" >"$work/last_digest"
        echo $(($(cat "$work/changes") + 1)) >"$work/changes"
    fi
    (($(cat "$work/changes") >= $1))
}

# Answers the open report with Enter (OK). A report the user did not ask for at that moment
# takes no key for its first 0.6 s: with --quiet, that time passes first.
answer_report_ok() {
    local box=$1
    [ "${2:-}" != --quiet ] || sleep 0.7
    xdotool windowfocus --sync "$box"
    xdotool mousemove --window "$box" 10 10
    xdotool key Return
    wait_for 20 no_window_named butterflies || fail "Enter left the report open"
}

# A bad target is reported once, and the run goes on drawing behind the report. While the
# user edits the target in Edit2 no tick reports it; leaving the field with a bad text
# reports that text once; after OK the run goes on, and a good target then stops it.
check_bad_target_can_be_mended() {
    focus_field edit2
    xdotool key ctrl+a
    xdotool type --delay 50 "x"
    click "${button4[@]}"
    local started=$SECONDS box
    box=$(wait_window butterflies 20) || fail "a bad target opened no report"
    capture && picture_digest >"$work/last_digest"
    echo 0 >"$work/changes"
    wait_for 30 picture_changed_times_behind_report 2 ||
        fail "the run drew $(cat "$work/changes") butterflies in 30 s behind its report, not 2"
    answer_report_ok "$box" --quiet
    log "a bad target is reported, the run draws on behind the report, and OK closes it"

    # Half-way to another number the field holds "-": while Edit2 keeps the keyboard, each
    # change of the picture is one more tick that reports nothing.
    focus_field edit2
    xdotool key ctrl+a
    xdotool type --delay 50 -- "-"
    capture && picture_digest >"$work/last_digest"
    echo 0 >"$work/changes"
    wait_for 30 picture_changed_times_without_report 3 ||
        fail "the run drew $(cat "$work/changes") butterflies in 30 s, not 3"
    log "while Edit2 is being edited, three ticks draw and report nothing"

    xdotool key Tab
    box=$(wait_window butterflies 20) || fail "leaving Edit2 with a bad target reported nothing"
    answer_report_ok "$box" --quiet
    capture && picture_digest >"$work/last_digest"
    echo 0 >"$work/changes"
    wait_for 30 picture_changed_times_without_report 3 ||
        fail "the run drew $(cat "$work/changes") butterflies in 30 s, not 3"
    log "leaving the field reports its text once; three more ticks report nothing"

    # P can be no more than the seconds since the start; typed over the selection, the
    # field is never empty, which would be a new bad target.
    local target=$((SECONDS - started + 4))
    focus_field edit2
    xdotool key ctrl+a
    xdotool type --delay 50 "$target"
    capture && picture_digest >"$work/last_digest"
    echo "$SECONDS" >"$work/still_since"
    wait_for $((target + 20)) picture_still_for 3 || fail "the run did not stop at $target"
    no_window_named butterflies || fail "a good target was reported"
    app_running || fail "the program ended"
    log "a good target then stops the run"
}

# Starts a new run whose target is the bad text $1.
start_bad_run() {
    focus_field edit2
    xdotool key ctrl+a
    xdotool type --delay 50 "$1"
    click "${button4[@]}"
}

# Ten digits typed into Edit1 at four keys a second while a run's bad target fails each
# second: the report waits until the typing stops, and every digit lands in the field.
check_typing_keeps_every_digit() {
    start_bad_run "q"
    focus_field edit1
    xdotool key ctrl+a BackSpace
    xdotool type --delay 250 1234567890
    no_window_named butterflies || fail "a tick's report opened while the user was typing"
    local box
    box=$(wait_window butterflies 20) || fail "the waiting report never opened"
    answer_report_ok "$box" --quiet
    printf '1234567890' >"$work/kept"
    focus_field edit1
    xdotool key ctrl+a ctrl+c
    wait_for 5 clipboard_holds "$work/kept" ||
        fail "Edit1 holds \"$(cat "$work/clipboard")\", not every digit typed"
    xdotool key BackSpace
    log "typing during a failing run keeps every digit; the report opens once typing stops"
}

# A tick's report held behind the picture's menu opens as Escape closes the menu: a second
# Escape right after must not answer it, which would end the program unseen.
check_menu_escape_spares_held_report() {
    start_bad_run "oops"
    xdotool mousemove --window "$form" "${image1[@]}" click 3
    sleep 2.5 # the typing pause and a tick that fails behind the menu
    no_window_named butterflies || fail "a report opened over the menu"
    xdotool key Escape
    sleep 0.12
    xdotool key Escape
    local box
    box=$(wait_window butterflies 20) || fail "no report after the menu closed; $(program_state)"
    sleep 1
    app_running || fail "the second Escape answered the report: the program ended"
    [ -n "$(window_named butterflies)" ] || fail "the second Escape closed the report"
    answer_report_ok "$box"
    app_running || fail "OK ended the program"
    log "a report opening as the menu closes ignores the menu's second Escape"
}

check_escape_ends_program() {
    open_report >/dev/null
    xdotool key Escape
    wait_for 20 eval '! app_running' || fail "Escape did not end the program"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    ((status == 0)) || fail "the program ended with exit code $status"
    log "Escape on the report ends the program with exit code 0"
}

main() {
    command -v xclip >/dev/null || fail "xclip is missing"
    start_x_server
    start_program
    check_window_place
    check_starts_white
    check_first_butterfly_is_seed_zero
    draw_some_at_once
    check_edit1_takes_digits_only
    check_edit2_paste_drops_line_breaks
    check_two_billion_at_once
    check_enter_carries_on
    check_bad_target_can_be_mended
    check_typing_keeps_every_digit
    check_menu_escape_spares_held_report
    check_escape_ends_program
    echo "end to end: all checks passed"
}

main
