#!/usr/bin/env bash
# Started with no display, the program must say so in one line and exit with status 1,
# rather than abort with advice to reinstall it.
# Usage: no_display_test.sh PROGRAM LAYOUT_FACTS
# shellcheck disable=SC2154 # (the places and texts come from layout_facts, through eval)
set -uo pipefail
program=$1
facts=$2
# shellcheck source=../../testing/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../testing/processes.sh"

# The line, after the program's name, from the program layer.
facts_text=$("$facts") || fail "$facts failed"
eval "$facts_text"
expected="$(basename "$program"): $no_display"

err=$(mktemp)
trap 'rm -f "$err"' EXIT
for display in "" ":9999"; do
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" timeout 20 "$program" \
        2>"$err" >/dev/null || status=$?
    [ "$status" -eq 1 ] && [ "$(cat "$err")" = "$expected" ] ||
        fail "DISPLAY='$display': exit $status, stderr ($(wc -l <"$err") lines): $(cat "$err")"
done
log "no display: one clear line and exit status 1"
