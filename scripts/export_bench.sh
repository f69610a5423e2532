#!/usr/bin/env bash
# Times the whole `mavelo --export DRAWING.mvl PICTURE.png`, start-up to exit,
# beside rsvg-convert on the same drawing written as SVG: the benchmarks'
# drawing of N shapes (bench/Workload.h) for N = 100, 1000 and 10000, each
# command the best of RUNS wall-clock runs (5 by default). A measurement, not
# a test: scripts/test.sh does not run it.
# Usage: scripts/export_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/export_bench.sh [RUNS]" >&2; exit 2; }

# Building needs what scripts/setup.sh installs; the benchmarks' folder also
# Google Benchmark, and the peer is rsvg-convert (librsvg2-bin).
scripts/setup.sh --export-bench

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAVELO_TESTS=OFF > /dev/null
cmake --build build-release --target mavelo mavelo_bench_files --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# The best wall-clock time of `runs` runs of the command, in milliseconds.
best_ms() {
  local best=0 start end took i
  for ((i = 0; i < runs; i++)); do
    start=${EPOCHREALTIME//[.,]/}
    if ! "$@" > /dev/null 2> "$work/errors"; then
      cat "$work/errors" >&2
      echo "failed: $*" >&2
      return 1
    fi
    end=${EPOCHREALTIME//[.,]/}
    took=$((end - start))
    ((best == 0 || took < best)) && best=$took
  done
  printf '%d.%d' $((best / 1000)) $((best % 1000 / 100))
}

# A file's size in KiB, rounded.
kilobytes() {
  echo "$((($(stat -c %s "$1") + 512) / 1024)) KB"
}

echo
echo "Best of $runs wall-clock runs, $(nproc) cores, $(rsvg-convert --version)"
printf '| %-6s | %-9s | %-9s | %-22s | %-18s |\n' shapes ".mvl" ".svg" "mavelo --export (ms)" "rsvg-convert (ms)"
printf '|--------|-----------|-----------|------------------------|--------------------|\n'
for n in 100 1000 10000; do
  build-release/bench/mavelo_bench_files "$work" "$n" > /dev/null 2> "$work/errors" ||
    { cat "$work/errors" >&2; exit 1; }
  mvl=$work/drawing-$n.mvl
  svg=$work/drawing-$n.svg
  mavelo_ms=$(best_ms build-release/app/mavelo --export "$mvl" "$work/mavelo-$n.png")
  rsvg_ms=$(best_ms rsvg-convert -o "$work/rsvg-$n.png" "$svg")
  printf '| %-6s | %-9s | %-9s | %22s | %18s |\n' "$n" "$(kilobytes "$mvl")" \
    "$(kilobytes "$svg")" "$mavelo_ms" "$rsvg_ms"
done
