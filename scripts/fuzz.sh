#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer)
# in build/fuzz and runs each for a bounded time, starting from its seed corpus and its
# saved findings. New inputs go to build/fuzz/corpus/<target>; a crash leaves its input
# in build/fuzz/findings/ and stops the run with a failure.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
# FUZZ_JOBS=N runs N fuzzing processes per target (default 1).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true

"$root/scripts/install-deps.sh"
if ! command -v clang++ >/dev/null 2>&1; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get install -y clang libclang-rt-dev || $sudo apt-get install -y clang
fi

build="$root/build/fuzz"
export CCACHE_BASEDIR="$root"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVELKARIS_FUZZ=ON -DVELKARIS_TESTS=OFF -DVELKARIS_WERROR=OFF >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/fuzz/targets/*.cpp; do
    targets+=("$(basename "$src" .cpp)")
  done
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VELKARIS_HEADLESS=1 TZ=UTC
jobs="${FUZZ_JOBS:-1}"
status=0
cd "$build"
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$work" "$findings"
  seeds=()
  for d in "$root/fuzz/corpus/$t" "$root/fuzz/regressions/$t"; do
    [ -d "$d" ] && seeds+=("$d")
  done
  echo "== fuzz_$t for ${seconds}s"
  if ! "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -jobs="$jobs" -workers="$jobs" -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "${seeds[@]}" >"$build/$t.log" 2>&1; then
    echo "!! fuzz_$t found a problem: see $build/$t.log and $findings/"
    status=1
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$build/$t.log" | tail -1 || true
  fi
done
exit $status
