#!/usr/bin/env bash
# Installs the build into a scratch prefix and packs it as a .deb, then checks that both hold
# the program, a valid desktop entry that starts it, valid AppStream metadata, every icon, the
# manual page and the Debian documentation; that every place showing the version shows the
# project's; and that lintian reports neither an error nor a warning on the package.
# Usage: install_test.sh BUILD_DIR EXECUTABLE APP_ID VERSION
set -euo pipefail
build=$1 exe=$2 id=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

sizes=(16 32 48 64 128 256)
doc="share/doc/$exe"
man="share/man/man6/$exe.6.gz"
expected=("bin/$exe" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "$man" "$doc/copyright" "$doc/changelog.gz")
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
  # The manual page renders without a complaint and says there are no options.
  local page
  page=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$root/$man" 2>"$work/man.err") || fail "man failed"
  [ ! -s "$work/man.err" ] || fail "man page warnings: $(cat "$work/man.err")"
  grep -q "takes no options" <<<"$page" || fail "the man page does not say the program takes no options"
  check_versions "$root"
}

check_versions() { # ROOT: the metadata, the manual page and the changelog all name $version
  local root=$1 shown
  shown=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/share/metainfo/$id.metainfo.xml")
  [ "$shown" = "$version" ] || fail "AppStream release is '$shown', not $version"
  shown=$(zcat "$root/$man" | sed -n 's/^\.TH .*"'"$exe"' \([^"]*\)".*/\1/p')
  [ "$shown" = "$version" ] || fail "man page names version '$shown', not $version"
  zcat "$root/$doc/changelog.gz" >"$work/changelog"
  shown=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
  [ "$shown" = "$version" ] || fail "changelog's newest entry is '$shown', not $version"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root/usr"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libc6 \
    "$(sed -n 's/^BUTTERFLIES_FONT_PACKAGE:[A-Z]*=//p' "$build/CMakeCache.txt")" \
    "$(sed -n 's/^BUTTERFLIES_QT_TRANSLATIONS_PACKAGE:[A-Z]*=//p' "$build/CMakeCache.txt")"; do
  [[ ", $depends," == *", $d"[\ ,]* ]] || fail "package does not depend on $d: $depends"
done
# Nothing but the program's files: no build leftovers, no headers or static libraries.
unexpected=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' |
  grep -Ev "^\./usr/(bin/$exe|share/applications/$id\.desktop|share/metainfo/$id\.metainfo\.xml|share/icons/hicolor/[0-9]+x[0-9]+/apps/$id\.png|share/man/man6/$exe\.6\.gz|share/doc/$exe/(copyright|changelog\.gz))$" || true)
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"
# Any error or warning fails; overrides, if ever needed, go in the package with a reason.
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 ||
  fail "lintian: $(grep -v 'running with root privileges' "$work/lintian.txt")"
echo "install and package OK: $(basename "$deb")"
