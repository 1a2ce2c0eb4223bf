#!/usr/bin/env bash
# Checks that every source file is laid out as .clang-format says; changes nothing. With
# --aplicar it formats the files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

modo=(--dry-run -Werror)
if [ "${1:-}" = "--aplicar" ]; then modo=(-i); fi

mapfile -d '' archivos < <(find font tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
clang-format --style=file "${modo[@]}" "${archivos[@]}"
