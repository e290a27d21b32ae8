#!/usr/bin/env bash
# Installs what is missing, builds, and starts TMK27P (or, with "setup", TMK27PSetO).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
case "${1:-}" in
  setup) shift; exec ./build/release/apps/tmk27pseto/tmk27pseto "$@" ;;
  *) exec ./build/release/apps/tmk27p/tmk27p "$@" ;;
esac
