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
