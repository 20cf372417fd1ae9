#!/usr/bin/env bash
# Assembles the static site: page, program, caption font (subset, WOFF2) with its licence,
# icons, manifest and the service worker that precaches all of it; then prints the site's
# gzipped size.
# Usage: make_site.sh SITE PAGE_SRC MAKE_PAGE MAKE_ICONS MODULE_JS MODULE_WASM FONT FONT_LICENCE
set -euo pipefail

site=$1 page=$2 make_page=$3 make_icons=$4 module_js=$5 module_wasm=$6 font=$7 font_licence=$8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rm -rf "$site"
mkdir -p "$site"

# The font keeps its file's name, as a WOFF2 file.
font_file=$(basename "$font" .ttf).woff2
"$make_page" "$page/index.html.in" "$site/index.html" "$work/glyphs.txt" "$font_file" \
  "$page/style.css" "$site/style.css"
# What says which file failed to load is part of the page itself: it must work when every
# other file fails. It takes the types each kind of file must come with from file_types.json.
# So are the clicks kept while the program loads: they count from the first moment.
python3 - "$site/index.html" "$page" <<'PY'
import json, sys
page, sources = sys.argv[1:]
text = open(page, encoding="utf-8").read()
read = lambda name: open(f"{sources}/{name}", encoding="utf-8").read().strip()
file_types = json.dumps(json.loads(read("file_types.json")), separators=(",", ":"))
watch = read("watch.js")
if watch.count("@FILE_TYPES@") != 1:
    sys.exit("the load watch must hold @FILE_TYPES@ once")
for key, script in (("@LOAD_WATCH@", watch.replace("@FILE_TYPES@", file_types)),
                    ("@LOADING_CLICKS@", read("loading_clicks.js"))):
    if text.count(key) != 1 or "</script" in script:
        sys.exit(f"{key} cannot be written into the page")
    text = text.replace(key, script)
with open(page, "w", encoding="utf-8") as out:
    out.write(text)
PY
# The browser's frame takes the colour the manifest gives an installed app.
theme=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["theme_color"])' \
  "$page/manifest.webmanifest")
sed -i "s|@THEME_COLOR@|$theme|" "$site/index.html"
# Every other file as it is; make_page wrote style.css, and the page holds two scripts itself.
for f in "$page"/*.js "$page"/*.css; do
  case "${f##*/}" in watch.js | loading_clicks.js | style.css) ;; *) cp "$f" "$site/" ;; esac
done
cp "$page/manifest.webmanifest" "$site/"
cp "$module_js" "$site/butterflies.js"
cp "$module_wasm" "$site/butterflies.wasm"

# Only the letters the captions use.
pyftsubset "$font" --text-file="$work/glyphs.txt" --flavor=woff2 \
  --output-file="$site/$font_file"
cp "$font_licence" "$site/${font_file%.woff2}.LICENSE.txt"

"$make_icons" "$work/icons" butterflies 192 512
cp "$work/icons/192x192/apps/butterflies.png" "$site/icon-192.png"
cp "$work/icons/512x512/apps/butterflies.png" "$site/icon-512.png"
"$make_icons" --maskable "$work/maskable" butterflies 512
cp "$work/maskable/512x512/apps/butterflies.png" "$site/icon-maskable-512.png"

"$(dirname "$0")/stamp_site.sh" "$site" "$page/sw.js.in"

total=0
for f in "$site"/*; do
  total=$((total + $(gzip -9 -c "$f" | wc -c)))
done
echo "site: $(find "$site" -type f | wc -l) files, $(du -cb "$site"/* | tail -n 1 | cut -f1) bytes," \
  "$total bytes gzipped ($((total / 1024)) KiB) in $site"
