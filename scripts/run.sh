#!/usr/bin/env bash
# Builds Mavelo and starts it. Installs only what building and running need:
# the tests' tools come with scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAVELO_TESTS=OFF -DMAVELO_BENCH=OFF > /dev/null
cmake --build build --target mavelo --parallel "$(nproc)"
exec build/app/mavelo "$@"
