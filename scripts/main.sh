#!/usr/bin/env bash
# Builds everything (optimized, with the system compiler, g++ on Debian) and
# runs the main job on the bundled data: the sample texts translated through
# the engine's exported functions, in both directions, the acceptance table,
# then documents through the component servers of the staged installation.
# With arguments, they go to the driver instead:
#   bash scripts/main.sh En2Es "The house is big."
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/bootstrap.sh
source scripts/build_env.sh
# The build folder as given, relative to the project root or absolute.
build="$(realpath -m "${QOB_BUILD:-build}")"
cmake -S . -B "$build" "${cmake_args[@]}" "${optimized_args[@]}" >/dev/null
# The build's own lines go to a log, so that what the job shows is not lost
# among them; a failed build shows the log's end.
mkdir -p "$build"
echo "== Building the optimized tree $build on $cores cores (log: $build/build.log)"
if ! cmake --build "$build" -j "$cores" >"$build/build.log" 2>&1; then
  tail -n 60 "$build/build.log" >&2
  echo "the build failed; the whole log is $build/build.log" >&2
  exit 1
fi
echo
echo "== The deliverables as their callers find them"
"$build/bin/qob_probe"

translate="$build/bin/qob_translate"
if (($#)); then
  exec "$translate" "$@"
fi
for pair in En2Es Es2En; do
  sample="data/samples/$(echo "${pair:0:2}" | tr 'A-Z' 'a-z').txt"
  echo
  echo "== $pair: each line of $sample and its translation through the engine's exports"
  "$translate" -i "$sample" "$pair" | paste -d '\t' "$sample" - | sed 's/\t/  ->  /'
done

# The acceptance table: every row translated, one run per direction. The
# whole table, each row beside the translation it should get ("!!" marks a
# row that differs), goes to <build>/main-job/acceptance.txt; the section
# prints per direction the rows that match and the first row that differs,
# on one line with the translation it should get.
table=data/samples/acceptance.tsv
rows_dir="$build/acceptance"
whole="$build/main-job/acceptance.txt"
shown_per_pair=1
mkdir -p "$rows_dir" "$build/main-job"
: >"$whole"
echo
echo "== The acceptance table $table: rows that match per direction (whole table: $whole)"
matching=0
total=0
all_match=""
for pair in $(tail -n +2 "$table" | cut -f1 | awk '!seen[$0]++'); do
  awk -F'\t' -v p="$pair" 'NR > 1 && $1 == p' "$table" >"$rows_dir/rows"
  cut -f2 "$rows_dir/rows" >"$rows_dir/source"
  cut -f3 "$rows_dir/rows" >"$rows_dir/expected"
  "$translate" -i "$rows_dir/source" -o "$rows_dir/got" "$pair"
  pair_rows=0
  pair_matching=0
  : >"$rows_dir/differing"
  while IFS=$'\t' read -r source got expected; do
    pair_rows=$((pair_rows + 1))
    mark="  "
    if [ "$got" = "$expected" ]; then
      pair_matching=$((pair_matching + 1))
    else
      mark="!!"
      printf '   %s  ->  %s  (expected: %s)\n' "$source" "$got" "$expected" >>"$rows_dir/differing"
    fi
    printf '%s %s: %s\n     -> %s\n     expected %s\n' "$mark" "$pair" "$source" "$got" "$expected" >>"$whole"
  done < <(paste "$rows_dir/source" "$rows_dir/got" "$rows_dir/expected")
  differing=$((pair_rows - pair_matching))
  if ((differing == 0)); then
    # Directions whose every row matches share one line after the others.
    all_match+="${all_match:+, }$pair ($pair_rows)"
  else
    printf -- '-- %s: %d of %d rows match; %d differ' "$pair" "$pair_matching" "$pair_rows" "$differing"
    ((differing > shown_per_pair)) && printf ', the first:' || printf ':'
    echo
    head -n "$shown_per_pair" "$rows_dir/differing"
  fi
  matching=$((matching + pair_matching))
  total=$((total + pair_rows))
done
[ -n "$all_match" ] && echo "-- every row matches in $all_match"
echo "$matching of $total rows match"

# Documents through the component servers of the staged installation
# (<build>/stage, laid out by the build): the DOCX letter converted by
# Papyrin, the HTML page and a plain text, each parsed by Glosshub.TrdParse
# and translated item by item; the translated letter is written as RTF to
# <build>/main-job/letter.Es.rtf.
echo
echo "== Documents translated En2Es through the component servers of the staged installation ($build/stage)"
# Each item beside its translation on one line.
"$build/bin/qob_documents" "$build/stage" "$build/main-job" \
  "$build/samples/letter.docx" data/samples/page.html data/samples/en.txt |
  awk '/^   -> / { print held "  ->  " substr($0, 7); have = 0; next }
       { if (have) print held; held = $0; have = 1 }
       END { if (have) print held }'

# Spelling through the staged installation's spell checker, with the pair
# dictionary as general dictionary as the translator uses it: each unknown
# word of the samples with its suggestions, then the homophones of "there"
# and "vaca".
echo
echo "== Spelling: the samples' unknown words with their suggestions, then homophones ($build/stage)"
for language in En Es; do
  sample="data/samples/spell-$(echo "$language" | tr 'A-Z' 'a-z').txt"
  pair="${language}2$([ "$language" = En ] && echo Es || echo En)"
  echo "-- $language ($pair dictionary): $sample"
  sed 's/[.,;:!?]//g; s/¿//g; s/¡//g' "$sample" | "$build/bin/qob_spell" --stage "$build/stage" --pair "$pair" "$language"
done
echo "-- homophones"
echo there | "$build/bin/qob_spell" --stage "$build/stage" --homophones En
echo vaca | "$build/bin/qob_spell" --stage "$build/stage" --homophones Es

# The desktop translator of the staged installation run unattended on a
# virtual display: the letter given on its command line opens on the source
# page, Next leads through the options to the translation page, Begin
# translates it into Spanish, Next shows the target page and the save page,
# and Finish writes the translation as <build>/main-job/T_letter.rtf. A
# picture of each page goes to <build>/main-job/screenshots; a message box
# the script does not expect ends the run with an error.
echo
echo "== The desktop translator run unattended: the letter translated into Spanish and saved ($build/stage)"
job="$build/main-job"
shots="$job/screenshots"
mkdir -p "$shots"
cp data/samples/letter.rtf "$job/letter.rtf"
rm -f "$job/T_letter.rtf"
script="$job/translator.script"
cat > "$script" <<'STEPS'
shot translator_source
press 157
shot translator_options
press 157
shot translator_run
press 181
shot translator_run_done
press 157
shot translator_target
press 157
shot translator_save
press 132
STEPS
stage="$build/stage"
(
  export QOB_REGISTRY_ROOT="$stage/registry"
  export QOB_FOLDER_COMMON_FILES="$stage/Common Files"
  export QOB_FOLDER_COMMON_DOCUMENTS="$stage/Common Documents"
  export QOB_TRANSLATOR_SCRIPT="$script" QOB_SCREENSHOT_DIR="$shots"
  xvfb-run -a "$stage/Program Files/Velmora Translator/TolvaneEn" "$job/letter.rtf"
)
test -s "$job/T_letter.rtf" || { echo "the translator saved nothing" >&2; exit 1; }
# The saved RTF's text: font table and control words dropped, the
# Windows-1252 bytes shown as UTF-8.
perl -0pe 's/\{\\fonttbl(\{[^{}]*\}|[^{}])*\}//; s/\{\\colortbl[^{}]*\}//;
           s/\\par\b ?/\n/g; s/\\tab\b ?/\t/g; s/\\\x27([0-9a-fA-F]{2})/chr(hex($1))/ge;
           s/\\[a-z]+-?\d* ?//g; s/[{}]//g; s/\n\s*\n/\n/g; s/\A\s*\n//' "$job/T_letter.rtf" |
  iconv -f WINDOWS-1252 -t UTF-8
echo "-- saved as $job/T_letter.rtf; pictures of the pages in $shots"

# The sample setup (<build>/setup, written by the build from the staged list
# and installer/sample/setwell.ini.in) installed by its own setwell on a
# temporary machine root, without a display. A first run that installs
# nothing records the machine's own values; the section then prints what the
# install made (files, links, registry values, the Add/Remove entry, the
# product's line), runs the UninstallString the entry recorded with
# " /EXPRESS", and prints what is left of the install: the tie of ".vsmp" to
# its file type, which the uninstall keeps by design.
echo
echo "== The sample setup ($build/setup) on a temporary machine root: what its install made and its uninstall left"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
machine="$work/root"
mkdir "$machine"
report="$build/bin/qob_setup_report"
sample_setwell() { env -u DISPLAY -u WAYLAND_DISPLAY "$build/setup/setwell" --root="$machine" "$@"; }
sample_setwell /ADREMINSTAL
"$report" "$machine" | LC_ALL=C sort > "$work/before"
sample_setwell
"$report" "$machine" | LC_ALL=C sort > "$work/installed"
# A folder's files and a key's values are counted when there are more than a
# few; the whole list goes to a file.
summarize() {
  awk '{
    kind = $1; rest = substr($0, length($1) + 2)
    if (kind == "file:" || kind == "link:") {
      group = rest; sub(/\/[^\/]*$/, "/", group)
      # The conjugation data counts as one folder, not one per language.
      sub(/\/verbforge\/[a-z][a-z]\/$/, "/verbforge/", group)
    }
    else if (kind == "value:") {
      # The key, cut at its first class or interface identifier; the keys
      # of a class name (HKCR\Name.Class.1) cut at its first dot.
      group = rest; sub(/: .*/, "", group); sub(/\\\{.*/, "\\{...}", group)
      if (group ~ /^HKCR\\[^.\\][^.\\]*\./) { sub(/\..*/, ".*", group) }
    }
    else { group = "" }
    if (group == "") { print "   " $0; next }
    key = kind " " group
    if (!(key in count)) order[++n] = key
    kind_plural[key] = (kind == "file:" ? "files" : "links")
    count[key]++; lines[key] = lines[key] "   " $0 "\n"
  }
  END {
    for (i = 1; i <= n; i++) {
      key = order[i]
      if (count[key] > 2) printf "   %s (%d %s)\n", key, count[key], (key ~ /^value:/ ? "values" : kind_plural[key])
      else printf "%s", lines[key]
    }
  }'
}
made="$job/setup-made.txt"
LC_ALL=C comm -13 "$work/before" "$work/installed" >"$made"
echo "-- what the install made (whole list: $made):"
summarize <"$made"
env -u DISPLAY -u WAYLAND_DISPLAY "$report" --uninstall "$machine" | sed 's/^/-- /'
"$report" "$machine" | LC_ALL=C sort > "$work/left"
echo "-- what is left of it:"
LC_ALL=C comm -13 "$work/before" "$work/left" | summarize
