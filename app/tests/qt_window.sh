# shellcheck shell=bash disable=SC2154 # the variables below are the sourcing test's
# The Qt program on an X server of the test's own, as the picture's commands' tests drive
# it: real input events in, the screen read back. Source it after testing/processes.sh and
# after eval-ing layout_facts; it defines functions only. Set first:
#   work      a folder of the test's own (the X server's and the program's logs go there)
#   program   the butterflies executable
#
#   start_window         starts the X server and the program with a home of the test's own
#                        (its file dialog keeps settings there) in a C locale (the dialogs
#                        speak Slovak whatever it is), waits for Form1 and focuses it; sets
#                        form, app_pid, xvfb_pid and program_log for fail
#   click X Y [BUTTON]   clicks Form1 at (X, Y) with mouse button BUTTON (1 unless given)
#   window_named TITLE   the id of a shown window titled TITLE, if there is one
#   other_windows        the program's shown windows besides Form1, one id a line
#   wait_other_window S  waits up to S seconds for one (a menu or a dialog) and prints its id
#   only_form            succeeds when Form1 is the program's only shown window
#   capture_picture      the picture as the screen shows it, as $work/screen.png

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
click() { xdotool mousemove --window "$form" "$1" "$2" click "${3:-1}"; }

other_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$form" || true
}
wait_other_window() {
    local id deadline=$((SECONDS + $1))
    until id=$(other_windows | head -n 1) && [ -n "$id" ]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    echo "$id"
}
only_form() { [ -z "$(other_windows)" ]; }

capture_picture() {
    import -silent -window "$form" png:- |
        convert png:- -alpha off -crop "$picture_box" +repage "png:$work/screen.png"
}

start_window() {
    start_xvfb "$work" || fail "no X server"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    mkdir -p "$work/home/Pictures"
    program_log=$work/app.log
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" LANG=C LC_ALL=C \
        "$program" >"$program_log" 2>&1 &
    app_pid=$!
    wait_for 30 eval '[ -n "$(window_named Form1)" ]' || fail "no window titled Form1"
    form=$(window_named Form1)
    xdotool windowfocus --sync "$form"
}
