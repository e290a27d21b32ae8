#!/usr/bin/env bash
# Installs what is missing, checks that no folder of src/ includes one that
# includes it back, builds, and runs every test: once in a normal debug build
# and once with the address and undefined-behaviour sanitizers; then every
# fuzz target replays its kept inputs and explores from them with a fixed seed
# for a fixed number of runs, so the same commit always gives the same result
# (scripts/fuzz.sh SECONDS explores at random for as long as asked).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
./scripts/check_layers.sh
for preset in dev asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz targets"
FUZZ_JOBS=$jobs scripts/fuzz.sh --check
