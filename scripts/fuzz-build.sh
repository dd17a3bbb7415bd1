#!/usr/bin/env bash
# Builds one of the project's fuzz targets with clang and libFuzzer, for the fuzz scripts.
#   scripts/fuzz-build.sh <build folder> <target>
# The target is the one the CMake build defines (a test build links it with a replay of
# its seeds instead); here the whole build is instrumented for the fuzzer, address and
# undefined-behaviour sanitizers, and only the target and what it links are built.
# QEL_JOBS sets the parallel jobs (all processors by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
target="$2"
jobs="${QEL_JOBS:-$(nproc)}"
bash "$root/scripts/setup.sh" clang-14 libclang-rt-14-dev

flags="-fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr"
mkdir -p "$build"
if ! CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQEL_FUZZ=ON -DQEL_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS="$flags" >"$build/configure.log" 2>&1; then
  tail -n 30 "$build/configure.log" >&2
  echo "fuzz build: configuring failed, see $build/configure.log" >&2
  exit 1
fi
if ! cmake --build "$build" -j "$jobs" --target "$target" >"$build/build.log" 2>&1; then
  tail -n 30 "$build/build.log" >&2
  echo "fuzz build: $target did not build, see $build/build.log" >&2
  exit 1
fi
