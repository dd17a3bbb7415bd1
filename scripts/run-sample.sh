#!/usr/bin/env bash
# Builds the libraries and the sample program, then runs the sample.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build-sample -DCMAKE_BUILD_TYPE=Release -DQEL_BUILD_TESTS=OFF
cmake --build build-sample -j "$(nproc)" --target qel_drafting_sample
# Without arguments: an ISO drawing, its sheet written beside the build.
if [ $# -eq 0 ]; then set -- ISO build-sample/sheet.pdf; fi
./build-sample/bin/qel_drafting_sample "$@"
