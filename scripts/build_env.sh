# Sourced by the scripts that build (set -u safe); expects $root, the project
# root. Every build goes through ccache, which keys its entries on paths
# relative to the project root (CCACHE_BASEDIR), so that a fresh clone in
# another folder on the same machine hits what an earlier one compiled. The
# build folder must lie under the root for that; the defaults do.
export CCACHE_BASEDIR="$root"
launcher_args=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cores="$(nproc)"  # the cores this process may use (taskset narrows it)
