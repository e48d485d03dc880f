"""Reading of the word tables: one meaning a row, cells split at "|"."""

import re
import sys


def read_rows(table, columns, layout):
    """The rows of `table` as (line number, cells), blank and "#" lines left
    out. A row whose cell count is not `columns` or whose first cell is not a
    two-letter type code stops the script, naming the line and `layout`."""
    rows = []
    for number, line in enumerate(table.read_text(encoding="cp1252").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [c.strip() for c in line.split("|")]
        if len(cells) != columns or not re.fullmatch(r"[A-Z]{2}", cells[0]):
            sys.exit(f"{table.name}:{number}: a row is {layout}")
        rows.append((number, cells))
    return rows


def grow_lemma_list(path, candidates, entries, band="4"):
    """Appends to the lemma list at `path` each (word, type, key) of
    `candidates` whose dictionary entry in `entries` (key -> data line) has
    that type, once per word and type, in band `band`. Returns the count
    added."""
    lines = path.read_text(encoding="cp1252").splitlines()
    listed = {tuple(line.split("\t")[:2]) for line in lines}
    added = 0
    for word, kind, key in candidates:
        if (word, kind) in listed or not entries.get(key, "").startswith(f"#T{kind}"):
            continue
        listed.add((word, kind))
        lines.append(f"{word}\t{kind}\t{band}")
        added += 1
    path.write_text("\n".join(lines) + "\n", encoding="cp1252")
    return added
