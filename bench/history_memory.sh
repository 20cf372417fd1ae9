#!/usr/bin/env bash
# What the undo history costs the Qt program as a user fills it: the program's resident size
# once its window is up, after 3000 "Motýľ" clicks, and after 50 "motýľov" 2147483647 clicks
# more, all real clicks on an X server of its own. The history's own bound is
# program::kHistoryBudget; this shows what the whole process pays beside it.
# Usage: bench/history_memory.sh LAYOUT_FACTS BUTTERFLIES [SINGLES [BATCHES]]
# shellcheck disable=SC2154 # (the places come from layout_facts, through eval)
set -euo pipefail
facts=$1
# shellcheck disable=SC2034 # (start_window starts it)
program=$2
singles=${3:-3000}
batches=${4:-50}
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../testing/processes.sh
source "$here/../testing/processes.sh"
# shellcheck source=../app/tests/qt_window.sh
source "$here/../app/tests/qt_window.sh"

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || skip "no $tool (scripts/setup test installs it)"
done
facts_text=$("$facts") || fail "$facts failed"
eval "$facts_text"

work=$(mktemp -d)
app_pid=""
xvfb_pid=""
cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# The program's processor time in clock ticks, and a field of /proc/PID/status in KiB.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
status_kib() { awk -v field="$1:" '$1 == field { print $2 }' "/proc/$app_pid/status"; }
# Succeeds once the program has used no processor time for a second: every click sent has
# been handled.
idle() {
    local before
    before=$(cpu_ticks)
    sleep 1
    [ "$(cpu_ticks)" = "$before" ]
}
settle() { wait_for 600 idle || fail "the program was still busy after 10 minutes"; }
mib() { awk -v kib="$1" 'BEGIN { printf "%.1f", kib / 1024 }'; }

start_window
settle
start_rss=$(status_kib VmRSS)

xdotool mousemove --window "$form" "${button1[@]}" click --repeat "$singles" --delay 5 1
settle
singles_rss=$(status_kib VmRSS)

click "${edit1[@]}"
xdotool key --delay 20 ctrl+a BackSpace
xdotool type --delay 20 2147483647
for _ in $(seq "$batches"); do
    click "${button3[@]}"
    sleep 0.05
done
settle
batches_rss=$(status_kib VmRSS)
peak=$(status_kib VmHWM)
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"

echo "resident at start:                      $(mib "$start_rss") MiB"
echo "after $singles \"Motýľ\" clicks:            $(mib "$singles_rss") MiB (+$(mib $((singles_rss - start_rss))) MiB)"
echo "after $batches \"motýľov\" 2147483647 clicks: $(mib "$batches_rss") MiB (+$(mib $((batches_rss - start_rss))) MiB)"
echo "peak:                                   $(mib "$peak") MiB (+$(mib $((peak - start_rss))) MiB)"
echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg)"
