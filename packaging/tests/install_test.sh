#!/usr/bin/env bash
# Installs the build into a scratch prefix and packs it as a .deb, then checks that both hold
# the program, a valid desktop entry that starts it, valid AppStream metadata and every icon.
# Usage: install_test.sh BUILD_DIR EXECUTABLE APP_ID
set -euo pipefail
build=$1 exe=$2 id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

sizes=(16 32 48 64 128 256)
expected=("bin/$exe" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml")
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done

check_tree() { # ROOT: the expected files are there, the entry and metadata validate
  local root=$1
  for f in "${expected[@]}"; do [ -s "$root/$f" ] || fail "$root/$f missing"; done
  for s in "${sizes[@]}"; do
    [ "$(identify -format '%wx%h' "$root/share/icons/hicolor/${s}x${s}/apps/$id.png")" = "${s}x${s}" ] ||
      fail "icon ${s}x${s} has the wrong size"
  done
  desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry invalid"
  appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "AppStream metadata invalid"
  # The entry's command must be the installed executable.
  local cmd
  cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/share/applications/$id.desktop")
  [ "$(PATH="$root/bin" command -v "$cmd")" = "$root/bin/$exe" ] || fail "Exec=$cmd is not $root/bin/$exe"
  [ -x "$root/bin/$exe" ] || fail "$root/bin/$exe is not executable"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root/usr"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libc6 "$(sed -n 's/^BUTTERFLIES_FONT_PACKAGE:[A-Z]*=//p' "$build/CMakeCache.txt")"; do
  [[ ", $depends," == *", $d"[\ ,]* ]] || fail "package does not depend on $d: $depends"
done
# Nothing but the program's files: no build leftovers, no headers or static libraries.
unexpected=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' |
  grep -Ev "^\./usr/(bin/$exe|share/applications/$id\.desktop|share/metainfo/$id\.metainfo\.xml|share/icons/hicolor/[0-9]+x[0-9]+/apps/$id\.png)$" || true)
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"
echo "install and package OK: $(basename "$deb")"
