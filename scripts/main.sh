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

# The acceptance table: every row translated, one run per direction, beside
# the translation it should get; "!!" marks a row that differs.
table=data/samples/acceptance.tsv
rows_dir="$build/acceptance"
mkdir -p "$rows_dir"
echo
echo "== acceptance: $table"
matching=0
total=0
for pair in $(tail -n +2 "$table" | cut -f1 | awk '!seen[$0]++'); do
  awk -F'\t' -v p="$pair" 'NR > 1 && $1 == p' "$table" >"$rows_dir/rows"
  cut -f2 "$rows_dir/rows" >"$rows_dir/source"
  cut -f3 "$rows_dir/rows" >"$rows_dir/expected"
  "$translate" -i "$rows_dir/source" -o "$rows_dir/got" "$pair"
  while IFS=$'\t' read -r source got expected; do
    total=$((total + 1))
    mark="  "
    if [ "$got" = "$expected" ]; then matching=$((matching + 1)); else mark="!!"; fi
    printf '%s %s: %s\n     -> %s\n     expected %s\n' "$mark" "$pair" "$source" "$got" "$expected"
  done < <(paste "$rows_dir/source" "$rows_dir/got" "$rows_dir/expected")
done
echo "$matching of $total rows match"

# Documents through the component servers of the staged installation
# (<build>/stage, laid out by the build): the DOCX letter converted by
# Papyrin, the HTML page and a plain text, each parsed by Glosshub.TrdParse
# and translated item by item; the translated letter is written as RTF to
# <build>/main-job/letter.Es.rtf.
echo
echo "== Documents through the staged installation ($build/stage)"
"$build/bin/qob_documents" "$build/stage" "$build/main-job" \
  "$build/samples/letter.docx" data/samples/page.html data/samples/en.txt

# Spelling through the staged installation's spell checker, with the pair
# dictionary as general dictionary as the translator uses it: each unknown
# word of the samples with its suggestions, then the homophones of "there"
# and "vaca".
echo
echo "== Spelling through the staged installation ($build/stage)"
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
echo "== The desktop translator ($build/stage)"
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
           s/\\[a-z]+-?\d* ?//g; s/[{}]//g; s/\n\s*\n/\n/g' "$job/T_letter.rtf" |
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
echo "== The sample setup ($build/setup) on a temporary machine root"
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
echo "-- what the install made:"
LC_ALL=C comm -13 "$work/before" "$work/installed" | sed 's/^/   /'
env -u DISPLAY -u WAYLAND_DISPLAY "$report" --uninstall "$machine" | sed 's/^/-- /'
"$report" "$machine" | LC_ALL=C sort > "$work/left"
echo "-- what is left of it:"
LC_ALL=C comm -13 "$work/before" "$work/left" | sed 's/^/   /'
