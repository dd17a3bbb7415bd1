#!/usr/bin/env bash
# Builds the document reader's libFuzzer target with clang and runs it.
#   scripts/fuzz-document.sh [seconds=60] [work folder=build-fuzz-document]
# Extra arguments after the folder go to the fuzzer. Exits non-zero on any crash,
# leak or sanitizer report.
#
# The kernel and the object modeler (with their generated ties and record code) are
# built by a CMake build of their own in the work folder, instrumented for the fuzzer;
# the target, the test document type and its seeds are linked against them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
work="$(mkdir -p "${2:-$root/build-fuzz-document}" && cd "${2:-$root/build-fuzz-document}" && pwd)"
shift $(( $# > 2 ? 2 : $# )) || true
flags="-fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr"
build="$work/cmake"
mkdir -p "$work/corpus"

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQEL_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS="$flags" >"$work/configure.log"
cmake --build "$build" -j"$(nproc)" --target QELObjectModel >"$work/build.log"

om="$root/platform/objectmodel"
clang++-14 -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr \
  -I"$om/include" -I"$om/src" -I"$om/tests" -I"$root/platform/kernel/include" -I"$root/platform/math/include" \
  -I"$build/platform/objectmodel/generated" -I"$build/platform/kernel/generated" \
  "$om/tests/QELDocumentReaderFuzz.cpp" "$om/tests/QELObjectModelTestObjects.cpp" \
  "$om/tests/QELDocumentTestBlocks.cpp" \
  -L"$build/lib" -Wl,-rpath,"$build/lib" -lQELObjectModel -lQELKernel -lprotobuf \
  -o "$work/QELDocumentReaderFuzz"

export QEL_RESOURCE_PATH="$root/resources"
# Seeds: documents the writer makes, of every record kind.
QEL_FUZZ_SEEDS="$work/corpus" "$work/QELDocumentReaderFuzz"
# The framing's bytes and the record fields' names, for the mutator.
printf '%s\n' '"QELDOC\x0d\x0a"' '"\x01\x00\x00\x00"' '"OMTestDrawing"' '"QELDrwCont"' '"OMTestItem"' \
  '"OMDocLight"' '"OMDocBlock"' '"OMDocOldBlock"' '"Main"' '"Outside"' '"Children"' >"$work/document.dict"

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
ASAN_OPTIONS=detect_leaks=1 \
  "$work/QELDocumentReaderFuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" -dict="$work/document.dict" "$@" "$work/corpus"
