#!/usr/bin/env bash
# Builds the rich-text reader's libFuzzer target with clang and runs it.
#   scripts/fuzz-rtf.sh [seconds=60] [work folder=build-fuzz-rtf]
# Extra arguments after the folder go to the fuzzer. Exits non-zero on any crash,
# leak or sanitizer report.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
work="$(mkdir -p "${2:-$root/build-fuzz-rtf}" && cd "${2:-$root/build-fuzz-rtf}" && pwd)"
shift $(( $# > 2 ? 2 : $# )) || true
build="$work/cmake"
mkdir -p "$work/corpus"

bash "$root/scripts/fuzz-build.sh" "$build" QELDrwRtfFuzz

# Seeds: strings as the writer makes them, and the shapes the reader must survive (the
# test build replays the same files); what the corpus grew in earlier runs is kept.
cp -n "$root"/DraftingFeature/IDANNAPI/tests/QELDrwRtfFuzzSeeds/* "$work/corpus/"
words="b i ul ol strike sub super fs par plain cf f chbrdr sect ql qc qr qj field fldinst fldrslt
qvindex * bin ' tab fonttbl colortbl stylesheet red green blue brdrs charscalex brdrst qvbtri qvblos"
: > "$work/rtf.dict"
set -f
for w in $words; do printf '"\\\\%s"\n' "$w" >> "$work/rtf.dict"; done
set +f

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
ASAN_OPTIONS=detect_leaks=1 \
  "$build/bin/QELDrwRtfFuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" -dict="$work/rtf.dict" "$@" "$work/corpus"
