#!/usr/bin/env bash
# The running program as a screen reader meets it: a real X server, a session bus with the
# accessibility bus on it, and the tree read and pressed over AT-SPI by at_spi_reader.py.
# Usage: at_spi_test.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"

# Inside the session bus: the accessibility bus, the program, then the reader.
if [ "${1:-}" = --in-session ]; then
    program=$2
    work=$3
    bus_pid=""
    app_pid=""
    trap 'stop "$app_pid"; stop "$bus_pid"' EXIT
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    bus_pid=$!
    # Asked without starting it: the session bus would start a launcher of its own.
    bus_ready() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q 'boolean true'
    }
    wait_for 20 bus_ready || {
        echo "FAIL: no accessibility bus: $(cat "$work/bus.log")" >&2
        exit 1
    }
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    status=0
    timeout 120 /usr/bin/python3 "$here/at_spi_reader.py" "$(basename "$program")" || status=$?
    if ((status != 0)) && [ -s "$work/app.log" ]; then
        sed 's/^/   program: /' "$work/app.log" >&2
    fi
    exit "$status"
fi

work=$(mktemp -d)
xvfb_pid=""
trap 'stop "$xvfb_pid"; rm -rf "$work"' EXIT
start_xvfb "$work" || { echo "FAIL: no X server" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$program" "$work"
