#!/usr/bin/env bash
# Runs a command as in a desktop session of its own: a fresh X server (Xvfb), Qt's xcb
# platform and a session bus, all ended afterwards. Exits with the command's status.
# Usage: on_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
# shellcheck source=../../testing/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../testing/processes.sh"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Qt's desktop integration talks to the session bus; where there is none, libdbus keeps a
# buffer from its failed attempt to reach one, which LeakSanitizer reports.
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
