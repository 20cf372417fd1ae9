#!/usr/bin/env bash
# Installs the pinned test modules (the browser driver, the accessibility checker) beside the
# browser tests unless they are there already.
set -euo pipefail
cd "$(dirname "$0")"
node -e '
  const { dependencies } = require("./package.json");
  for (const [name, pinned] of Object.entries(dependencies)) {
    let installed;
    try { installed = require(`./node_modules/${name}/package.json`).version; } catch {}
    if (installed !== pinned) process.exit(1);
  }' || npm ci --no-audit --no-fund
