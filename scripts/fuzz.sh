#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with the address and
# undefined-behaviour sanitizers, preset "fuzz") and runs them, FUZZ_JOBS
# (default 2) at a time.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
#     Explores at random for the given time. Each target starts from its kept
#     inputs in tests/fuzz/corpus/<target> and from what earlier runs found
#     (build/fuzz/run/<target>/corpus). A crash or a failed property leaves its
#     input in build/fuzz/run/<target>/ and makes the script fail; replay it
#     with: build/fuzz/tests/fuzz/<target> <input>, and keep it in
#     tests/fuzz/corpus/<target>/ as regression_<what it shows>.
#
#   scripts/fuzz.sh --check [target ...]
#     What ./test.sh runs; the same commit always gives the same result. Every
#     kept input of tests/fuzz/corpus/<target> runs once, then the target
#     explores from those inputs alone (nothing of build/ is read) with a fixed
#     seed for a fixed number of runs. A finding is left in
#     build/fuzz/check/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; seconds=0; else
  seconds=${1:-60}
  [ $# -gt 0 ] && shift
fi
jobs=${FUZZ_JOBS:-2}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

bin=build/fuzz/tests/fuzz
if [ $# -gt 0 ]; then targets=("$@"); else
  mapfile -t targets < <(find "$bin" -maxdepth 1 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort)
fi

max_len() {
  case $1 in fuzz_data_file|fuzz_radio_image) echo 12000 ;; *) echo 4096 ;; esac
}

# Runs of the fixed exploration: the whole step takes about a minute on an
# idle 8-core machine (the data-file target opens real windows and is the
# slowest by far).
check_runs() {
  case $1 in
    fuzz_data_file) echo 400 ;;
    fuzz_session) echo 3000 ;;
    fuzz_lang_file|fuzz_protect_answer|fuzz_radio_image|fuzz_setup_session) echo 10000 ;;
    *) echo 20000 ;;
  esac
}

# Every target works in a scratch folder of its own, one per target and
# checkout, emptied when it starts (so a run that ended in a crash leaves
# nothing behind but that folder). What a check run may not take from chance:
# addresses (no address-space randomisation), Qt's hash seed, and the
# scratch folder's name; and libFuzzer does not take the values the code
# compares as material for its mutations (-use_cmp=0 -use_memmem=0), since
# pointers and paths among them differ from one environment to another.
scratch_root=/dev/shm
[ -d "$scratch_root" ] && [ -w "$scratch_root" ] || scratch_root=${TMPDIR:-/tmp}
checkout_id=$(pwd -P | md5sum | cut -c1-8)
norandom=(setarch "$(uname -m)" -R)
if [ $check = 1 ] && ! "${norandom[@]}" true 2>/dev/null; then
  echo "fuzz.sh: this system does not let setarch turn address randomisation off;" \
       "the fixed exploration may differ from run to run" >&2
  norandom=()
fi
# The target also starts with a fixed environment of its own: the variables
# lie on its stack, and with the instrumented code's stack depth among what
# libFuzzer learns from, a caller's longer or shorter environment would shift
# every frame and change the exploration.
fixed() {
  local t=$1; shift
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 \
    TMK_FUZZ_SCRATCH="$scratch_root/tmkfuzz-check-$checkout_id-$t" "${norandom[@]}" "$@"
}

run_random() {
  local t=$1 dir=build/fuzz/run/$1
  mkdir -p "$dir/corpus"
  TMK_FUZZ_SCRATCH="$scratch_root/tmkfuzz-run-$checkout_id-$t" "$bin/$t" "$dir/corpus" "tests/fuzz/corpus/$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" \
    -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$dir/" >"$dir/log" 2>&1
}

run_check() {
  local t=$1 dir=build/fuzz/check/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  local kept=()
  mapfile -t kept < <(find "tests/fuzz/corpus/$t" -maxdepth 1 -type f | LC_ALL=C sort)
  {
    echo "== replay of ${#kept[@]} kept inputs"
    fixed "$t" "$bin/$t" -timeout=60 -rss_limit_mb=4096 -artifact_prefix="$dir/" "${kept[@]}" || exit 1
    echo "== exploration, seed 1, $(check_runs "$t") runs"
    (IFS=,; echo "${kept[*]}") >"$dir/seeds"
    # No corpus folder: the kept inputs (in a fixed order) are the only start.
    fixed "$t" "$bin/$t" -seed=1 -runs="$(check_runs "$t")" -seed_inputs=@"$dir/seeds" -max_len="$(max_len "$t")" \
      -use_cmp=0 -use_memmem=0 -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$dir/"
  } >"$dir/log" 2>&1
}

failed=0
pids=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  if [ $check = 1 ]; then run_check "$t" & else run_random "$t" & fi
  pids+=("$!")
done
for i in "${!targets[@]}"; do wait "${pids[$i]}" || true; done

printf '%-24s %12s %8s %8s  %s\n' target executions cov ft findings
for t in "${targets[@]}"; do
  if [ $check = 1 ]; then log=build/fuzz/check/$t/log; else log=build/fuzz/run/$t/log; fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  # libFuzzer stops at its first finding: 0, or 1 with the input it wrote.
  finding=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | head -1)
  if [ -n "$finding" ]; then findings="1: $finding"; else findings=0; fi
  printf '%-24s %12s %8s %8s  %s\n' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$findings"
  if grep -qE '^==[0-9]+==ERROR|^SUMMARY: |property failed|deadly signal' "$log" ||
     { [ $check = 1 ] && ! grep -q '^Done' "$log"; }; then
    failed=1
    echo "!! $t failed; its input and log are in $(dirname "$log")/:" >&2
    grep -E 'property failed|ERROR|SUMMARY|runtime error|Running: ' "$log" | tail -5 >&2
  fi
done
exit $failed
