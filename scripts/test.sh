#!/usr/bin/env bash
# Builds Mavelo and runs every test: the formatting check, the plain build,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the
# end-to-end tests on a virtual X display (the program and its Debian package),
# and the fuzzers for a bounded time. A test that hangs fails at its time-out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Formatting"
scripts/format.sh --check

# Warnings are errors here (MAVELO_WERROR), and only here: the tree stays free
# of them with the compilers it is tested with, and a user's build with a
# newer compiler is not stopped by that compiler's new warnings.
echo "== Build and test"
# Built as the Debian package is, with Debian's hardening flags: the package
# test makes its package from this build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAVELO_TESTS=ON -DMAVELO_BENCH=ON -DMAVELO_WERROR=ON -DMAVELO_DEBIAN_FLAGS=ON > /dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 900

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMAVELO_SANITIZE=ON \
  -DMAVELO_BENCH=OFF -DMAVELO_WERROR=ON > /dev/null
cmake --build build-asan --parallel "$jobs"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 1200 --label-exclude e2e

if [[ -d fuzz && -f fuzz/CMakeLists.txt ]]; then
  echo "== Fuzz the editor for ${MAVELO_FUZZ_SECONDS:-60} seconds, the drawing file for ${MAVELO_FORMAT_FUZZ_SECONDS:-30}"
  scripts/fuzz.sh "${MAVELO_FUZZ_SECONDS:-60}" "${MAVELO_FORMAT_FUZZ_SECONDS:-30}"
fi
echo "All tests passed."
