#!/usr/bin/env bash
# Builds the rich-text reader's libFuzzer target with clang and runs it.
#   scripts/fuzz-rtf.sh [seconds=60] [work folder=build-fuzz-rtf]
# Extra arguments after the folder go to the fuzzer. Exits non-zero on any crash,
# leak or sanitizer report.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
work="${2:-$root/build-fuzz-rtf}"
shift $(( $# > 2 ? 2 : $# )) || true
module="$root/DraftingFeature/IDANNAPI"
kernel="$root/platform/kernel"
mkdir -p "$work/corpus"

# The kernel without its list implementations, whose ties the CMake build
# generates: the reader needs only strings, traces and the handles its lists pull in.
kernel_sources=()
for source in "$kernel"/src/*.cpp; do
  grep -q '#include "TIE_' "$source" || kernel_sources+=("$source")
done

clang++-14 -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr \
  -I"$module/include" -I"$module/src" -I"$kernel/include" -I"$root/platform/math/include" \
  "$module/tests/QELDrwRtfFuzz.cpp" \
  "$module"/src/QELDrwTextChars.cpp "$module"/src/QELDrwTextGroup.cpp \
  "$module"/src/QELDrwHeaderGroup.cpp "$module"/src/QELDrwRtfParser.cpp \
  "$module"/src/QELDrwTextGroupEdit.cpp "$module"/src/QELDrwTextUtilities.cpp \
  "${kernel_sources[@]}" \
  -o "$work/QELDrwRtfFuzz"

# Seeds: strings as the writer makes them, and the shapes the reader must survive.
seed() { printf '%s' "$2" > "$work/corpus/$1"; }
seed writer '{{\fonttbl{\f1 SSS1;}}{\colortbl\red255\green0\blue0;}{\ql\fs4233\f0\cf1\b Hi\par}{\field{\*\qvindex-3}{\fldrslt {\qc\fs3500\f1\cf0\chbrdr\qvblos\brdrst x\}y}}}}'
seed skipped '{\*\unknown {a}b}{\stylesheet{\s1 x;}}{\ql \bin3 {}z\'"'"'41 tail\tab}'
words="b i ul ol strike sub super fs par plain cf f chbrdr sect ql qc qr qj field fldinst fldrslt
qvindex * bin ' tab fonttbl colortbl stylesheet red green blue brdrs charscalex brdrst qvbtri qvblos"
: > "$work/rtf.dict"
set -f
for w in $words; do printf '"\\\\%s"\n' "$w" >> "$work/rtf.dict"; done
set +f
seed broken '}}text{\fs-\red300{'

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
ASAN_OPTIONS=detect_leaks=1 \
  "$work/QELDrwRtfFuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -dict="$work/rtf.dict" "$@" "$work/corpus"
