#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each, from its seed corpus.
# Usage: fuzz/ejecutar.sh BUILD_DIR SECONDS_PER_TARGET
set -euo pipefail
build=$1
segundos=${2:-60}
raiz=$(cd "$(dirname "$0")" && pwd)
trabajo="$build/fuzz/corpus"
fallos=0
for objetivo in "$build"/fuzz/fuzz_*; do
    # Only the targets: a run leaves its logs beside them.
    [[ -x "$objetivo" && "$objetivo" != *.log ]] || continue
    nombre=$(basename "$objetivo")
    semillas="$raiz/semillas/${nombre#fuzz_}"
    corpus="$trabajo/${nombre#fuzz_}"
    mkdir -p "$corpus"
    [ -d "$semillas" ] && cp -n "$semillas"/* "$corpus"/ 2>/dev/null || true
    echo "== $nombre: ${segundos}s"
    if ! "$objetivo" -max_total_time="$segundos" -print_final_stats=1 -timeout=10 \
            -rss_limit_mb=2048 -artifact_prefix="$build/fuzz/$nombre-" "$corpus" \
            2> "$build/fuzz/$nombre.log"; then
        echo "$nombre FAILED; see $build/fuzz/$nombre.log"
        tail -40 "$build/fuzz/$nombre.log"
        fallos=1
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|cov: .*ft:' "$build/fuzz/$nombre.log" | tail -3
done
exit $fallos
