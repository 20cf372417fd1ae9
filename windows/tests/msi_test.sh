#!/usr/bin/env bash
# The MSI as school IT uses it, under Wine in $WINEPREFIX: a silent install puts the program
# in Program Files, its files dated as the sources (SOURCE_DATE_FILE), with a Start-menu
# shortcut and an Add/Remove Programs entry; the installed program starts and shows Form1; a
# silent uninstall leaves none of it behind.
# Usage: msi_test.sh PACKAGE.msi SOURCE_DATE_FILE
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must be set}"
# Wine's menu builder would copy the shortcut into the host's own menus and home. The
# installer reads the cabinet's dates as local time; in UTC they are the ones written.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d TZ=UTC
msi=$(realpath "$1")
source_date=$(cat "$2")

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
program_dir="$WINEPREFIX/drive_c/Program Files/butterflies"
# The machine's Start menu; Wine 8 puts a per-machine package's shortcuts in the user's.
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/butterflies.lnk"
    "$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/butterflies.lnk")

# shellcheck source=../../testing/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../testing/processes.sh"

cleanup() {
    stop "$app_pid"
    end_wineserver
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

has_shortcut() {
    local s
    for s in "${shortcuts[@]}"; do [ -f "$s" ] && return 0; done
    return 1
}

form_shown() { [ -n "$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null)" ]; }

# Succeeds when Add/Remove Programs lists butterflies.
listed() {
    timeout 60 wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s \
        2>/dev/null | tr -d '\r' | grep -q 'DisplayName.*butterflies$'
}

# Prints the values of butterflies' Add/Remove Programs entry, one "NAME TYPE DATA" a line.
entry_values() {
    timeout 60 wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s \
        2>/dev/null | tr -d '\r' |
        awk '/^HKEY_/ { if (found) exit; block = "" ; next }
             { block = block $0 "\n" }
             /DisplayName.*butterflies$/ { found = 1 }
             END { if (found) printf "%s", block }'
}

msiexec() { timeout 180 wine msiexec "$@" </dev/null; }

# The program's window needs the display from the wineserver's start.
end_wineserver
start_xvfb "$work" || fail "no X server"

msiexec /x "$msi" /qn || true # a run that failed half-way may have left it installed

msiexec /i "$msi" /qn || fail "silent install failed"
[ -f "$program_dir/butterflies.exe" ] || fail "no butterflies.exe in Program Files"
[ -f "$program_dir/LICENSE.txt" ] || fail "no LICENSE.txt beside the program"
[ -f "$program_dir/LiberationSans-LICENSE.txt" ] || fail "no font licence beside the program"
# A cabinet keeps a time to two seconds.
dated=$(date -u -d "@$((source_date - source_date % 2))" '+%F %T')
for file in "$program_dir"/*; do
    [ "$(date -u -r "$file" '+%F %T')" = "$dated" ] ||
        fail "$(basename "$file") is installed dated $(date -u -r "$file" '+%F %T'), not $dated"
done
has_shortcut || fail "no Start-menu shortcut"
listed || fail "not listed in Add/Remove Programs"
entry_values >"$work/entry"
grep -Eq '^\s*InstallLocation\s+REG_SZ\s+C:\\Program Files\\butterflies\\?$' "$work/entry" ||
    fail "the Add/Remove entry has no InstallLocation of Program Files\\butterflies:$(echo && cat "$work/entry")"
log "installed silently into Program Files, dated $dated UTC, with a shortcut and an uninstall entry:"
sed "s/^/   /" "$work/entry"

timeout 120 wine 'C:\Program Files\butterflies\butterflies.exe' >"$work/app.log" 2>&1 &
app_pid=$!
wait_for 30 form_shown || fail "the installed program shows no Form1"
log "the installed program shows Form1"
stop "$app_pid"
app_pid=""

msiexec /x "$msi" /qn || fail "silent uninstall failed"
[ ! -e "$program_dir" ] || fail "the uninstall left $(ls "$program_dir")"
! has_shortcut || fail "the uninstall left the shortcut"
! listed || fail "the uninstall left the Add/Remove Programs entry"
! timeout 60 wine reg query 'HKLM\Software\butterflies' >/dev/null 2>&1 ||
    fail "the uninstall left the registry key"
log "uninstalled silently, nothing left behind"
echo "msi: all checks passed"
