#!/usr/bin/env bash
# Fails when the program as shipped carries debug sections.
# Usage: sections_test.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2

sections=$("$objdump" -h "$program")
grep -q ' \.text ' <<<"$sections" || { echo "FAIL: no section table read from $program" >&2; exit 1; }
if debug=$(grep -o ' \.debug_[a-z_]*' <<<"$sections"); then
    echo "FAIL: $program carries debug sections:" $debug >&2
    exit 1
fi
echo "no debug sections in $program"
