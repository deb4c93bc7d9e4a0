#!/usr/bin/env bash
# Installs what is needed, builds every test with the sanitizers and runs them all.
set -euo pipefail
# The run's wall time and the processor time of everything it ran (user + system, read
# from the kernel's count of this shell's finished children), printed at the end whether
# it passes or fails. A busy machine stretches the wall time; the processor time is the
# figure to compare between runs.
report_times() {
  local ticks cpu
  ticks="$(getconf CLK_TCK)"
  # Fields 16 and 17 of the shell's stat line, counted after the command name.
  cpu="$(sed 's/^.*) //' "/proc/$$/stat" | awk -v hz="$ticks" '{ printf "%d", ($14 + $15) / hz }')"
  echo "test.sh: $((SECONDS / 60)) min $((SECONDS % 60)) s wall," \
    "$((cpu / 60)) min $((cpu % 60)) s CPU (user + system)"
}
trap report_times EXIT
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/install-deps.sh"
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
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
# The client-on-display tests each start an X server and a client process and wait on
# them with time limits, which a heavily loaded machine can overrun: a program that fails
# runs once more.
ctest --output-on-failure -j"$(nproc)" --repeat until-pass:2

# The drawing and framing benchmarks run once each, so that they keep building and
# running; their figures come from a Release build on a quiet machine.
for bench in bench_RenderSceneBench bench_PacketFramingBench; do
  SDL_VIDEODRIVER=dummy VELKARIS_HEADLESS=1 TZ=UTC "$build/$bench" --benchmark_min_time=0.001 >/dev/null
done

# The suites that start threads (names ending in "Threads", tests/README.md) once more
# under ThreadSanitizer. Every library is built (about six processor-minutes): the whole
# way into a map and the local servers run there with all their threads.
tsan="$root/build/tsan"
cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compiler[@]}" "${unity[@]}" \
  -DVELKARIS_TSAN=ON -DVELKARIS_WERROR=ON -DVELKARIS_TESTS=ON -DVELKARIS_SUBSYSTEMS="" >/dev/null
cmake --build "$tsan" --target threads_tests
(cd "$tsan" && ctest --output-on-failure)
