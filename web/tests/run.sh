#!/usr/bin/env bash
# Runs the browser tests against a built site, in one engine: chromium (the default),
# firefox or webkit, from BROWSER_ENGINE.
# Usage: [BROWSER_ENGINE=ENGINE] run.sh SITE_DIR REFERENCE_PICTURE LAYOUT_FACTS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export SITE_DIR=$1 REFERENCE_PICTURE=$2 LAYOUT_FACTS=$3
export BROWSER_ENGINE=${BROWSER_ENGINE:-chromium}

[ -f "$SITE_DIR/index.html" ] || { echo "no site in $SITE_DIR: run scripts/web --build-only" >&2; exit 1; }
"$here/install.sh"
cd "$here"
# Named explicitly: a bare `node --test` would also run every other .mjs here.
files=(page.test.mjs touch.test.mjs a11y.test.mjs keep.test.mjs print.test.mjs screens.test.mjs
  update.test.mjs tasks.test.mjs loading.test.mjs)
if [ "$BROWSER_ENGINE" = webkit ]; then
  # Classic WebDriver can neither run a script before the page's nor intercept its requests,
  # open a second tab or emulate media, which the other files' cases are built on; what it
  # can drive, the page itself, runs here.
  for f in "${files[@]}"; do
    case $f in page.test.mjs | touch.test.mjs) ;; *) echo "SKIPPED in webkit: $f (classic WebDriver: no fake clock, request routing, second tab or media emulation)" ;; esac
  done
  files=(page.test.mjs touch.test.mjs)
fi
exec node --test "${files[@]}"
