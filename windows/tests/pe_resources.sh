# shellcheck shell=bash
# Reading a Windows program's resources back, for the package tests: windres writes them out
# as a resource script, from which these take the version resource and the manifest. Source
# it; it defines functions only.

# resources WINDRES FILE: FILE's resources as a resource script; fails when FILE is no
# Windows program.
resources() { "$1" --input-format=coff --output-format=rc -i "$2" 2>/dev/null; }

# file_version: the version resource's file version as a.b.c.d, from a script on stdin;
# nothing when there is none.
file_version() {
    sed -n 's/^ *FILEVERSION \([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\) *$/\1.\2.\3.\4/p'
}

# version_language: the language of the version resource's texts, in decimal, from a script
# on stdin; nothing when there is none.
version_language() {
    local language
    language=$(sed -n 's/^ *VALUE "Translation", *\([0-9a-fA-Fx]*\),.*/\1/p' | head -n 1)
    [ -z "$language" ] || printf '%d\n' "$language"
}

# manifest: the manifest's text, from a script on stdin.
manifest() {
    awk '/^[^ ]+ 24 / { inside = 1; next }
         inside && /^END/ { exit }
         inside && /^ *"/ { sub(/^ *"/, ""); sub(/"$/, ""); gsub(/""/, "\""); sub(/\\n$/, "")
                            print }'
}
