#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with the address and
# undefined-behaviour sanitizers, preset "fuzz") and runs every target for
# the given number of seconds, FUZZ_JOBS (default 2) at a time.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
# Each target starts from its seeds in tests/fuzz/corpus/<target> and from
# what earlier runs found (build/fuzz/run/<target>/corpus). A crash or a
# failed property leaves its input in build/fuzz/run/<target>/ and makes the
# script fail; replay it with: build/fuzz/tests/fuzz/<target> <input>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
jobs=${FUZZ_JOBS:-2}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

bin=build/fuzz/tests/fuzz
if [ $# -gt 0 ]; then targets=("$@"); else
  mapfile -t targets < <(find "$bin" -maxdepth 1 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort)
fi

run_one() {
  local t=$1 dir=build/fuzz/run/$1 maxlen=4096
  case $t in fuzz_data_file|fuzz_radio_image) maxlen=12000 ;; esac
  mkdir -p "$dir/corpus"
  "$bin/$t" "$dir/corpus" "tests/fuzz/corpus/$t" -max_total_time="$seconds" -max_len="$maxlen" \
    -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$dir/" >"$dir/log" 2>&1
}

failed=0
pids=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$t" &
  pids+=("$!")
done
for i in "${!targets[@]}"; do wait "${pids[$i]}" || true; done

printf '%-24s %12s %8s %8s\n' target executions cov ft
for t in "${targets[@]}"; do
  log=build/fuzz/run/$t/log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  printf '%-24s %12s %8s %8s\n' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}"
  if grep -qE '^==[0-9]+==ERROR|^SUMMARY: |property failed|deadly signal' "$log"; then
    failed=1
    echo "!! $t failed; its input and log are in build/fuzz/run/$t/:" >&2
    grep -E 'property failed|ERROR|SUMMARY|runtime error' "$log" | head -5 >&2
  fi
done
exit $failed
