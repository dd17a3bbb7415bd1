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
fi
jobs="$(nproc)"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="$type" -DQEL_SANITIZE="$sanitize" -DQEL_BUILD_TESTS=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
