#!/usr/bin/env bash
# Runs the browser tests against a built site.
# Usage: run.sh SITE_DIR REFERENCE_PICTURE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export SITE_DIR=$1 REFERENCE_PICTURE=$2

[ -f "$SITE_DIR/index.html" ] || { echo "no site in $SITE_DIR: run scripts/web --build-only" >&2; exit 1; }
# playwright-core at the pinned version; it brings no browser of its own.
pinned=$(node -p "require('$here/package.json').dependencies['playwright-core']")
installed=$(node -p "require('$here/node_modules/playwright-core/package.json').version" 2>/dev/null || true)
if [ "$pinned" != "$installed" ]; then
  (cd "$here" && npm ci --no-audit --no-fund)
fi
cd "$here"
exec node --test page.test.mjs
