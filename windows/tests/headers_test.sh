#!/usr/bin/env bash
# The exe's headers and manifest read back: it claims Windows 6.0 (Vista) as the oldest it
# starts on, the first with the shell and kernel functions it imports; it is marked ready for
# terminal servers and keeps its address-space protections; its manifest names every Windows
# from Vista on as one it supports, with the version resource's version.
# Usage: headers_test.sh OBJDUMP WINDRES PROGRAM.exe
set -euo pipefail
objdump=$1
windres=$2
program=$3

# shellcheck source=../../testing/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../testing/processes.sh"
# shellcheck source=pe_resources.sh
source "$(dirname "${BASH_SOURCE[0]}")/pe_resources.sh"

# Lines of objdump -p, blanks squeezed.
header_lines=(
    "MajorSubsystemVersion 6"
    "MinorSubsystemVersion 0"
    "MajorOSystemVersion 6"
    "MinorOSystemVersion 0"
    "Subsystem 00000002 (Windows GUI)"
    " TERMINAL_SERVICE_AWARE"
    " NX_COMPAT"
    " DYNAMIC_BASE"
    " HIGH_ENTROPY_VA"
)
# The manifest's supportedOS ids.
supported_os=(
    "Vista {e2011457-1546-43c5-a5fe-008deee3d3f0}"
    "7 {35138b9a-5d96-4fbd-8e2d-a2440225f93a}"
    "8 {4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"
    "8.1 {1f676c76-80e1-4239-95bb-83d0f6d0da78}"
    "10/11 {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
)

# The optional header, up to its data directory.
headers=$("$objdump" -p "$program" | awk '/^The Data Directory/ { done = 1 } !done' | tr -s ' \t' ' ')
grep -q '^Magic ' <<<"$headers" || fail "no PE header read from $program"
for line in "${header_lines[@]}"; do
    grep -qxF "$line" <<<"$headers" || fail "$program's header lacks '$line':$(echo && echo "$headers")"
done
log "header: subsystem and OS version 6.0, terminal-server aware, NX, ASLR"

script=$(resources "$windres" "$program") || fail "no resources read from $program"
text=$(manifest <<<"$script")
[ -n "$text" ] || fail "$program has no manifest"
for entry in "${supported_os[@]}"; do
    grep -qF "<supportedOS Id=\"${entry#* }\"/>" <<<"$text" ||
        fail "the manifest does not name Windows ${entry%% *} as supported"
done
version=$(file_version <<<"$script")
[ -n "$version" ] || fail "$program has no version resource"
grep -qF "name=\"butterflies\" version=\"$version\"" <<<"$text" ||
    fail "the manifest's version is not the version resource's $version"
log "manifest: supports Windows Vista to 11, version $version"
echo "headers: all checks passed"
