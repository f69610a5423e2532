#!/usr/bin/env bash
# Builds the editor fuzzer and runs it for SECONDS (default 60) on the corpus
# kept under build-fuzz/corpus, after replaying every input in fuzz/seeds.
# Prints how many editor operations the run performed. A crash, a leak or an
# input slower than the time limit is minimised into fuzz/seeds/, to be
# committed so that every later run replays it, and the script fails.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
# One input may take this long; a slower one is reported as a fault.
input_seconds=30

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DMAVELO_FUZZ=ON -DMAVELO_TESTS=OFF -DMAVELO_BENCH=OFF \
  -DMAVELO_WERROR=ON > /dev/null
cmake --build build-fuzz --target editor_fuzzer --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
fuzzer=build-fuzz/fuzz/editor_fuzzer
artifacts=build-fuzz/artifacts
mkdir -p build-fuzz/corpus "$artifacts"
rm -f "$artifacts"/*

# Inputs grow to full length at once (-len_control=0): deep drawings, long
# strokes and many-corner polygons from the first minute on.
status=0
"$fuzzer" -max_total_time="$seconds" -len_control=0 -timeout="$input_seconds" \
  -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$artifacts/" \
  build-fuzz/corpus fuzz/seeds > build-fuzz/fuzz.log 2>&1 || status=$?
# libFuzzer's progress lines are left in the log; the rest is shown, the
# operation count last.
grep -v -e '^#[0-9]' -e '^operations' build-fuzz/fuzz.log || true
grep '^operations' build-fuzz/fuzz.log || true
[[ $status -eq 0 ]] && exit 0

# Each finding becomes a seed: minimised when that succeeds within a minute,
# else as found.
for found in "$artifacts"/*; do
  [[ -f $found ]] || continue
  seed=fuzz/seeds/$(basename "$found")
  "$fuzzer" -minimize_crash=1 -max_total_time=60 -timeout="$input_seconds" \
    -exact_artifact_path="$seed" "$found" > build-fuzz/minimise.log 2>&1 || true
  [[ -s $seed ]] || cp "$found" "$seed"
  echo "fuzz: a finding was saved as $seed; commit it with the fix" >&2
done
exit "$status"
