#!/usr/bin/env bash
# Builds the libraries and the sample program, then runs the sample.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build-sample -DCMAKE_BUILD_TYPE=Release -DQEL_BUILD_TESTS=OFF
cmake --build build-sample -j "$(nproc)" --target qel_drafting_sample
# The arguments go to the sample ([--sequential] [part.stp] [ISO|ANSI|JIS]
# [output-folder]); its files go to build-sample/ unless a folder is given.
./build-sample/bin/qel_drafting_sample --output build-sample "$@"
