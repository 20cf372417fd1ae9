#!/usr/bin/env bash
# Saving and copying the picture under Wine. What the program writes is decoded here by another
# decoder (Pillow) and compared pixel for pixel with the picture's own pixels; a name as long
# as the file system takes saves; failed saves must say why, in the program's words for the
# common reasons, and leave no file behind, and an existing file whole.
#
# The read-only folder (for root) and the full disk need a user namespace; where none may be
# made (a build chroot), those cases are skipped with the reason, the rest still runs, and the
# test ends as skipped (77).
#
# Usage: keep_test.sh KEEP_PROBE.exe    (keep_probe.cpp; WINEPREFIX must be set)
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must be set}"
probe_exe=$1
here=$(dirname "${BASH_SOURCE[0]}")
# Wine takes the file names from the arguments through the locale.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

# shellcheck source=../../testing/processes.sh
source "$here/../../testing/processes.sh"

# The cases that could not run here, with why.
skipped=()

# The Windows name of a path here.
win() { echo "Z:${1//\//\\}"; }

# probe [RUNNER...] -- SEED COUNT MODE ARG...: the probe under Wine, its output in $work/said.
probe() {
    local runner=()
    while [ "$1" != -- ]; do
        runner+=("$1")
        shift
    done
    shift
    "${runner[@]}" bash "$here/wine_run.sh" "$probe_exe" "$@" >"$work/said"
}

# The same picture as the probe's SEED 7 COUNT 5, from the core's own pixels.
reference() {
    probe -- 7 5 reference "$(win "$work/reference.ppm")" || fail "no reference picture"
}

same_picture() { # FILE FORMAT
    /usr/bin/python3 "$here/same_picture.py" "$work/reference.ppm" "$1" "$2"
}

check_save_writes_the_picture() {
    mkdir "$work/saved"
    local file="$work/saved/motýle.png"
    probe -- 7 5 save "$(win "$file")" || fail "the save failed: $(cat "$work/said")"
    same_picture "$file" PNG
    log "the saved PNG is the picture, pixel for pixel"
    # Over another picture: replaced whole.
    probe -- 3 9 save "$(win "$work/saved/other.png")" || fail "the second save failed"
    cp "$work/saved/other.png" "$work/saved/over.png"
    probe -- 7 5 save "$(win "$work/saved/over.png")" || fail "saving over a file failed"
    same_picture "$work/saved/over.png" PNG
    [ "$(ls -A "$work/saved")" = "$(printf '%s\n' motýle.png other.png over.png)" ] ||
        fail "the saves left: $(ls -A "$work/saved")"
    log "a save over an existing file replaces it and leaves nothing beside it"
}

# A name of 255 characters, the most a file system takes: the temporary file beside it must
# not need a longer one.
check_long_name_saves() {
    mkdir "$work/long"
    local name
    name=$(printf 'a%.0s' $(seq 251)).png
    probe -- 7 5 save "$(win "$work/long/$name")" || fail "a 255-character name failed: $(cat "$work/said")"
    same_picture "$work/long/$name" PNG
    [ "$(ls -A "$work/long")" = "$name" ] || fail "the save left: $(ls -A "$work/long")"
    log "a name of 255 characters saves, and nothing is left beside it"
}

# The message of a failed save: the sentence, a blank line, then the reason $1.
said_save_failed() {
    local first second reason
    {
        IFS= read -r first
        IFS= read -r second
        IFS= read -r reason || true
    } <"$work/said"
    [ "$first" = "Obrázok sa nepodarilo uložiť." ] && [ -z "$second" ] && [ "$reason" = "$1" ]
}

# Why no user namespace may be made here; nothing when one may.
no_user_namespace() {
    unshare --user --map-root-user true 2>&1 >/dev/null | head -n 1 || true
}

# Each failing save: where, what is there before, and how the probe runs.
check_failed_saves() {
    local namespace_refused
    namespace_refused=$(no_user_namespace)
    if [ -n "$namespace_refused" ] && [ "$(id -u)" = 0 ]; then
        # Root writes into any folder: the probe must run as an ordinary user.
        skipped+=("a read-only folder (as root it needs a user namespace: $namespace_refused)")
    else
        local ordinary_user=()
        [ "$(id -u)" != 0 ] || ordinary_user=(unshare --user --map-user=1000 --map-group=1000)
        mkdir "$work/read-only"
        chmod a-w "$work/read-only"
        probe "${ordinary_user[@]}" -- 7 5 save "$(win "$work/read-only/motýle.png")" &&
            fail "a save into a read-only folder succeeded"
        said_save_failed "Na toto miesto nemáte povolenie zapisovať." ||
            fail "a read-only folder gave the message: $(cat "$work/said")"
        [ -z "$(ls -A "$work/read-only")" ] || fail "the read-only folder got: $(ls -A "$work/read-only")"
        log "a read-only folder: the message with its reason, and no file"
    fi

    mkdir "$work/invalid"
    probe -- 7 5 save "$(win "$work/invalid")\\a<b.png" && fail "a save under an invalid name succeeded"
    said_save_failed "Takýto názov súboru nie je povolený." ||
        fail "an invalid name gave the message: $(cat "$work/said")"
    [ -z "$(ls -A "$work/invalid")" ] || fail "an invalid name left: $(ls -A "$work/invalid")"
    log "an invalid name: the message with its reason, and no file"

    mkdir "$work/held"
    cp "$work/saved/other.png" "$work/held/motýle.png"
    probe -- 7 5 save-while-open "$(win "$work/held/motýle.png")" &&
        fail "a save over a file held open succeeded"
    said_save_failed "Súbor práve používa iný program." ||
        fail "a file held open gave the message: $(cat "$work/said")"
    cmp -s "$work/saved/other.png" "$work/held/motýle.png" || fail "the held file changed"
    [ "$(ls -A "$work/held")" = motýle.png ] || fail "the failed save left: $(ls -A "$work/held")"
    log "a file another program holds open survives a failed save whole"

    if [ -n "$namespace_refused" ]; then
        skipped+=("a full disk (it needs a user namespace: $namespace_refused)")
        return 0
    fi
    # A full disk: a small filesystem of its own, filled up beside an existing picture, seen
    # only by this namespace's processes.
    mkdir "$work/full"
    export -f probe fail win said_save_failed check_full_disk
    export work here probe_exe
    unshare --user --map-root-user --mount \
        bash -c 'mount -t tmpfs -o size=64k tmpfs "$work/full" && check_full_disk' ||
        fail "the full disk case failed"
    log "a full disk: the message, the existing file whole and nothing beside it"
}

check_full_disk() {
    cp "$work/saved/other.png" "$work/full/motýle.png"
    cat /dev/zero >"$work/full/filler" 2>/dev/null || true
    probe -- 7 5 save "$(win "$work/full/motýle.png")" && fail "a save onto a full disk succeeded"
    said_save_failed "Na disku už nie je miesto." ||
        fail "a full disk gave the message: $(cat "$work/said")"
    cmp -s "$work/saved/other.png" "$work/full/motýle.png" || fail "the existing file changed"
    [ "$(ls -A "$work/full")" = "$(printf '%s\n' filler motýle.png)" ] ||
        fail "the failed save left: $(ls -A "$work/full")"
}

check_copy_gives_the_picture() {
    probe -- 7 5 copy "$(win "$work/clipboard.bmp")" "$(win "$work/clipboard.png")" ||
        fail "the copy or its reading back failed: $(cat "$work/said")"
    same_picture "$work/clipboard.bmp" BMP
    same_picture "$work/clipboard.png" PNG
    log "another program reads the picture back from the clipboard as CF_DIB and as PNG"
}

reference
check_save_writes_the_picture
check_long_name_saves
check_failed_saves
check_copy_gives_the_picture
if [ ${#skipped[@]} -gt 0 ]; then
    printf -- '-- not run here: %s\n' "${skipped[@]}"
    skip "every other check passed; $(printf '%s; ' "${skipped[@]}")"
fi
echo "keep: all checks passed"
