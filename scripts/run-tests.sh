#!/usr/bin/env bash
# Builds everything and runs every test. QEL_SANITIZE=ON builds and runs the tests
# under AddressSanitizer and LeakSanitizer in their own build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

sanitize="${QEL_SANITIZE:-OFF}"
build="build"
type="Release"
if [ "$sanitize" = "ON" ]; then
  build="build-sanitize"
  type="Debug"
  # Full stacks through the geometry engine, so that its own one-time tables (and
  # only those) can be told apart from the project's leaks.
  export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
jobs="$(nproc)"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="$type" -DQEL_SANITIZE="$sanitize" -DQEL_BUILD_TESTS=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
