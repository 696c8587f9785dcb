#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for SECONDS (default 60) on
# its seed corpus in fuzz/corpus/, printing the executions per target. Exits non-zero on a finding;
# the input that broke a property is kept in build-fuzz/findings/.
# Usage: bench/fuzz.sh [SECONDS]       FUZZ_RUNS=N caps the executions of each target as well;
#                                      FUZZ_SEED=N starts every target from that seed (else random).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
targets=(fuzz_record_fields fuzz_record_loader fuzz_repair fuzz_players)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DPLUMBRIX_FUZZ=ON >/dev/null
cmake --build "$build" -j 2 >/dev/null

# The storage targets write a scratch file per input: a memory file system keeps that fast.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/plumbrix-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/findings" "$build/logs"

failed=0
printf '%-20s %12s %8s %10s\n' target executions seconds "exec/s"
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$build/findings/$t-")
  if [ -n "${FUZZ_RUNS:-}" ]; then args+=(-runs="$FUZZ_RUNS"); fi
  if [ -n "${FUZZ_SEED:-}" ]; then args+=(-seed="$FUZZ_SEED"); fi
  log="$build/logs/$t.log"
  # New inputs go to the first folder (build-fuzz/corpus); the seeds in fuzz/corpus stay as they are.
  start=$(date +%s.%N)
  if TMPDIR="$scratch" "$build/fuzz/$t" "${args[@]}" "$build/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    status=ok
  else
    status=FAILED
    failed=1
  fi
  end=$(date +%s.%N)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  runs=${runs:-0}
  awk -v t="$t" -v n="$runs" -v a="$start" -v b="$end" -v s="$status" \
    'BEGIN { d = b - a; printf "%-20s %12d %8.1f %10.0f %s\n", t, n, d, (d > 0 ? n / d : 0), s }'
  if [ "$status" != ok ]; then
    grep -E 'property violated|ERROR: |SUMMARY: |runtime error' "$log" | head -20 || true
    echo "full log: $log"
  fi
done
exit "$failed"
