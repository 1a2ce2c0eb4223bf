#!/usr/bin/env bash
# Installs the Debian packages that a build needs and that are missing.
# Usage: scripts/dependencias.sh [build|test|bench|fuzz|sanitize|gui-try|package|web|ci]...
set -euo pipefail

# qt6-translations-l10n: Qt's own texts (file dialogs, message box buttons) in Spanish.
paquetes=(cmake make g++ pkg-config zlib1g-dev qt6-base-dev qt6-translations-l10n libgl-dev
          libgtest-dev libgmock-dev)
for grupo in "$@"; do
    case "$grupo" in
        build|test) ;;
        bench) paquetes+=(libbenchmark-dev time) ;;
        fuzz|sanitize) paquetes+=(clang libclang-rt-14-dev) ;;
        gui-try) paquetes+=(xvfb twm imagemagick xdotool x11-utils) ;;
        # The browser's build: clang with the WASI C library and the WASI builds of libc++,
        # libc++abi and compiler-rt of its version (19's libc++ lacks the floating-point
        # from_chars), node to run the driver's module, and dpkg-dev for zlib's source
        # (scripts/zlib_web.sh). The browser tests: Debian's chromium, driven through
        # playwright-core from npm; a node that brings its own npm (and conflicts with Debian's
        # package) keeps it.
        web) paquetes+=(clang-22 lld-22 wasi-libc libc++-22-dev-wasm32 libc++abi-22-dev-wasm32
                        libclang-rt-22-dev-wasm32 nodejs dpkg-dev
                        chromium)
             command -v npm >/dev/null || paquetes+=(npm) ;;
        # dpkg-shlibdeps computes the package's dependencies; the validators check its files,
        # lintian the package as a whole.
        package) paquetes+=(dpkg-dev file) ;;
        # ccache: CI builds the same sources four ways; a warm cache keeps it short.
        ci) paquetes+=(dpkg-dev file desktop-file-utils libxml2-utils lintian clang-format ccache) ;;
        *) echo "dependencias.sh: unknown group '$grupo'" >&2; exit 2 ;;
    esac
done

faltan=()
for p in "${paquetes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        faltan+=("$p")
    fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${faltan[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
