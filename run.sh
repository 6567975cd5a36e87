#!/usr/bin/env bash
# Installs what is missing, builds Zelvano and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
# A first configuration builds only the programs; a build tree that test.sh
# made keeps its own settings.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
fi
# All three programs: the window, the command-line renderer and the web server
# (build/zelvano-web, for a browser).
cmake --build build --target zelvano zelvano-render zelvano-web
exec ./build/zelvano "$@"
