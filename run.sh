#!/usr/bin/env bash
# Installs what is missing, builds Zelvano and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zelvano zelvano-render
exec ./build/zelvano "$@"
