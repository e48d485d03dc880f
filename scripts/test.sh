#!/usr/bin/env bash
# CI's test job: first the house rules (the layers' include rules of
# scripts/check_layers.py and the formatting of changed lines,
# scripts/check_format.py), then the tests in two trees:
# 1. one clang build under AddressSanitizer and UndefinedBehaviorSanitizer
#    whose libraries also carry libFuzzer's coverage hooks, so the tests and
#    the fuzz targets link the same objects. Every fuzz target runs briefly
#    from its seed corpus, as many at once as there are cores, and CTest runs
#    every test, also in parallel;
# 2. the optimized tree of the main job (scripts/main.sh: the system
#    compiler, Release, the same folder and options, optimized_args in
#    scripts/build_env.sh, so that the main job afterwards finds it built),
#    where CTest runs every test again but the GUI ones, which depend on no
#    optimization and ran in the first tree: it builds all but the GUI test
#    programs. Faults that only the optimizer shows in the code under test
#    (undefined behaviour, uninitialised reads, evaluation order) fail here;
#    the test programs' own sources compile there in batches, unoptimized.
# Ends with the time of each phase, then the CTest summaries.
#
#   QOB_TEST_BUILD     sanitizer build folder (default build-asan)
#   QOB_BUILD          optimized build folder, the main job's (default build)
#   QOB_FUZZ_SECONDS   how long each fuzz target runs (default 5)
#   QOB_SKIP_FUZZ=1    builds the fuzz targets but does not run them
#   QOB_OPTIMIZED_TESTS=0  leaves the optimized tree out (by default it is
#                      built and tested on every machine)
set -euo pipefail
export LC_NUMERIC=C  # "." in the phase times
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

phase_names=()
phase_seconds=()
phase_start=$EPOCHREALTIME
# Closes the running phase under the given name and starts the next one.
end_phase() {
  local now=$EPOCHREALTIME
  phase_names+=("$1")
  phase_seconds+=("$(awk -v a="$phase_start" -v b="$now" 'BEGIN { printf "%.1f", b - a }')")
  phase_start=$now
}

bash scripts/bootstrap.sh
source scripts/build_env.sh
end_phase "set-up"

# The house rules: each layer rule of the includes, then the formatting of
# the changed lines. Each prints nothing when it holds.
checks_failed=()
for rule in $(python3 scripts/check_layers.py --list) format; do
  if [ "$rule" = format ]; then
    python3 scripts/check_format.py || checks_failed+=("$rule")
  else
    python3 scripts/check_layers.py "$rule" || checks_failed+=("$rule")
  fi
done
if ((${#checks_failed[@]})); then
  echo "house rules broken: ${checks_failed[*]}"
  exit 1
fi
end_phase "house rules"

build="$(realpath -m "${QOB_TEST_BUILD:-build-asan}")"
forget_other_compiler "$build"
# A unity build (QOB_UNITY) and line tables in place of full debug information
# (-g1: the sanitizers' reports still name file and line) keep a cold build
# on a 2-core machine within CI's time. A sanitizer process costs about half
# a CPU-second to start and to scan for leaks at exit, more than most cases
# take, so whole suites share a process (QOB_TEST_BATCHES).
cmake -S . -B "$build" "${cmake_args[@]}" "${clang_args[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQOB_UNITY=ON \
  -DQOB_SANITIZE=ON -DQOB_FUZZ=ON -DQOB_BENCH=OFF -DQOB_TEST_BATCHES=ON >/dev/null
cmake --build "$build" -j "$cores"
end_phase "configure and build"

# intercept_tls_get_addr=0: this sanitizer runtime takes a heap block that
# happens to sit at a fixed page offset for an old-style dynamic TLS header and
# reads past it, so the leak checker's tracer crashes now and then at exit in a
# process that loaded a module with thread-local data. The test passed; only
# the check at exit failed.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Runs one fuzz target for $seconds from its seed corpus and records its exit
# status beside its log. New inputs go to a work corpus under the build
# folder; a crashing input goes to fuzz-findings/<target>/.
seconds="${QOB_FUZZ_SECONDS:-5}"
run_fuzzer() {
  local name="$1" corpus="$2"
  local work="$build/fuzz-work/$name" findings="$build/fuzz-findings/$name/"
  mkdir -p "$work" "$findings"
  local args=("$work")
  if [ -n "$corpus" ] && [ -d "$corpus" ]; then args+=("$corpus"); fi
  local status=0
  # The outer limit only catches a target that never starts or never stops.
  (cd "$build/bin" && timeout --kill-after=10 $((seconds + 300)) "./$name" \
      -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$findings" \
      "${args[@]}" >"$work.log" 2>&1) || status=$?
  echo "$status" >"$work.status"
}

fuzz_failed=()
if [ "${QOB_SKIP_FUZZ:-0}" != "1" ] && [ -f "$build/fuzzers.txt" ]; then
  names=()
  while IFS='|' read -r name corpus; do
    [ -n "$name" ] || continue
    names+=("$name")
    rm -f "$build/fuzz-work/$name.status"
    while (($(jobs -rp | wc -l) >= cores)); do wait -n || true; done
    run_fuzzer "$name" "$corpus" &
  done <"$build/fuzzers.txt"
  wait
  echo "fuzz: ${#names[@]} targets, ${seconds}s each, $cores at a time"
  for name in "${names[@]}"; do
    work="$build/fuzz-work/$name"
    status="$(cat "$work.status" 2>/dev/null || echo "no status")"
    [ "$status" = "0" ] && continue
    fuzz_failed+=("$name")
    echo "fuzz: $name FAILED (exit $status); last lines of $work.log:"
    tail -n 40 "$work.log"
    # libFuzzer names each input it keeps: "Test unit written to <path>".
    sed -n 's/.*Test unit written to //p' "$work.log" | while read -r input; do
      echo "fuzz: $name: input kept in $input"
      echo "fuzz:   to reproduce: (cd $build/bin && ./$name $input)"
    done
  done
fi
end_phase "fuzz"

# Runs CTest in the tree $1 with the further arguments; its summary is held
# back in $1/ctest-summary.txt and printed after the phase times. Records a
# failure in test_status. The tests read the built data and the staged
# installation but never change them (a test that writes works on a copy):
# their checksums after the run must be those of before, or the run fails
# with the list of the files that changed.
test_status=0
run_ctest() {
  local tree="$1"
  shift
  local summary="$tree/ctest-summary.txt"
  rm -f "$summary"
  local before="$tree/data-checksums-before.txt" after="$tree/data-checksums-after.txt"
  bash scripts/data_checksums.sh "$tree" >"$before"
  local status=0
  (cd "$tree" && ctest --output-on-failure -j "$cores" --timeout 600 "$@") 2>&1 |
    awk -v held_file="$summary" '
      /tests passed, .* failed out of/ { held = 1 }
      held { print > held_file; next }
      { print; fflush() }' || status=$?
  bash scripts/data_checksums.sh "$tree" >"$after"
  if ! cmp -s "$before" "$after"; then
    echo "the tests changed the built data of $tree:" | tee -a "$summary"
    # A line is a SHA-256 (64 digits), two blanks and the path.
    awk 'NR == FNR { sum[substr($0, 67)] = $1; next }
         { path = substr($0, 67)
           if (!(path in sum)) print "  " path " (new)"
           else if (sum[path] != $1) print "  " path
           delete sum[path] }
         END { for (path in sum) print "  " path " (removed)" }' "$before" "$after" |
      tee -a "$summary"
    status=1
  fi
  if ((status != 0)); then test_status=$status; fi
}
summaries=()
run_ctest "$build"
summaries+=("$build")
end_phase "tests"

if [ "${QOB_OPTIMIZED_TESTS:-1}" != "0" ]; then
  optimized="$(realpath -m "${QOB_BUILD:-build}")"
  # The main job's configuration, word for word (scripts/main.sh).
  cmake -S . -B "$optimized" "${cmake_args[@]}" "${optimized_args[@]}" >/dev/null
  cmake --build "$optimized" -j "$cores" --target all_but_gui_tests
  end_phase "optimized build"
  run_ctest "$optimized" -LE '^gui$'
  summaries+=("$optimized")
  end_phase "optimized tests"
fi

if ((${#fuzz_failed[@]})); then
  echo "fuzz targets with findings: ${fuzz_failed[*]}"
fi
echo "time per phase:"
for i in "${!phase_names[@]}"; do
  echo "${phase_names[$i]}|${phase_seconds[$i]}"
done | awk -F'|' '{ printf "  %-20s %7.1f s\n", $1, $2; total += $2 }
                  END { printf "  %-20s %7.1f s\n", "total", total }'
for tree in "${summaries[@]}"; do
  summary="$tree/ctest-summary.txt"
  if [ -f "$summary" ]; then
    # A tree that batches its cases counts them on the first line of each
    # program's list of batches (cmake/QobTestBatches.cmake).
    read -r batches cases < <(find "$tree" -name '*_batches.cmake' -exec cat {} + | awk '
        /^# [0-9]+ cases$/ { cases += $2 }
        /^add_test\(/ { batches++ }
        END { print batches + 0, cases + 0 }')
    if ((batches)); then
      echo "tests in $tree ($batches of them run $cases cases in batches of whole suites):"
    else
      echo "tests in $tree:"
    fi
    cat "$summary"
    rm -f "$summary"
  fi
done

if ((${#fuzz_failed[@]})); then exit 1; fi
exit "$test_status"
