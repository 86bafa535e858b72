#!/usr/bin/env bash
# Configures (once) and builds the tree in ./build with Ninja: the targets given, or all.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# Warnings are errors here (and so in ./test.sh, .ci/run and ./run.sh); a tree configured
# before without the option gets it switched on.
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAERODUX_WERROR=ON >/dev/null
elif ! grep -q '^AERODUX_WERROR:BOOL=ON$' "$BUILD_DIR/CMakeCache.txt"; then
  cmake -S . -B "$BUILD_DIR" -DAERODUX_WERROR=ON >/dev/null
fi
TARGETS=()
for target in "$@"; do TARGETS+=(--target "$target"); done
cmake --build "$BUILD_DIR" "${TARGETS[@]}" -- -j"${JOBS:-$(nproc)}"
