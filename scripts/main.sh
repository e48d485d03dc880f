#!/usr/bin/env bash
# Builds everything (optimized, with the system compiler, g++ on Debian) and
# runs the main job on the bundled data: the sample texts translated through
# the engine's exported functions, in both directions. With arguments, they go
# to the driver instead:
#   bash scripts/main.sh En2Es "The house is big."
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/bootstrap.sh
source scripts/build_env.sh
build="${QOB_BUILD:-build}"
cmake -S . -B "$build" "${cmake_args[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$cores"
# The deliverables as their callers find them.
"$build/bin/qob_probe"

translate="$build/bin/qob_translate"
if (($#)); then
  exec "$translate" "$@"
fi
for pair in En2Es Es2En; do
  sample="data/samples/$(echo "${pair:0:2}" | tr 'A-Z' 'a-z').txt"
  echo
  echo "== $pair: $sample"
  "$translate" -i "$sample" "$pair" | paste -d '\n' "$sample" - | sed '2~2s/^/   -> /'
done
