#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors,
# then runs every test, the engine logger's threads test under ThreadSanitizer and a short pass of the fuzz
# targets. Pass extra ctest arguments after the script (e.g. -R Coroutine). KMT_TSAN=0 skips the ThreadSanitizer
# pass; KMT_FUZZ_RUNS sets the fuzz pass's length (0 skips it), KMT_LEVEL_FUZZ_RUNS the level target's (a tenth
# of it by default); KMT_JOBS the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
# A fresh machine needs nothing else: the set-up installs only what is missing.
bash scripts/setup.sh
build_dir=${KMT_TEST_BUILD_DIR:-build-test}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKMT_SANITIZE=ON -DKMT_WERROR=ON >/dev/null
cmake --build "$build_dir" --parallel "${KMT_JOBS:-$(nproc)}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"

# The engine logger takes messages from any thread: its test runs once more under ThreadSanitizer, in a build
# of its own that holds only what that test needs.
if [ "${KMT_TSAN:-1}" != 0 ]; then
  tsan_dir=${KMT_TSAN_BUILD_DIR:-build-tsan}
  cmake -S . -B "$tsan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKMT_TSAN=ON -DKMT_WERROR=ON \
    -DKMT_BUILD_BENCH=OFF >/dev/null
  cmake --build "$tsan_dir" --parallel "${KMT_JOBS:-$(nproc)}" --target engine_log_tsan_test advert_thread_tsan_test
  TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1} "$tsan_dir/tests/framework/core/engine_log_tsan_test"
  # Only the test whose network raises its events on other threads: the rest of the file is single-threaded.
  TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1} "$tsan_dir/tests/framework/ui/advert_thread_tsan_test" \
    --gtest_filter='*FromAnotherThread*'
fi

# The fuzz targets need clang++; a fixed seed and run count keep the pass short and repeatable.
fuzz_runs=${KMT_FUZZ_RUNS:-10000}
if [ "$fuzz_runs" -gt 0 ]; then
  fuzz_dir=${KMT_FUZZ_BUILD_DIR:-build-fuzz}
  cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DKMT_FUZZ=ON -DKMT_BUILD_TESTS=OFF -DKMT_BUILD_BENCH=OFF >/dev/null
  cmake --build "$fuzz_dir" --parallel "${KMT_JOBS:-$(nproc)}" --target text_fuzz level_fuzz
  new_units=$(mktemp -d)
  trap 'rm -rf "$new_units"' EXIT
  # New inputs go to the temporary folder, so the seed corpora in the repository stay as they are;
  # an input that fails is kept in fuzz-out/.
  mkdir -p fuzz-out
  "$fuzz_dir/tools/fuzz/text_fuzz" -runs="$fuzz_runs" -seed=1 -max_len=4096 -artifact_prefix=fuzz-out/ \
    "$new_units" tools/fuzz/corpus 2>"$new_units/log" || { tail -n 60 "$new_units/log"; exit 1; }
  tail -n 1 "$new_units/log"
  # A level input builds a whole board, so its pass is shorter; level files are a few kilobytes long.
  level_runs=${KMT_LEVEL_FUZZ_RUNS:-$((fuzz_runs / 10))}
  mkdir -p "$new_units/level"
  "$fuzz_dir/tools/fuzz/level_fuzz" -runs="$level_runs" -seed=1 -max_len=32768 -timeout=60 \
    -artifact_prefix=fuzz-out/level- "$new_units/level" tools/fuzz/level-corpus 2>"$new_units/level.log" ||
    { tail -n 60 "$new_units/level.log"; exit 1; }
  tail -n 1 "$new_units/level.log"
fi
