#!/usr/bin/env bash
# The browser's build compiles zlib itself: Debian ships no WASI build of it. It takes the
# Debian source of the very zlib the native program links, so that both write the same PNG
# bytes. Usage: scripts/zlib_web.sh FOLDER; prints the folder that holds the sources.
# apt-get runs on a list of its own (a deb-src line in a private folder): the machine's
# sources are left as they are.
set -euo pipefail
destino=$(realpath -m "${1:?usage: zlib_web.sh FOLDER}")
version=$(dpkg-query -W -f='${source:Version}' zlib1g)
fuentes="$destino/zlib-${version#*:}"
if [ -f "$fuentes/deflate.c" ]; then
    echo "$fuentes"
    exit 0
fi
apt_dir="$destino/apt"
mkdir -p "$apt_dir/lists/partial" "$destino/descarga"
. /etc/os-release
cat >"$apt_dir/fuentes.sources" <<FIN
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
FIN
opciones=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir"
          -o "Dir::State::Lists=$apt_dir/lists" -o Debug::NoLocking=1)
apt-get "${opciones[@]}" -qq update >&2
(cd "$destino/descarga" && apt-get "${opciones[@]}" -qq source --download-only "zlib=$version" >&2)
rm -rf "$fuentes"
dpkg-source --no-check -x "$destino/descarga/zlib_${version#*:}.dsc" "$fuentes" >&2
echo "$fuentes"
