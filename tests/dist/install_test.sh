#!/usr/bin/env bash
# Installs the build in $1 into an empty prefix, as a packager would, and
# checks the tree: the programs, the desktop entry, the icons, the metainfo,
# the manual pages and the copyright, nothing from the tests, every file
# valid under its validator.
set -euo pipefail
source "$(dirname "$0")/dist_common.sh"

construccion=$1
prefijo=$(mktemp -d)
trap 'rm -rf "$prefijo"' EXIT

cmake --install "$construccion" --prefix "$prefijo" >/dev/null
CompruebaArbol "$prefijo"
echo "install_tree: $(ArbolEsperado | wc -l) files installed and valid"
