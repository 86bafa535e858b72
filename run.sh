#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo script in cadhost on the sample
# installation in data/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
export CADHOST_HOME=${CADHOST_HOME:-$(mktemp -d)}
mkdir -p "$BUILD_DIR/demo"
exec "$BUILD_DIR/bin/cadhost" --install "$BUILD_DIR/data" --script scripts/demo.scr
