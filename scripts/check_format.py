#!/usr/bin/env python3
"""The formatting of the lines changed since the house style was committed.

    python3 scripts/check_format.py          prints each changed line that
                                             clang-format would reformat and
                                             exits 1, or prints nothing
    python3 scripts/check_format.py --fix    formats those lines in place

Only the lines a change touched since .clang-format came are checked, so old
code is reformatted when an edit reaches it and never in bulk. The files are
formatted side by side, one clang-format process per file.

Lines that CI already passed need no second look: scripts/format_checked_through
names a commit whose changed lines all held the style when it landed, and the
check starts there when that commit is in this clone's history (else at the
commit that added .clang-format). A landing moves it forward.
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXTENSIONS = (".c", ".cc", ".cpp", ".cxx", ".h", ".hpp")
HUNK = re.compile(r"^@@ -\d+(?:,\d+)? \+(\d+)(?:,(\d+))? @@")


def git(*args):
    # Sources may hold Windows-1252 bytes: read them as Latin-1, one byte a character.
    return subprocess.run(["git", "-C", ROOT, *args], capture_output=True, encoding="latin-1",
                          check=True).stdout


def changed_lines(base):
    """Maps each changed source file to the line ranges the change touched."""
    diff = git("diff", "-U0", "--no-color", "--find-renames", "--diff-filter=AMR", base, "--",
               *("*" + ext for ext in EXTENSIONS))
    ranges, path = {}, None
    for line in diff.splitlines():
        if line.startswith("+++ "):
            name = line[4:]
            path = name[2:] if name.startswith("b/") and name.endswith(EXTENSIONS) else None
        elif path and (m := HUNK.match(line)):
            start, count = int(m.group(1)), int(m.group(2) or "1")
            if count:
                ranges.setdefault(path, []).append((start, start + count - 1))
    return ranges


def check(binary, path, spans, fix):
    args = [binary, "--style=file"] + [f"--lines={a}:{b}" for a, b in spans]
    full = os.path.join(ROOT, path)
    if fix:
        subprocess.run(args + ["-i", full], check=True)
        return ""
    out = subprocess.run(args + ["--dry-run", full], capture_output=True, text=True)
    return out.stderr


def base_commit():
    """The newest commit known to hold the style, or "" when none is in this clone."""
    record = os.path.join(ROOT, "scripts", "format_checked_through")
    try:
        with open(record, encoding="ascii") as f:
            named = next((line.strip() for line in f
                          if line.strip() and not line.startswith("#")), "")
    except OSError:
        named = ""
    if re.fullmatch(r"[0-9a-f]{40}", named):
        probe = subprocess.run(["git", "-C", ROOT, "merge-base", "--is-ancestor", named, "HEAD"],
                               capture_output=True)
        if probe.returncode == 0:
            return named
    return git("log", "--diff-filter=A", "--format=%H", "-1", "--", ".clang-format").strip()


def main(argv):
    fix = argv[1:] == ["--fix"]
    if argv[1:] and not fix:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    binary = shutil.which("clang-format")
    if binary is None:
        print("check_format: clang-format is not installed", file=sys.stderr)
        return 2
    base = base_commit()
    if not base:
        # A shallow clone without that commit: nothing to compare against.
        print("check_format: the commit that added .clang-format is not in this clone's history;"
              " nothing checked", file=sys.stderr)
        return 0
    ranges = changed_lines(base)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        found = list(pool.map(lambda item: check(binary, item[0], item[1], fix),
                              sorted(ranges.items())))
    report = "".join(found)
    if report:
        print(report, end="")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
