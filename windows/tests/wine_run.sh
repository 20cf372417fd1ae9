#!/usr/bin/env bash
# Runs a Windows program under Wine in $WINEPREFIX, without a display and within a time
# limit, then ends the prefix's wineserver; exits with the program's exit code.
#
# Usage: wine_run.sh PROGRAM.exe [ARG...]
#        wine_run.sh --init      makes the prefix unless it is there, crash dialog off
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must be set}"
export WINEPREFIX WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
limit=${WINE_RUN_TIME_LIMIT:-600}

# shellcheck source=../../testing/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../testing/processes.sh"

if [ "${1:-}" = "--init" ]; then
    if [ ! -f "$WINEPREFIX/.made" ]; then
        mkdir -p "$WINEPREFIX"
        timeout 180 wineboot -i
        # A crash must fail a test, not wait for someone to close a dialog.
        timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
            /t REG_DWORD /d 0 /f >/dev/null
        touch "$WINEPREFIX/.made"
    fi
    end_wineserver
    exit 0
fi

status=0
timeout "$limit" wine "$@" || status=$?
end_wineserver
exit "$status"
