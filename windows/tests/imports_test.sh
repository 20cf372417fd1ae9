#!/usr/bin/env bash
# Fails unless every DLL the program imports is one of Windows' own: the C++ runtime and
# threads must be linked in, not looked for beside the exe.
# Usage: imports_test.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2

# Windows' own libraries the program may use.
allowed=(kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll msvcrt.dll shell32.dll ole32.dll
  advapi32.dll uxtheme.dll shcore.dll oleacc.dll oleaut32.dll imm32.dll windowscodecs.dll)

file_format=$("$objdump" -f "$program" | sed -n 's/.*file format //p')
[ "$file_format" = pei-x86-64 ] || { echo "FAIL: $program is $file_format, not 64-bit" >&2; exit 1; }

mapfile -t imports < <("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
[ ${#imports[@]} -gt 0 ] || { echo "FAIL: no imports found in $program" >&2; exit 1; }
status=0
for dll in "${imports[@]}"; do
    if [[ " ${allowed[*]} " == *" $dll "* ]]; then
        echo "imports $dll"
    else
        echo "FAIL: imports $dll, which Windows does not have" >&2
        status=1
    fi
done
exit "$status"
