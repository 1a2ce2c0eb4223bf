#!/usr/bin/env bash
# Tries the Debian package of a build folder as an installed program: lintian finds nothing to
# say about it (no error, no warning), it unpacks into a scratch root with what it must hold,
# its desktop entry and file type validate without a remark, and the installed trazalia-script
# runs from there (its version and one transcript).
# Usage: scripts/probar_paquete.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
paquetes=("$build"/trazalia_*.deb)
if [ ! -f "${paquetes[0]}" ]; then
    echo "probar_paquete.sh: no package in $build; run make package" >&2
    exit 2
fi
paquete=${paquetes[0]}
raiz=$(mktemp -d "${TMPDIR:-/tmp}/trazalia-paquete.XXXXXX")
trap 'rm -rf "$raiz"' EXIT
dpkg -x "$paquete" "$raiz"
echo "Package $(basename "$paquete"): $(dpkg-deb -f "$paquete" Depends)"

fallo() { echo "probar_paquete.sh: $*" >&2; exit 1; }

if command -v lintian >/dev/null; then
    # Root runs it too (containers, CI): the warning about that is no remark on the package.
    informe=$(lintian --allow-root --fail-on error,warning "$paquete" 2>&1) ||
        fallo "lintian: $informe"
    [ -z "$informe" ] || fallo "lintian: $informe"
    echo "lintian: nothing to say"
else
    echo "lintian missing: the package is not checked against Debian's policy"
fi

for archivo in usr/bin/trazalia usr/bin/trazalia-script usr/share/trazalia/utilizacion.html \
    usr/share/trazalia/demostracion.tzs \
    usr/share/man/man1/trazalia.1.gz usr/share/man/man1/trazalia-script.1.gz \
    usr/share/doc/trazalia/copyright usr/share/doc/trazalia/changelog.gz \
    usr/share/applications/trazalia.desktop usr/share/mime/packages/trazalia.xml \
    usr/share/icons/hicolor/scalable/apps/trazalia.svg \
    usr/share/icons/hicolor/48x48/apps/trazalia.png; do
    [ -f "$raiz/$archivo" ] || fallo "the package lacks $archivo"
done
[ ! -e "$raiz/usr/bin/save" ] && [ ! -e "$raiz/usr/bin/data" ] || fallo "folders beside the programs"
dpkg-deb -f "$paquete" Depends | grep -q 'libqt6widgets6' || fallo "no computed Qt dependency"

if command -v desktop-file-validate >/dev/null; then
    # Hints too (two main categories put the program twice in a menu): any remark fails.
    informe=$(desktop-file-validate "$raiz/usr/share/applications/trazalia.desktop" 2>&1) ||
        fallo "desktop-file-validate: $informe"
    [ -z "$informe" ] || fallo "desktop-file-validate: $informe"
else
    echo "desktop-file-validate missing: the desktop entry is not validated"
fi
if command -v xmllint >/dev/null; then
    xmllint --noout "$raiz/usr/share/mime/packages/trazalia.xml" \
        "$raiz/usr/share/icons/hicolor/scalable/apps/trazalia.svg"
else
    echo "xmllint missing: the file type is not validated"
fi

"$raiz/usr/bin/trazalia-script" --version | grep -qx "trazalia-script [0-9.]*" ||
    fallo "trazalia-script --version"
"$raiz/usr/bin/trazalia" --version | grep -qx "trazalia [0-9.]*" || fallo "trazalia --version"

# One transcript through the installed driver: its exact output and a PNG.
transcripts=tests/script/transcripts
"$raiz/usr/bin/trazalia-script" --canvas 160x120 --png "$raiz/dibujo.png" \
    "$transcripts/dibujo_png.txt" >"$raiz/dibujo.jsonl"
cmp "$raiz/dibujo.jsonl" "$transcripts/dibujo_png.jsonl" || fallo "the transcript differs"
[ "$(head -c 8 "$raiz/dibujo.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fallo "no PNG written"
# The demonstration session as installed, read only, to its stored picture.
"$raiz/usr/bin/trazalia-script" --solo-lectura --png "$raiz/demostracion.png" \
    "$raiz/usr/share/trazalia/demostracion.tzs" >/dev/null || fallo "the demonstration session"
[ "$(sha256sum <"$raiz/demostracion.png" | cut -d' ' -f1)" = \
    "$(head -n 1 tests/script/demostracion.sha256)" ] || fallo "the demonstration's picture differs"
echo "Installed programs ran from $raiz: transcript dibujo_png equal, PNG of $(stat -c %s "$raiz/dibujo.png") bytes"
