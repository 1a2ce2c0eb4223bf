#!/usr/bin/env bash
# Runs the benchmarks of a build folder and ends with the summary table.
# Usage: bench/ejecutar.sh BUILD_FOLDER [benchmark options...]
set -euo pipefail

build=${1:-build-bench}
shift || true
bin="$build/bin"
for programa in trazalia_bench trazalia_memoria; do
    if [ ! -x "$bin/$programa" ]; then
        echo "ejecutar.sh: $bin/$programa is missing; configure with -DTRAZALIA_BENCH=ON and build" >&2
        exit 2
    fi
done

carpeta=$(mktemp -d "${TMPDIR:-/tmp}/trazalia-bench.XXXXXX")
trap 'rm -rf "$carpeta"' EXIT

# The large drawing file, written once; its loading measured in a fresh process.
archivo="$carpeta/grande.tzl"
"$bin/trazalia_memoria" crear "$archivo"
read -r figuras kib < <("$bin/trazalia_memoria" cargar "$archivo")
echo "Loaded $figuras shapes from a $(du -h "$archivo" | cut -f1) file in a separate process: peak RSS $kib KiB"

# The same redraw in the browser's engine, under node, when the browser's build is there
# (TRAZALIA_WEB_DIR, as `make bench` gives it): its figure joins the summary beside the native one.
web=${TRAZALIA_WEB_DIR:-build/web}
if [ -f "$web/trazalia.wasm" ] && command -v node >/dev/null; then
    "$bin/trazalia_memoria" w1 "$carpeta/w1.tzl"
    read -r w1web bytesweb < <(node "$(dirname "$0")/web_redibujo.js" "$web/trazalia.wasm" "$carpeta/w1.tzl")
    export TRAZALIA_WEB_W1_S="$w1web" TRAZALIA_WEB_BYTES="$bytesweb"
else
    echo "No browser's build in $web (make web-motor): its redraw is not measured"
fi

export TRAZALIA_BENCH_TZL="$archivo" TRAZALIA_BENCH_DIR="$carpeta" TRAZALIA_MEMORIA_KIB="$kib"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$bin/trazalia_bench" "$@"

# The page's figures in chromium (bench/web_pagina.mjs), when the page is built (make web) and
# the browser tests' packages are there (tests/web, npm ci).
raiz=$(cd "$(dirname "$0")/.." && pwd)
web=$(realpath -m "${TRAZALIA_WEB_DIR:-build/web}")
if [ -f "$web/trazalia.wasm" ] && [ -x /usr/bin/chromium ] && [ -d "$raiz/tests/web/node_modules" ]; then
    TRAZALIA_WEB="$web" node "$raiz/bench/web_pagina.mjs"
else
    echo "The page's figures need make web, chromium and npm ci in tests/web: skipped"
fi
