#!/usr/bin/env bash
# Readies the browser tests: the pinned npm packages (npm ci, no browser download) and the page
# built by `make web` into BUILD/web.
# Usage: tests/web/preparar.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
fuente=$1
construccion=$2
cd "$fuente/tests/web"
# npm ci only when the lock file changed since the last install (a copy of it marks the install).
if ! cmp -s package-lock.json node_modules/.instalado-desde.json 2>/dev/null; then
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
    cp package-lock.json node_modules/.instalado-desde.json
fi
make -C "$fuente" web BUILD="$construccion"
