#!/usr/bin/env bash
# Installs the pinned playwright-core beside the browser tests unless it is there already.
set -euo pipefail
cd "$(dirname "$0")"
pinned=$(node -p "require('./package.json').dependencies['playwright-core']")
installed=$(node -p "require('./node_modules/playwright-core/package.json').version" 2>/dev/null || true)
[ "$pinned" = "$installed" ] || npm ci --no-audit --no-fund
