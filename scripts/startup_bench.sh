#!/usr/bin/env bash
# Times the window's start-up as a user waits for it, from starting the
# process to the X server mapping its window, on a virtual X display of its
# own (Xvfb, no window manager), beside a bare Qt Widgets window of the same
# Qt holding a 680 x 320 label (bench/BareWindow.cpp): the label laid out in
# a window, and the label as the window itself. The three take turns, RUNS
# runs each (10 by default); the table gives medians. A measurement, not a
# test: scripts/test.sh does not run it.
# Usage: scripts/startup_bench.sh [RUNS]   (MAVELO_JOBS: parallel build jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/startup_bench.sh [RUNS]" >&2; exit 2; }

# Building needs what scripts/setup.sh installs; the benchmarks' folder also
# Google Benchmark, the timer XCB's headers, and the display Xvfb.
scripts/setup.sh --startup-bench

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAVELO_TESTS=OFF > /dev/null
cmake --build build-release --target mavelo mavelo_bench_startup mavelo_bench_bare_window \
  --parallel "${MAVELO_JOBS:-$(nproc)}"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [[ -z "$xvfb_pid" ]] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it on file descriptor 3 once it
# takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

bare=build-release/bench/mavelo_bench_bare_window
build-release/bench/mavelo_bench_startup "$runs" build-release/app/mavelo "$bare" \
  "$bare --label-as-window" > "$work/times" 2> "$work/errors" ||
  { cat "$work/errors" >&2; exit 1; }

echo
echo "Start of the process to the first map of its window, medians of $runs runs (ms),"
echo "Xvfb, $(nproc) cores, Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?')"
awk '
  { median[NR] = $1; fastest[NR] = $2; slowest[NR] = $3 }
  END {
    split("mavelo|bare window: a label laid out in it|bare window: the label itself", name, "|")
    printf "| %-40s | %6s | %7s | %7s | %-9s |\n", "program", "median", "fastest", "slowest", "mavelo is"
    printf "|------------------------------------------|--------|---------|---------|-----------|\n"
    for (i = 1; i <= 3; i++) {
      ratio = i == 1 ? "" : sprintf("%.2fx", median[1] / median[i])
      printf "| %-40s | %6.1f | %7.1f | %7.1f | %-9s |\n", name[i], median[i], fastest[i], slowest[i], ratio
    }
  }' "$work/times"
