# Sourced by the scripts that build (set -u safe); expects $root, the project
# root. Every build goes through ccache, which keys its entries on paths
# relative to the project root (CCACHE_BASEDIR), so that a fresh clone in
# another folder on the same machine hits what an earlier one compiled. The
# build folder must lie under the root for that; the defaults do.
export CCACHE_BASEDIR="$root"
# The test programs share a precompiled header (QOB_TEST_HEADER): the cache
# serves the sources that use it only when told that the header's macros
# and time stamps are in its key already (no source reads __DATE__ or
# __TIME__).
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake_args=(-G Ninja -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
clang_args=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
# The optimized tree's configuration, the same for the main job
# (scripts/main.sh) and CI's second tree (scripts/test.sh), which shares it:
# the system compiler, Release for everything the job ships, in unity
# batches as in the sanitizer tree (a cold build parses the shared headers
# once per batch instead of once per source: several times faster); the
# test programs' own sources unoptimized, as the code under test is what
# that tree's tests are for (the top CMakeLists.txt); whole suites share a
# test process, as in the sanitizer tree (QOB_TEST_BATCHES), since starting
# a test program costs more than most cases. A build by hand without these
# arguments compiles one object per source, which shows a source that does
# not include what it uses.
optimized_args=(-DCMAKE_BUILD_TYPE=Release -DQOB_UNITY=ON -DQOB_TEST_OPTIMIZATION=-O0
  -DQOB_TEST_BATCHES=ON)
cores="$(nproc)"  # the cores this process may use (taskset narrows it)

# CMake keeps the compiler a build folder was first configured with: before a
# clang build, a folder made with another one (g++ by hand, say) is
# configured afresh.
forget_other_compiler() {
  local build="$1"
  if [ -f "$build/CMakeCache.txt" ] &&
     ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt"; then
    echo "$build was configured with another compiler; configuring it afresh"
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
}
