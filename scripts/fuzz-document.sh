#!/usr/bin/env bash
# Builds the document reader's libFuzzer target with clang and runs it.
#   scripts/fuzz-document.sh [seconds=60] [work folder=build-fuzz-document]
# Extra arguments after the folder go to the fuzzer. Exits non-zero on any crash,
# leak or sanitizer report.
#
# The target, with the test document type and its seeds, is built by a CMake build of
# its own in the work folder, instrumented for the fuzzer (scripts/fuzz-build.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
work="$(mkdir -p "${2:-$root/build-fuzz-document}" && cd "${2:-$root/build-fuzz-document}" && pwd)"
shift $(( $# > 2 ? 2 : $# )) || true
build="$work/cmake"
mkdir -p "$work/corpus"

bash "$root/scripts/fuzz-build.sh" "$build" QELDocumentReaderFuzz

export QEL_RESOURCE_PATH="$root/resources"
# Seeds: documents the writer makes, of every record kind.
QEL_FUZZ_SEEDS="$work/corpus" "$build/bin/QELDocumentReaderFuzz"
# The framing's bytes and the record fields' names, for the mutator.
printf '%s\n' '"QELDOC\x0d\x0a"' '"\x01\x00\x00\x00"' '"OMTestDrawing"' '"QELDrwCont"' '"OMTestItem"' \
  '"OMDocLight"' '"OMDocBlock"' '"OMDocOldBlock"' '"Main"' '"Outside"' '"Children"' >"$work/document.dict"

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
ASAN_OPTIONS=detect_leaks=1 \
  "$build/bin/QELDocumentReaderFuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" -dict="$work/document.dict" "$@" "$work/corpus"
