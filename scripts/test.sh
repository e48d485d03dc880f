#!/usr/bin/env bash
# Builds every library and test under AddressSanitizer and
# UndefinedBehaviorSanitizer, runs all tests, then builds the fuzz targets
# with clang and runs each briefly from its seed corpus.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/bootstrap.sh

jobs="$(nproc)"
build="${QOB_TEST_BUILD:-build-asan}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQOB_SANITIZE=ON -DQOB_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fuzz_status=0
if [ "${QOB_SKIP_FUZZ:-0}" != "1" ]; then
  fuzz="$(realpath -m "${QOB_FUZZ_BUILD:-build-fuzz}")"
  CC=clang CXX=clang++ cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOB_FUZZ=ON >/dev/null
  cmake --build "$fuzz" -j "$jobs"
  seconds="${QOB_FUZZ_SECONDS:-10}"
  if [ -f "$fuzz/fuzzers.txt" ]; then
    while IFS='|' read -r name corpus; do
      [ -n "$name" ] || continue
      work="$fuzz/fuzz-work/$name"
      mkdir -p "$work"
      args=("$work")
      if [ -n "$corpus" ] && [ -d "$corpus" ]; then args+=("$corpus"); fi
      echo "fuzz: $name for ${seconds}s"
      if ! (cd "$fuzz/bin" && "./$name" -max_total_time="$seconds" -rss_limit_mb=2048 \
              -artifact_prefix="$work-" "${args[@]}" >"$work.log" 2>&1); then
        echo "fuzz: $name FAILED; last lines of $work.log:"
        tail -n 40 "$work.log"
        fuzz_status=1
      fi
    done <"$fuzz/fuzzers.txt"
  fi
fi

test_status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600) || test_status=$?
if [ "$fuzz_status" -ne 0 ]; then echo "fuzz targets found problems"; exit 1; fi
exit "$test_status"
