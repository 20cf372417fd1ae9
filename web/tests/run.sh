#!/usr/bin/env bash
# Runs the browser tests against a built site.
# Usage: run.sh SITE_DIR REFERENCE_PICTURE LAYOUT_FACTS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export SITE_DIR=$1 REFERENCE_PICTURE=$2 LAYOUT_FACTS=$3

[ -f "$SITE_DIR/index.html" ] || { echo "no site in $SITE_DIR: run scripts/web --build-only" >&2; exit 1; }
"$here/install.sh"
cd "$here"
# Named explicitly: a bare `node --test` would also run every other .mjs here.
exec node --test page.test.mjs a11y.test.mjs keep.test.mjs print.test.mjs screens.test.mjs update.test.mjs \
  tasks.test.mjs \
  loading.test.mjs
