#!/usr/bin/env bash
# Installs what is needed, builds every test with the sanitizers and runs them all.
set -euo pipefail
# The processor time (user + system, whole seconds) of this shell's finished children:
# fields 16 and 17 of its stat line, counted after the command name.
children_cpu() {
  sed 's/^.*) //' "/proc/$$/stat" | awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) / hz }'
}
# Each stage's wall and processor time, printed at the end beside the whole run's, so that
# the builds' share of a run can be told from the tests'.
stage_lines=()
stage_wall=0
stage_cpu=0
stage_done() {
  local cpu
  cpu="$(children_cpu)"
  stage_lines+=("$(printf '  %-24s %4d s wall, %4d s CPU' "$1" $((SECONDS - stage_wall)) $((cpu - stage_cpu)))")
  stage_wall=$SECONDS
  stage_cpu=$cpu
}
# The run's wall time and the processor time of everything it ran (user + system, read
# from the kernel's count of this shell's finished children), printed at the end whether
# it passes or fails, after the five slowest test entries of the run with their times. A
# busy machine stretches the wall time; the processor time is the figure to compare
# between runs.
report_times() {
  local cpu line
  if [[ -s "$test_log" ]]; then
    echo "test.sh: the five slowest test entries:"
    # ctest's result lines: "  3/120 Test  #17: name ......   Passed   12.34 sec".
    sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec *$/\2 \1/p' "$test_log" |
      sort -rn | head -n 5 | awk '{ printf "  %8.1f s  %s\n", $1, $2 }'
  fi
  if ((${#stage_lines[@]})); then
    echo "test.sh: its stages:"
    for line in "${stage_lines[@]}"; do
      echo "$line"
    done
  fi
  cpu="$(children_cpu)"
  echo "test.sh: $((SECONDS / 60)) min $((SECONDS % 60)) s wall," \
    "$((cpu / 60)) min $((cpu % 60)) s CPU (user + system)"
}
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# What ctest printed in this run, for the report of the slowest entries.
test_log="$root/build/test-times.log"
rm -f "$test_log"
trap report_times EXIT
"$root/scripts/install-deps.sh"
stage_done "installing"
build="$root/build/test"
export CCACHE_BASEDIR="$root"
# The sanitizer builds compile with clang: unoptimised code with the sanitizers costs it
# about 60% of gcc's processor time. The release build (run.sh) stays with the system's
# default compiler, so both compilers' warnings are seen.
compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
# Both builds compile their sources in batches, one compiler run for each (the batch sizes
# per kind of code are in cmake/Subsystem.cmake).
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compiler[@]}" "${unity[@]}" \
  -DVELKARIS_SANITIZE=ON -DVELKARIS_WERROR=ON -DVELKARIS_TESTS=ON -DVELKARIS_BENCH=ON >/dev/null
cmake --build "$build"
stage_done "sanitizer build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
# Every entry runs once: a failure is a fault to find, not a turn to retry. The long test
# programs run as several entries (shards, cmake/Subsystem.cmake), so that the entries
# keep every core busy and each stays far within its time limit.
ctest --output-on-failure -j"$(nproc)" | tee -a "$test_log"
stage_done "sanitizer tests"

# The drawing, framing, code-page, archive-table, map-frame and start-up benchmarks run once
# each, so that they keep building and running; their figures come from a Release build on a
# quiet machine. The map's windowed client stands still for a second only.
for bench in bench_RenderSceneBench bench_PacketFramingBench bench_CodePageBench bench_ArchiveTableBench \
  bench_MapFrameBench bench_StartUpBench; do
  SDL_VIDEODRIVER=dummy VELKARIS_HEADLESS=1 TZ=UTC VELKARIS_BENCH_WINDOWED_SECONDS=1 "$build/$bench" \
    --benchmark_min_time=0.001 >/dev/null
done
stage_done "benchmarks"

# Every fuzz target is built once (clang with libFuzzer and the sanitizers, in build/fuzz),
# so that a change to what they link cannot break them unseen; the seed replays above ran
# their inputs, and scripts/fuzz.sh runs them.
"$root/scripts/fuzz.sh" build
stage_done "fuzz build"

# The suites that start threads (names ending in "Threads", tests/README.md) once more
# under ThreadSanitizer. Every library is built (about six processor-minutes): the whole
# way into a map and the local servers run there with all their threads.
tsan="$root/build/tsan"
cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compiler[@]}" "${unity[@]}" \
  -DVELKARIS_TSAN=ON -DVELKARIS_WERROR=ON -DVELKARIS_TESTS=ON -DVELKARIS_SUBSYSTEMS="" >/dev/null
cmake --build "$tsan" --target threads_tests
stage_done "ThreadSanitizer build"
(cd "$tsan" && ctest --output-on-failure) | tee -a "$test_log"
stage_done "ThreadSanitizer tests"
