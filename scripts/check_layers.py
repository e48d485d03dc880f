#!/usr/bin/env python3
"""The include rules of the layers, one rule per call.

    python3 scripts/check_layers.py RULE      prints every include that breaks
                                               RULE, nothing when it holds;
                                               exits 1 when something broke it
    python3 scripts/check_layers.py --list    the rules, one a line

Every quoted include of every source and header of the tree is resolved the
way the compiler finds it: beside the including file first, then in the
public include folders (<folder>/include/ and the few others the build
names). The folder that owns the file it finds is then checked against the
rule. An include that resolves nowhere is a system or generated header and
is not checked.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The layers from the bottom: a unit is a folder of the tree; a unit may
# include the units of its own layer and of the layers below it.
LAYERS = [
    ("platform", ["platform"]),
    ("storage", ["outside/lexibase"]),
    ("lexicon", ["lexicon/types", "lexicon/pattern", "lexicon/dictionary"]),
    ("conjugation", ["outside/verbforge"]),
    ("language", ["lexicon/rules", "lexicon/langdata", "common"]),
    ("libraries", ["engine", "wordreduce", "spell", "docx"]),
    ("servers", ["servers"]),
    ("programs", ["apps", "office", "installer", "tools"]),
    ("support", ["testing", "bench"]),
]

SOURCE = re.compile(r"\.(c|cc|cpp|cxx|h|hpp|inc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SKIP_DIRS = {".git", "build", "build-asan"}


def unit_of(path):
    """The unit (folder of LAYERS) a tree-relative path belongs to."""
    best = None
    for _, units in LAYERS:
        for unit in units:
            if path == unit or path.startswith(unit + "/"):
                if best is None or len(unit) > len(best):
                    best = unit
    return best


def layer_index(unit):
    for i, (_, units) in enumerate(LAYERS):
        if unit in units:
            return i
    return None


def tree_files():
    for top, dirs, files in os.walk(ROOT):
        rel_top = os.path.relpath(top, ROOT)
        # Build trees sit at the top (build, build-asan, build-*).
        dirs[:] = sorted(d for d in dirs
                         if d not in SKIP_DIRS and not (rel_top == "." and d.startswith("build")))
        for name in sorted(files):
            if SOURCE.search(name):
                yield os.path.normpath(os.path.join(rel_top, name))


def public_headers(files):
    """Maps the include text of every public header to its tree path."""
    found = {}
    for path in files:
        parts = path.split("/")
        if "include" in parts[:-1]:
            i = len(parts) - 1 - parts[::-1].index("include")
            found.setdefault("/".join(parts[i + 1:]), path)
    return found


def includes(files):
    """Yields (including file, include text, resolved tree path)."""
    files = list(files)
    public = public_headers(files)
    for path in files:
        try:
            with open(os.path.join(ROOT, path), encoding="latin-1") as f:
                text = f.read()
        except OSError:
            continue
        for name in INCLUDE.findall(text):
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
            if os.path.isfile(os.path.join(ROOT, beside)):
                yield path, name, beside
            elif name in public:
                yield path, name, public[name]


def is_test_code(path):
    """Tests, fuzz targets and benchmarks may reach any layer: they set up the
    installed product and the fixtures around the code they check."""
    parts = path.split("/")[:-1]
    return "tests" in parts or "fuzz" in parts


def rule_layers(upto):
    """Units of layers up to `upto` include nothing of a layer above theirs."""
    broken = []
    for path, text, target in includes(tree_files()):
        if is_test_code(path):
            continue
        src, dst = unit_of(path), unit_of(target)
        if src is None or dst is None:
            continue
        si, di = layer_index(src), layer_index(dst)
        if si > upto or di <= si:
            continue
        broken.append(f"{path}: includes {text} ({dst}, layer {LAYERS[di][0]})")
    return broken


def rule_public():
    """Another folder's header is reached only through its include folder."""
    broken = []
    for path, text, target in includes(tree_files()):
        src, dst = unit_of(path), unit_of(target)
        if src is None or dst is None:
            continue
        owner = target.split("/src/")[0] if "/src/" in target else None
        if owner is None or path.startswith(owner + "/"):
            continue
        # The automation server's views share its catalogue reader.
        if target == "servers/automation/src/catalogue_file.h" and path.startswith(
                "servers/automation/"):
            continue
        broken.append(f"{path}: includes {text}, a private header of {owner}")
    return broken


RULES = {name: (lambda upto=i: rule_layers(upto)) for i, (name, _) in enumerate(LAYERS[:-1])}
RULES["public"] = rule_public


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if argv[1] == "--list":
        print("\n".join(RULES))
        return 0
    rule = RULES.get(argv[1])
    if rule is None:
        print(f"check_layers: no rule {argv[1]!r} (rules: {', '.join(RULES)})", file=sys.stderr)
        return 2
    broken = rule()
    for line in broken:
        print(line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
