#!/usr/bin/env bash
# Start-up of TMK27P as a user sees it, beside an empty Qt main window built
# from the same Qt: on a real X display (an Xvfb of its own when DISPLAY is
# not set), the two are started in turn, runs times each; each run gives the
# time from process start to its main window on the screen (TMK27P with the
# channel grid open and filled) and the peak memory of the process. Prints
# the medians and the ratios TMK27P / empty window. A third window, the empty
# one with a line of text and the style's window icon, shows how much of the
# difference any window with text pays (fonts, icon theme). A benchmark: the figures
# depend on the machine and its load, so it passes or fails on nothing but
# the programs starting.
# Usage: tools/startbench/run.sh [runs]      (default 15)
#   STARTBENCH_BUILD=path  use that build folder instead of building release
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
build=${STARTBENCH_BUILD:-}
if [[ -z $build ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j4 --target startbench startbench_empty shipped_data_files >/dev/null
  build=build/release
fi
program=$build/tools/startbench/startbench
empty=$build/tools/startbench/startbench_empty

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  # Xvfb picks a free display itself and writes its number to the pipe.
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp 2>"$work/xvfb.log" &
  xvfb=$!
  read -r -t 20 -u "$fd" number || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  exec {fd}>&-
  export DISPLAY=:$number
fi
export QT_QPA_PLATFORM=xcb TMK_SETTINGS_DIR=$work XDG_CONFIG_HOME=$work

# One run: prints "<microseconds from start to shown> <peak kB> <rows> <size>
# <processor microseconds>".
# The start time is taken in the child just before it becomes the program.
run_once() {
  local out=$work/out pid watchdog start shown
  { echo "start_us=${EPOCHREALTIME/./}"; exec "$@"; } >"$out" 2>"$work/err" &
  pid=$!
  ( sleep 60; kill "$pid" 2>/dev/null ) &
  watchdog=$!
  if ! wait "$pid" || ! grep -q shown_ns= "$out"; then
    kill "$watchdog" 2>/dev/null || true
    echo "$* did not show its window:" >&2; cat "$work/err" >&2; exit 1
  fi
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  start=$(sed -n 's/^start_us=//p' "$out")
  shown=$(sed -n 's/.*shown_ns=\([0-9]*\).*/\1/p' "$out")
  echo "$(( shown / 1000 - start )) $(sed -n 's/.*maxrss_kb=\([0-9]*\).*/\1/p' "$out")" \
       "$(sed -n 's/.*grid_rows=\([0-9]*\).*/\1/p' "$out")" \
       "$(sed -n 's/.*size=\([0-9x]*\).*/\1/p' "$out")" \
       "$(sed -n 's/.*cpu_us=\([0-9]*\).*/\1/p' "$out")"
}

# A first run of each warms the caches and gives the program's window size,
# which the empty window takes so that both paint the same area.
read -r _ _ rows size _ < <(run_once "$program")
run_once "$empty" "$size" >/dev/null
run_once "$empty" "$size" --text >/dev/null
p_times=(); p_mems=(); e_times=(); e_mems=(); t_times=(); t_mems=(); p_cpus=(); e_cpus=(); t_cpus=()
for _ in $(seq "$runs"); do
  read -r t m rows _ c < <(run_once "$program"); p_times+=("$t"); p_mems+=("$m"); p_cpus+=("$c")
  read -r t m _ _ c < <(run_once "$empty" "$size"); e_times+=("$t"); e_mems+=("$m"); e_cpus+=("$c")
  read -r t m _ _ c < <(run_once "$empty" "$size" --text); t_times+=("$t"); t_mems+=("$m"); t_cpus+=("$c")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
pt=$(median "${p_times[@]}"); pm=$(median "${p_mems[@]}")
et=$(median "${e_times[@]}"); em=$(median "${e_mems[@]}")
tt=$(median "${t_times[@]}"); tm=$(median "${t_mems[@]}")
pc=$(median "${p_cpus[@]}"); ec=$(median "${e_cpus[@]}"); tc=$(median "${t_cpus[@]}")
echo "display $DISPLAY, window ${size}, runs $runs each (interleaved), channel grid rows: $rows"
printf '%-14s %10s %12s %10s\n' "" "time (us)" "peak (kB)" "cpu (us)"
printf '%-14s %10s %12s %10s\n' "TMK27P" "$pt" "$pm" "$pc" "empty window" "$et" "$em" "$ec" \
  "  with text" "$tt" "$tm" "$tc"
awk -v pt="$pt" -v et="$et" -v pm="$pm" -v em="$em" -v tt="$tt" -v tm="$tm" \
    -v pc="$pc" -v ec="$ec" -v tc="$tc" 'BEGIN {
  printf "%-14s %9.2fx %11.2fx %9.2fx\n", "ratio", pt / et, pm / em, pc / ec
  printf "%-14s %9.2fx %11.2fx %9.2fx\n", "  with text", pt / tt, pm / tm, pc / tc }'
echo "TMK27P times: ${p_times[*]}"
echo "empty times:  ${e_times[*]}"
echo "text times:   ${t_times[*]}"
