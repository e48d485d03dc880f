#!/usr/bin/env bash
# The formatting of the lines changed since the house style was committed
# (.clang-format): prints what clang-format would change on those lines and
# exits 1, or prints nothing. Untouched lines are never checked, so old code
# is reformatted only when an edit reaches it.
#
#   scripts/check_format.sh          check
#   scripts/check_format.sh --fix    format those lines in the work tree
set -euo pipefail
cd "$(dirname "$0")/.."

base="$(git log --diff-filter=A --format=%H -1 -- .clang-format 2>/dev/null || true)"
if [ -z "$base" ] || ! git cat-file -e "$base^{commit}" 2>/dev/null; then
  echo "check_format: the commit that added .clang-format is not in this clone's history" >&2
  exit 2
fi
args=(--binary "$(command -v clang-format)" --extensions c,cc,cpp,cxx,h,hpp "$base")
if [ "${1:-}" = "--fix" ]; then
  git clang-format "${args[@]}" >/dev/null
  exit 0
fi
out="$(git clang-format --diff "${args[@]}" 2>&1 || true)"
case "$out" in
  "" | "no modified files to format" | "clang-format did not modify any files") exit 0 ;;
esac
printf '%s\n' "$out"
exit 1
