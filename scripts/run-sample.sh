#!/usr/bin/env bash
# Builds the libraries and the sample program, then runs the sample.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build-sample -DCMAKE_BUILD_TYPE=Release -DQEL_BUILD_TESTS=OFF
cmake --build build-sample -j "$(nproc)" --target qel_drafting_sample
./build-sample/bin/qel_drafting_sample "$@"
