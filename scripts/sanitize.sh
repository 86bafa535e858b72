#!/usr/bin/env bash
# Builds the tree with sanitizers in a build folder of its own and runs the suite under
# them, the tests that start cadhost included.
#   scripts/sanitize.sh                    AddressSanitizer and UndefinedBehaviorSanitizer
#                                          in build-sanitize/: the whole suite; the first
#                                          finding stops the program that made it, and
#                                          leaks fail the run.
#   SANITIZER=thread scripts/sanitize.sh   ThreadSanitizer in build-tsan/: the suite but
#                                          the body shards (every mode, the shells),
#                                          which build their bodies one after another on
#                                          one thread and take hours under it; the first
#                                          race found stops the program.
# JOBS=n limits the parallel jobs; SANITIZE_BUILD_DIR names the folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
SANITIZER=${SANITIZER:-address}
JOBS=${JOBS:-$(nproc)}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
case "$SANITIZER" in
  address)
    BUILD_DIR=${SANITIZE_BUILD_DIR:-build-sanitize}
    FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    # The sanitizers' checks make GCC's flow warnings see paths that cannot run; they stay
    # warnings here (the normal build keeps them errors).
    for w in maybe-uninitialized uninitialized array-bounds stringop-overflow stringop-overread restrict null-dereference; do
      FLAGS="$FLAGS -Wno-error=$w"
    done
    configure=(-DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
               -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined")
    exclude=()
    ;;
  thread)
    BUILD_DIR=${SANITIZE_BUILD_DIR:-build-tsan}
    configure=(-DAERODUX_TSAN=ON)
    exclude=(-E "_body_modes_|_shells_")
    ;;
  *)
    echo "SANITIZER is address or thread, not $SANITIZER" >&2
    exit 2
    ;;
esac
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${configure[@]}" \
    -DAERODUX_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" -- -j"$JOBS"
# Programs started by the tests (cadhost, the catalogue tool) inherit these settings.
# intercept_tls_get_addr=0: GCC's runtime (up to GCC 13) takes a thread-local block of a
# loaded library that malloc happens to place 16 bytes past a page boundary for one with an
# old glibc header, reads its start and size from the two words before it, and its leak
# tracer then dies scanning that range ("Tracer caught signal 11") before it reports
# anything. The module's thread-local variables live in such blocks, and where malloc puts
# them shifts with the environment the process starts in, so the crash came and went with
# the way a program was started. The blocks are heap chunks the threads' own records point
# to, so the leak check still sees what they hold.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=report_objects=0
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$JOBS" "${exclude[@]}"
