#!/usr/bin/env bash
# Started with no display, the program must say so in one line and exit with status 1,
# rather than abort with advice to reinstall it.
set -u
program=$1

for display in "" ":9999"; do
  err=$(mktemp)
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" timeout 20 "$program" 2>"$err" >/dev/null
  status=$?
  lines=$(wc -l <"$err")
  message=$(cat "$err")
  rm -f "$err"
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [[ "$message" != *"needs a graphical display"* ]]; then
    echo "DISPLAY='$display': exit $status, stderr ($lines lines): $message"
    exit 1
  fi
done
echo "no display: one clear line and exit status 1"
