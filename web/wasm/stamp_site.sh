#!/usr/bin/env bash
# Stamps an assembled site with its version: the page's update banner learns it, the page
# names the hash of each file it loads with `integrity`, so a damaged one is refused, and
# version.json lists every file with its SHA-256 and kind, so the service worker takes a
# version whole or not at all; sw.js is written with that list and the types each kind of file
# must come with (file_types.json beside SW_TEMPLATE). Run it again after changing any file.
# Usage: stamp_site.sh SITE SW_TEMPLATE
set -euo pipefail

site=$1 template=$2
rm -f "$site/sw.js" "$site/version.json"
python3 - "$site" "$template" "$(dirname "$template")/file_types.json" <<'PY'
import base64, hashlib, json, os, re, sys

site, template, types = sys.argv[1:]
index = os.path.join(site, "index.html")

def digest(path):
    with open(os.path.join(site, path), "rb") as f:
        return hashlib.sha256(f.read()).digest()

page = open(index, encoding="utf-8").read()
# Each file the page names with an integrity attribute, by its hash.
page = re.sub(r'((?:src|href)="([^"]+)" integrity=")[^"]*"',
              lambda m: m[1] + "sha256-" + base64.b64encode(digest(m[2])).decode() + '"', page)
# The version is named after the content, with the version itself left out.
page, stamped = re.subn(r'( data-version=")[^"]*"', r'\1"', page)
if stamped != 1:
    sys.exit("index.html has no data-version")
open(index, "w", encoding="utf-8").write(page)

files = sorted((os.path.relpath(os.path.join(d, f), site)
                for d, _, names in os.walk(site) for f in names), key=lambda p: p.encode())
whole = hashlib.sha256()
for f in files:
    whole.update(f.encode() + b"\0")
    whole.update(open(os.path.join(site, f), "rb").read())
version = whole.hexdigest()[:16]
page = page.replace(' data-version=""', f' data-version="{version}"')
open(index, "w", encoding="utf-8").write(page)

kinds = {".js": "script", ".css": "style", ".html": "page"}
def entry(name, path):
    return [name, digest(path).hex(), kinds.get(os.path.splitext(path)[1], "")]
manifest = json.dumps({"version": version,
                       "files": [entry("./", "index.html")] + [entry(f, f) for f in files]},
                      ensure_ascii=False, separators=(",", ":"))
open(os.path.join(site, "version.json"), "w", encoding="utf-8").write(manifest + "\n")

worker = open(template, encoding="utf-8").read()
file_types = json.dumps(json.load(open(types, encoding="utf-8")), separators=(",", ":"))
listed = json.dumps(json.loads(manifest)["files"], ensure_ascii=False, separators=(", ", ": "))
for key, value in (("@VERSION@", version), ("@FILES@", listed), ("@FILE_TYPES@", file_types)):
    if worker.count(key) != 1:
        sys.exit(f"{template} must hold {key} once")
    worker = worker.replace(key, value)
open(os.path.join(site, "sw.js"), "w", encoding="utf-8").write(worker)
PY
