#!/usr/bin/env bash
# Byte-for-byte check of the engine's translations: translates the benchmark
# texts in every bundled direction with qob_translate and, given a baseline
# folder written by an earlier run, compares every output with it.
#
#   bench/translation_check.sh BUILD_DIR OUTPUT_DIR [BASELINE_DIR]
#
# Per direction it translates the source language's 10,000-word text
# (bench/data/<src>_10k.txt, where there is one; for Italian the seeded text
# of make_romance_text.py), the everyday text of every language
# (bench/data/everyday), and the sources of the direction's rows of the
# acceptance table. OUTPUT_DIR gets <Dir>.<text>.txt per translation and
# <Dir>.<text>.stats with qob_translate's word and CPU-second figures.
# Without a baseline the run only writes (make the baseline before a change,
# then check after it). Exit status 0 when every output equals the
# baseline's, 1 when one differs or is missing, 2 for a wrong command line
# or a failed translation. QOB_CHECK_JOBS sets the parallel runs (default 3).
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
  sed -n '2,17p' "$0" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
out=$2
baseline=${3:-}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
translate=$build/bin/qob_translate
[[ -x $translate ]] || { echo "no $translate" >&2; exit 2; }
[[ -z $baseline || -d $baseline ]] || { echo "no baseline folder $baseline" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

directions=(En2Es Es2En En2Fr En2It Es2Fr Es2It Fr2En Fr2Es Fr2It It2De De2It It2En It2Es It2Fr)

# The inputs, once, in a folder of their own.
inputs=$out/.inputs
rm -rf "$inputs"
mkdir -p "$inputs"
for lang in en es fr; do
  cp "$source_dir/bench/data/${lang}_10k.txt" "$inputs/${lang}.10k.txt"
done
python3 "$source_dir/bench/data/make_romance_text.py" it > "$inputs/it.10k.txt"
for lang in de en es fr it; do
  cp "$source_dir/bench/data/everyday/$lang.txt" "$inputs/everyday-$lang.txt"
done
for dir in "${directions[@]}"; do
  awk -F'\t' -v d="$dir" '$1 == d { print $2 }' "$source_dir/data/samples/acceptance.tsv" \
    > "$inputs/acceptance-$dir.txt"
done

# One job: a direction and a text ("<Dir> <input file> <name>").
jobs_file=$inputs/jobs
: > "$jobs_file"
for dir in "${directions[@]}"; do
  src=$(echo "${dir%%2*}" | tr '[:upper:]' '[:lower:]')
  [[ -f $inputs/$src.10k.txt ]] && echo "$dir $inputs/$src.10k.txt 10k" >> "$jobs_file"
  for lang in de en es fr it; do
    echo "$dir $inputs/everyday-$lang.txt everyday-$lang" >> "$jobs_file"
  done
  echo "$dir $inputs/acceptance-$dir.txt acceptance" >> "$jobs_file"
done

run_one() {
  local dir=$1 input=$2 name=$3
  if ! "$translate" --stats -i "$input" -o "$out/$dir.$name.txt" "$dir" 2> "$out/$dir.$name.stats"; then
    echo "FAILED: $dir $name (see $out/$dir.$name.stats)" >&2
    return 1
  fi
}
export -f run_one
export translate out
if ! xargs -P "${QOB_CHECK_JOBS:-3}" -L 1 bash -c 'run_one "$@"' _ < "$jobs_file"; then
  exit 2
fi

# Words and CPU seconds per direction, from the stats lines.
for dir in "${directions[@]}"; do
  cat "$out/$dir".*.stats | awk -v d="$dir" '
    /sentences,/ { words += $4; cpu += $8 }
    END { printf "%-6s %8d words %8.3f CPU s %10.0f words/CPU s\n", d, words, cpu, (cpu > 0 ? words / cpu : 0) }'
done

[[ -z $baseline ]] && exit 0
status=0
while read -r dir _ name; do
  file=$dir.$name.txt
  if [[ ! -f $baseline/$file ]]; then
    echo "MISSING in baseline: $file"
    status=1
  elif ! cmp -s "$baseline/$file" "$out/$file"; then
    echo "DIFFERS: $file"
    diff "$baseline/$file" "$out/$file" | head -6 || true
    status=1
  fi
done < "$jobs_file"
[[ $status -eq 0 ]] && echo "all translations equal the baseline"
exit $status
