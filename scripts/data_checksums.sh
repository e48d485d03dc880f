#!/usr/bin/env bash
# Prints a checksum line for every data file a build tree made: the built
# data (<build>/data, without CMake's own files) and the data files of its
# staged installation (<build>/stage, the entries of data/stage/layout.txt
# that come from the build's data folder), sorted by path. A test run must
# leave them as built: scripts/test.sh compares the lines before and after.
#
#   scripts/data_checksums.sh <build tree>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tree="$1"
cd "$tree"
{
  if [ -d data ]; then
    find data -type f ! -path 'data/CMakeFiles/*' ! -name 'CTestTestfile.cmake' \
      ! -name 'cmake_install.cmake' -print0
  fi
  if [ -d stage ]; then
    # "file" and "tree" entries whose source lies in the build's data folder.
    awk -F'\t' '($1 == "file" || $1 == "tree") && $3 ~ /^data\// { print "stage/" $2 }' \
      "$root/data/stage/layout.txt" |
      while IFS= read -r path; do
        if [ -d "$path" ]; then
          find "$path" -type f -print0
        elif [ -f "$path" ]; then
          printf '%s\0' "$path"
        fi
      done
  fi
} | LC_ALL=C sort -z | xargs -0 -r sha256sum
