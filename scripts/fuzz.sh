#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer)
# in build/fuzz and runs each for a bounded time, starting from its seed corpus and its
# saved findings. New inputs go to build/fuzz/corpus/<target>; a crash, leak or timeout
# leaves its input in build/fuzz/findings/<target>/ and makes the script fail.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
#   scripts/fuzz.sh build [target ...]   only builds them (test.sh builds every target so)
# FUZZ_JOBS=N runs N fuzzing processes per target (default 1).
# FUZZ_PARALLEL=N fuzzes N targets at a time (default 1).
# FUZZ_NICE=N runs the fuzzers at that niceness (default 19), so they give way to builds.
# FUZZ_TIMEOUT=S calls an input that runs longer than S seconds a finding (default 25:
# the clock is the wall clock, and a niced fuzzer on a busy machine gets little of it).
# FUZZ_BUILD_JOBS=N and FUZZ_BUILD_LOAD=L build with at most N compiler runs, and start no
# new one while the load is above L (defaults: the processor count, no load limit).
# Only the named targets and the libraries they link are built (a name that is no target
# stops the script before building), and the sources are compiled in batches as the test
# build's are: a run of a few targets finishes on a small or busy machine.
# One line per target (seconds, runs, runs per second, new inputs, peak memory, result)
# is added to build/fuzz/summary.txt. FUZZ_BUILD_DIR=DIR builds in DIR instead of build/fuzz.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_only=0
if [ "${1:-}" = build ]; then
  build_only=1
  shift
  seconds=0
else
  seconds="${1:-60}"
  shift || true
fi

"$root/scripts/install-deps.sh"
if ! command -v clang++ >/dev/null 2>&1; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get install -y clang libclang-rt-dev || $sudo apt-get install -y clang
fi

build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
export CCACHE_BASEDIR="$root"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 \
  -DVELKARIS_FUZZ=ON -DVELKARIS_TESTS=OFF -DVELKARIS_WERROR=OFF >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/fuzz/targets/*.cpp; do
    targets+=("$(basename "$src" .cpp)")
  done
fi
for t in "${targets[@]}"; do
  if [ ! -f "$root/fuzz/targets/$t.cpp" ]; then
    echo "fuzz.sh: no target $t (fuzz/targets/$t.cpp)" >&2
    exit 2
  fi
done
build_flags=(-j"${FUZZ_BUILD_JOBS:-$(nproc)}")
if [ -n "${FUZZ_BUILD_LOAD:-}" ]; then build_flags+=(-l"$FUZZ_BUILD_LOAD"); fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}" -- "${build_flags[@]}"
if [ "$build_only" = 1 ]; then
  exit 0
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VELKARIS_HEADLESS=1 TZ=UTC
jobs="${FUZZ_JOBS:-1}"
parallel="${FUZZ_PARALLEL:-1}"
niceness="${FUZZ_NICE:-19}"
cd "$build"

# Inputs larger than most files of the format are worth trying only where real files are
# that large: world files carry a 64 KB box tree.
max_len_of() {
  case "$1" in
    rsw) echo 262144 ;;
    lua) echo 16384 ;;
    *) echo 65536 ;;
  esac
}

# Fuzzes one target; prints its summary line and fails on a finding.
run_one() {
  local t="$1"
  local work="$build/corpus/$t"
  local findings="$build/findings/$t"
  local log="$build/$t.log"
  mkdir -p "$work" "$findings" "$build/run/$t"
  # Each target runs in its own folder: with more than one job libFuzzer writes
  # fuzz-<n>.log files into the current one.
  cd "$build/run/$t"
  rm -f fuzz-*.log
  local seeds=()
  for d in "$root/fuzz/corpus/$t" "$root/fuzz/regressions/$t"; do
    if [ -d "$d" ]; then seeds+=("$d"); fi
  done
  local started result
  started=$(date +%s)
  result=ok
  if ! nice -n "$niceness" "$build/fuzz_$t" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-25}" -rss_limit_mb=2048 \
      -max_len="$(max_len_of "$t")" -jobs="$jobs" -workers="$jobs" -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "${seeds[@]}" >"$log" 2>&1; then
    result="FINDING (see $log and $findings/)"
  fi
  # With more than one job the statistics are in the per-job logs.
  local stats=("$log")
  if [ "$jobs" -gt 1 ]; then stats=("$build/run/$t"/fuzz-*.log); fi
  local runs rate added rss
  runs=$(grep -h "stat::number_of_executed_units" "${stats[@]}" 2>/dev/null | awk '{s += $2} END {print s + 0}')
  rate=$(grep -h "stat::average_exec_per_sec" "${stats[@]}" 2>/dev/null | awk '{s += $2} END {print s + 0}')
  added=$(grep -h "stat::new_units_added" "${stats[@]}" 2>/dev/null | awk '{s += $2} END {print s + 0}')
  rss=$(grep -h "stat::peak_rss_mb" "${stats[@]}" 2>/dev/null | awk '$2 > m {m = $2} END {print m + 0}')
  local line
  line=$(printf '%s %-15s %5ss x%s  runs %10s  %7s/s  new %5s  rss %4s MB  %s' \
    "$(date -u +%FT%TZ)" "$t" "$(( $(date +%s) - started ))" "$jobs" "$runs" "$rate" "$added" "$rss" "$result")
  echo "$line"
  echo "$line" >>"$build/summary.txt"
  [ "$result" = ok ]
}

status=0
running=0
for t in "${targets[@]}"; do
  echo "== fuzz_$t for ${seconds}s"
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
