#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo script in cadhost on the sample
# installation in data/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
# The demo's registry settings stay in one folder of the build tree from run to run.
export CADHOST_HOME=${CADHOST_HOME:-$BUILD_DIR/demo/home}
mkdir -p "$CADHOST_HOME"
mkdir -p "$BUILD_DIR/demo"
exec "$BUILD_DIR/bin/cadhost" --install "$BUILD_DIR/data" --script scripts/demo.scr
