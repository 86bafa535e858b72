#!/usr/bin/env bash
# Installs what is missing, builds what the demo needs (the module, cadhost and the sample
# installation with the tools that make it; ./test.sh builds everything), and runs the
# demo script in cadhost on a copy of the sample installation.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh MvAcAeroduxEnabler cadhost sample_data
BUILD_DIR=$(realpath "${BUILD_DIR:-build}")
DEMO_DIR=$BUILD_DIR/demo
# The demo's registry settings stay in one folder of the build tree from run to run.
export CADHOST_HOME=${CADHOST_HOME:-$DEMO_DIR/home}
mkdir -p "$CADHOST_HOME"
# The module writes its trace files into its installation, so the demo runs on a copy
# and leaves the build's installation as it found it.
rm -rf "$DEMO_DIR/install"
cp -a "$BUILD_DIR/data" "$DEMO_DIR/install"
# The script names its files relative to the demo folder.
SCRIPT=$(realpath scripts/demo.scr)
cd "$DEMO_DIR"
exec "$BUILD_DIR/bin/cadhost" --install install --script "$SCRIPT"
