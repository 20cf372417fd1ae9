#!/usr/bin/env bash
# Stamps an assembled site with its version: the page's update banner learns it, and sw.js
# lists every file with its SHA-256, so the service worker takes a version whole or not at
# all. Run it again after changing any file.
# Usage: stamp_site.sh SITE SW_TEMPLATE
set -euo pipefail

site=$1 template=$2
rm -f "$site/sw.js"
# The version is named after the content, with the version itself left out.
sed -i -E 's|( data-version=")[^"]*"|\1"|' "$site/index.html"
files=()
while IFS= read -r f; do files+=("$f"); done < <(cd "$site" && find . -type f -printf '%P\n' | LC_ALL=C sort)
version=$(cd "$site" && for f in "${files[@]}"; do printf '%s\0' "$f"; cat "$f"; done | sha256sum | cut -c1-16)
sed -i -E "s|( data-version=\")\"|\\1$version\"|" "$site/index.html"
grep -q " data-version=\"$version\"" "$site/index.html" || { echo "index.html has no data-version" >&2; exit 1; }

hash() { sha256sum "$site/$1" | cut -c1-64; }
list="[\"./\", \"$(hash index.html)\"]"
for f in "${files[@]}"; do list+=", [\"$f\", \"$(hash "$f")\"]"; done
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" "$template" >"$site/sw.js"
