#!/usr/bin/env bash
# Installs what is missing, checks that no folder of src/ includes one that
# includes it back, builds, and runs every test: once in a normal debug build
# and once with the address and undefined-behaviour sanitizers; then every
# fuzz target for a few seconds (scripts/fuzz.sh runs them longer).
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
scripts/fuzz.sh 8
