#!/usr/bin/env bash
# Fails on any include that points up the layer order of font/:
#   shapes  <-  canvas, transforms, files  <-  aprendizaje  <-  commands  <-  lenguaje  <-  script, windows, web
# and on any Qt header in the engine. Run from the root of the tree or through .ci/run.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders of font/ that each folder may include from.
declare -A permitidas=(
    [shapes]="shapes"
    [canvas]="canvas shapes"
    [transforms]="transforms shapes"
    [files]="files shapes"
    [aprendizaje]="aprendizaje canvas shapes"
    [commands]="commands aprendizaje files transforms canvas shapes"
    [lenguaje]="lenguaje commands aprendizaje files transforms canvas shapes"
    [script]="script lenguaje commands aprendizaje files transforms canvas shapes"
    [windows]="windows lenguaje commands aprendizaje files transforms canvas shapes"
    [web]="web lenguaje commands aprendizaje files transforms canvas shapes"
)
motor="shapes canvas transforms files aprendizaje commands lenguaje"

fallos=0
for carpeta in "${!permitidas[@]}"; do
    [ -d "font/$carpeta" ] || continue
    while IFS= read -r -d '' archivo; do
        while IFS=: read -r numero linea; do
            destino=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$linea")
            [ "$destino" = "$linea" ] && continue # a file of the same folder, without a folder
            if [[ " ${permitidas[$carpeta]} " != *" $destino "* ]]; then
                echo "$archivo:$numero: $carpeta may not include from $destino: $linea"
                fallos=$((fallos + 1))
            fi
        done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$archivo" || true)
        if [[ " $motor " == *" $carpeta "* ]] &&
            grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$archivo"; then
            echo "$archivo: the engine includes no Qt header"
            fallos=$((fallos + 1))
        fi
    done < <(find "font/$carpeta" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
done

for carpeta in font/*/; do
    carpeta=$(basename "$carpeta")
    if [ -z "${permitidas[$carpeta]+x}" ]; then
        echo "font/$carpeta: a folder with no place in the layer order"
        fallos=$((fallos + 1))
    fi
done

if [ "$fallos" -gt 0 ]; then
    echo "$fallos include(s) against the layer order" >&2
    exit 1
fi
echo "includes follow the layer order"
