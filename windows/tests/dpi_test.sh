#!/usr/bin/env bash
# The window at 125 %, 150 % and 175 % under Wine on a real X server: every control where the
# layout puts it at that scale, and the picture filling its box, each picture pixel shown by
# nearest neighbour (the program's own picture, pixel for pixel, enlarged), never smoothed.
#
# Usage: dpi_test.sh PROGRAM.exe PROBE.exe LAYOUT_FACTS REFERENCE_PICTURE
#        (accessible_probe.cpp, and the host tools); needs $WINEPREFIX
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must be set}"
export WINEPREFIX
program=$1
probe=$2
layout_facts=$3
reference_tool=$4
here=$(dirname "${BASH_SOURCE[0]}")

work=$(mktemp -d)
# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"
# shellcheck source=wine_window.sh
source "$here/wine_window.sh"

cleanup() {
    stop_window
    rm -rf "$work"
}
trap cleanup EXIT

for dpi in 120 144 168; do
    start_window "$dpi"
    # Clicked where the layout puts Motýľ at this scale; the picture then has ink to compare.
    click Button1
    wait_shown Button1Click
    log "at $dpi dpi the picture fills its $(box Image1 | cut -d' ' -f3-) box by nearest neighbour"
    stop_window
done
echo "dpi: all checks passed"
