#!/usr/bin/env bash
# Time from process start to TMK27P's main window shown (offscreen), and the
# peak memory: the median of several runs of the release build.
# Usage: tools/startbench/run.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-9}
cmake --preset release >/dev/null
cmake --build --preset release -j4 >/dev/null
bin=build/release/tools/startbench/startbench
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export QT_QPA_PLATFORM=offscreen TMK_SETTINGS_DIR="$settings" XDG_CONFIG_HOME="$settings"
times=(); mems=(); rows=0
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  line=$(timeout 60 "$bin" 2>/dev/null | grep shown_ns=)
  shown=$(sed 's/.*shown_ns=\([0-9]*\).*/\1/' <<<"$line")
  rows=$(sed 's/.*grid_rows=\([0-9]*\).*/\1/' <<<"$line")
  mems+=("$(sed 's/.*maxrss_kb=\([0-9]*\).*/\1/' <<<"$line")")
  times+=("$(( (shown - start) / 1000 ))")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "runs: $runs, channel grid rows: $rows"
echo "start to main window shown: median $(median "${times[@]}") us (all: ${times[*]})"
echo "peak memory: median $(median "${mems[@]}") kB"
