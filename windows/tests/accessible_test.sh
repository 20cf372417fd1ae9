#!/usr/bin/env bash
# The Win32 window as a screen reader and a keyboard user meet it, under Wine on a real X
# server: what MSAA tells of each control and in which order, where Tab goes, when focus
# rectangles show, the picture's frame on a window as white as the picture, the picture's
# description after commands, and a gradual run with a bad target that the user can still
# mend after the report.
#
# Usage: accessible_test.sh PROGRAM.exe PROBE.exe LAYOUT_FACTS
#        (accessible_probe.cpp, and the host tool); needs $WINEPREFIX
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must be set}"
export WINEPREFIX
program=$1
probe=$2
layout_facts=$3
here=$(dirname "${BASH_SOURCE[0]}")

work=$(mktemp -d)
listener_pid=""
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"
# shellcheck source=wine_window.sh
source "$here/wine_window.sh"

# The prefix's button face colour before the test, which it gets back.
face=""

cleanup() {
    stop "$listener_pid"
    stop_window
    if [ -n "$face" ]; then
        timeout 60 wine reg add 'HKCU\Control Panel\Colors' /v ButtonFace /t REG_SZ /d "$face" /f \
            >/dev/null 2>&1 || true
        end_wineserver
    fi
    rm -rf "$work"
}
trap cleanup EXIT

report_shown() { [ -n "$(window_named butterflies)" ]; }

# The picture's description, and the count it starts with.
picture_description() { probe_says tree | head -n 1 | cut -f 3; }
painted() { local d; d=$(picture_description) && echo "${d%% *}"; }
described_as() { [ "$(picture_description)" = "$1" ]; }
wait_description() {
    wait_for 20 described_as "$1" ||
        fail "the picture is described as \"$(picture_description)\", not \"$1\""
}

# The number of colours along the row a focus rectangle on Button1 would cross: 4 pixels
# inside its top edge, clear of its frame.
focus_row_colours() {
    local b
    read -ra b <<<"$(box Button1)"
    import -silent -window "$form" "png:$work/form.png" &&
        convert "$work/form.png" -alpha off -crop "$((b[2] - 8))x1+$((b[0] + 6))+$((b[1] + 4))" \
            +repage -format '%k' info:
}

start() {
    end_wineserver
    # Focus rectangles on demand, as Windows has it by default (Wine's prefix always shows them).
    timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v UserPreferencesMask /t REG_BINARY \
        /d 9e1e078012000000 /f >/dev/null 2>&1 || fail "the keyboard cue setting was not written"
    # A window as white as the picture, whose edge then needs a frame.
    face=$(timeout 60 wine reg query 'HKCU\Control Panel\Colors' /v ButtonFace 2>/dev/null |
        tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    [ -n "$face" ] || fail "the prefix has no button face colour"
    timeout 60 wine reg add 'HKCU\Control Panel\Colors' /v ButtonFace /t REG_SZ \
        /d "255 255 255" /f >/dev/null 2>&1 || fail "the button face colour was not written"
    start_window
}

# On a white window the picture has a one-pixel frame just outside its box, in the system's
# text colour (black here).
check_frame_on_a_white_window() {
    local b line
    read -ra b <<<"$(box Image1)"
    import -silent -window "$form" "png:$work/form.png" || fail "Form1 could not be captured"
    for line in "$((b[2] + 2))x1+$((b[0] - 1))+$((b[1] - 1))" \
        "$((b[2] + 2))x1+$((b[0] - 1))+$((b[1] + b[3]))" \
        "1x$((b[3] + 2))+$((b[0] - 1))+$((b[1] - 1))" \
        "1x$((b[3] + 2))+$((b[0] + b[2]))+$((b[1] - 1))"; do
        [ "$(convert "$work/form.png" -alpha off -crop "$line" +repage -format '%k %[hex:p{0,0}]' info:)" = \
            "1 000000" ] || fail "the picture's frame is not black along $line"
    done
    log "on a white window the picture has a black one-pixel frame"
}

check_tree() {
    # The Slovak quotation marks are part of the texts.
    # shellcheck disable=SC1111
    {
        printf '%s\t%s\t%s\n' \
            graphic "Obrázok" "0 motýľov" \
            "push button" "Motýľ" "Nakreslí jedného motýľa" \
            "push button" "Zmazať" "Vybieli celý obrázok" \
            "static text" "Koľko chceš motýľov?" "Otázka k riadku, ktorý nakreslí motýle naraz" \
            "static text" "Chcem" "Začiatok vety „Chcem … motýľov“ naraz" \
            "editable text" "Koľko motýľov" "Počet motýľov, ktoré sa nakreslia naraz; len číslice" \
            "push button" "motýľov" "Nakreslí naraz toľko motýľov, koľko je v poli vľavo" \
            "static text" "Koľko chceš motýľov postupne?" \
            "Otázka k riadku, ktorý kreslí motýle postupne" \
            "push button" "motýľov postupne" \
            "Kreslí jedného motýľa za sekundu, kým ich nebude toľko, koľko je v poli vľavo" \
            "static text" "Chcem" "Začiatok vety „Chcem … motýľov postupne“" \
            "editable text" "Koľko motýľov postupne" \
            "Počet motýľov, pri ktorom sa postupné kreslenie zastaví"
    } >"$work/tree.expected"
    probe_says tree >"$work/tree" || fail "the tree could not be read: $(cat "$work/probe.log")"
    diff "$work/tree.expected" "$work/tree" >&2 ||
        fail "screen readers are told otherwise (- expected, + told)"
    log "every control has its Slovak name, description and role, in reading order"
}

# No dotted rectangle until a key is pressed; then Tab walks the tab stops in their order,
# each showing its focus, and Shift+Tab comes back.
check_keyboard() {
    wait_for 20 eval '[ "$(focus_row_colours)" = 1 ]' ||
        fail "Motýľ shows a focus rectangle before any key"
    click Image1 # puts the window system's focus on Form1; changes nothing
    local name
    for name in "Zmazať" "Koľko motýľov" "motýľov" "motýľov postupne" "Koľko motýľov postupne" \
        "Motýľ"; do
        xdotool key Tab
        wait_focus "$name"
    done
    wait_for 20 eval '[ "$(focus_row_colours)" = 2 ]' ||
        fail "Motýľ reached by Tab shows no focus rectangle"
    log "Tab follows the tab order; the focus rectangle shows once keys are used"
}

check_picture_description() {
    # A reader listening is told when the description changes, not only when it asks.
    timeout 120 wine "$probe" description-change 60 >"$work/change" 2>"$work/change.log" &
    listener_pid=$!
    wait_for 60 grep -q ready "$work/change" ||
        fail "the listener did not start: $(cat "$work/change.log")"
    click Button1
    wait_description "1 motýľ"
    local status=0
    wait "$listener_pid" || status=$?
    listener_pid=""
    [ "$status" = 0 ] && [ "$(tr -d '\r' <"$work/change" | sed -n 2p)" = "Obrázok" ] ||
        fail "no description change of Obrázok was told: $(cat "$work/change" "$work/change.log")"
    click Edit1
    wait_focus "Koľko motýľov"
    xdotool type --delay 50 "3"
    xdotool key Return
    wait_description "4 motýle"
    click Button2
    wait_description "0 motýľov"
    log "the picture's description follows Motýľ (told as it changes), Enter in Edit1 and Zmazať"
}

# A bad target reports once; the run goes on quietly until the user mends it, then stops.
check_bad_target_can_be_mended() {
    click Edit2
    wait_focus "Koľko motýľov postupne"
    xdotool type --delay 50 "x"
    click Button4
    wait_for 20 report_shown || fail "a bad target brought no report"
    local box
    box=$(window_named butterflies)
    xdotool windowfocus --sync "$box"
    wait_focus OK # a tick's report takes no key until its quiet start gives OK the focus
    xdotool key Return
    wait_for 20 eval '! report_shown' || fail "OK left the report open"
    local start deadline=$((SECONDS + 20))
    start=$(painted)
    until (($(painted) >= start + 3)); do
        ! report_shown || fail "a tick reported the same bad target again"
        ((SECONDS < deadline)) || fail "the run did not go on after OK"
        sleep 0.2
    done
    ! report_shown || fail "a tick reported the same bad target again"
    log "three ticks after OK, no new report"

    click Edit2
    wait_focus "Koľko motýľov postupne"
    local target=$(($(painted) + 5))
    # Replaced at once: a field emptied on the way would be a new bad text.
    xdotool key ctrl+a
    xdotool type --delay 50 "$target"
    wait_for 20 eval '(($(painted) >= target))' || fail "the run never reached $target"
    ! report_shown || fail "the mended target was reported"
    # Stopped: no butterfly in the next three ticks' time.
    if wait_for 3 eval '(($(painted) > target))'; then
        fail "the run went past its target $target to $(painted)"
    fi
    log "the mended target $target stops the run"
}

start
check_tree
check_frame_on_a_white_window
check_keyboard
check_picture_description
check_bad_target_can_be_mended
echo "accessible: all checks passed"
