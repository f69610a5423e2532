#!/usr/bin/env bash
# Builds the two fuzzers and runs them one after the other: the editor fuzzer
# for SECONDS (default 60) on the corpus kept under build-fuzz/corpus, after
# replaying every input in fuzz/seeds, then the drawing file's fuzzer for
# FORMAT_SECONDS (default 30) on build-fuzz/corpus-format, after replaying
# fuzz/seeds-format. Prints how many editor operations the first run
# performed and how many inputs the second opened as drawings. A crash, a
# leak or an input slower than the time limit is minimised into its fuzzer's
# seeds folder, to be committed so that every later run replays it, and the
# script fails.
#
#   scripts/fuzz.sh [SECONDS [FORMAT_SECONDS]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
format_seconds=${2:-30}
# One input may take this long; a slower one is reported as a fault.
input_seconds=30

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DMAVELO_FUZZ=ON -DMAVELO_TESTS=OFF -DMAVELO_BENCH=OFF \
  -DMAVELO_WERROR=ON > /dev/null
cmake --build build-fuzz --target editor_fuzzer format_fuzzer --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen

# fuzz NAME SECONDS SEEDS CORPUS COUNT_LINE [LIBFUZZER OPTIONS...]: runs
# build-fuzz's fuzz/NAME on CORPUS after replaying SEEDS; shows the log without
# libFuzzer's progress lines, the line starting COUNT_LINE last; minimises each
# finding into SEEDS. Fails when the run found anything.
fuzz() {
  local name=$1 run_seconds=$2 seeds=$3 corpus=$4 count_line=$5
  shift 5
  local fuzzer=build-fuzz/fuzz/$name
  local artifacts=build-fuzz/artifacts-$name
  local log=build-fuzz/$name.log
  mkdir -p "$corpus" "$artifacts"
  rm -f "$artifacts"/*
  local status=0
  "$fuzzer" -max_total_time="$run_seconds" -timeout="$input_seconds" \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" \
    "$corpus" "$seeds" > "$log" 2>&1 || status=$?
  grep -v -e '^#[0-9]' -e "^$count_line" "$log" || true
  grep "^$count_line" "$log" || true
  [[ $status -eq 0 ]] && return 0

  # Each finding becomes a seed: minimised when that succeeds within a
  # minute, else as found.
  for found in "$artifacts"/*; do
    [[ -f $found ]] || continue
    local seed=$seeds/$(basename "$found")
    "$fuzzer" -minimize_crash=1 -max_total_time=60 -timeout="$input_seconds" \
      -exact_artifact_path="$seed" "$found" > build-fuzz/minimise.log 2>&1 || true
    [[ -s $seed ]] || cp "$found" "$seed"
    echo "fuzz: a finding was saved as $seed; commit it with the fix" >&2
  done
  return "$status"
}

# Editor inputs grow to full length at once (-len_control=0): deep drawings,
# long strokes and many-corner polygons from the first minute on.
status=0
fuzz editor_fuzzer "$seconds" fuzz/seeds build-fuzz/corpus operations -len_control=0 || status=$?
# Files up to 64 KiB, room for a drawing of some hundred shapes, spelled
# with the file's own words.
fuzz format_fuzzer "$format_seconds" fuzz/seeds-format build-fuzz/corpus-format \
  'drawings opened' -max_len=65536 -dict=fuzz/format.dict || status=$?
exit "$status"
