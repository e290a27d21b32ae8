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
# Every test program has a home folder of its own (tests/support/run_home.h)
# and never touches the user's: the tests run with a fresh home given in
# HOME, and it must stay empty.
untouched=$(mktemp -d)
trap 'rm -rf "$untouched"' EXIT
for preset in dev asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$untouched" \
    ctest --preset "$preset" -j "$jobs"
  if [ -n "$(ls -A "$untouched")" ]; then
    echo "The $preset tests wrote into the home folder of the user who runs them:"
    find "$untouched" -mindepth 1
    exit 1
  fi
done
echo "== fuzz targets"
FUZZ_JOBS=$jobs scripts/fuzz.sh --check
