#!/usr/bin/env python3
"""Gives the words that are both noun and verb (or noun and adjective,
adjective and verb) both readings in the pair dictionaries.

A table <pair>.txt of this folder (Windows-1252) holds one word a line:

    CODE | key | noun | adjective | verb | adverb

CODE is a combined type of the engine's type table (YF noun or transitive
verb, XG noun or intransitive verb, XJ noun or adjective, ZI adjective or
transitive verb, XE adjective or intransitive verb, ZB noun, adjective or
transitive verb, XM adjective or adverb ...); each reading cell is the target word with its marks
("ayuda*" feminine, "gente$" plural, "despertar!" as the pair writes it),
and a cell is empty exactly where the code has no such component. The entry
written is the code and a program on the type that the source language's
homograph rules (make_rules.py) leave on the word:

    help / YF -> #TYF#E(W=SS)?{"ayuda"*}:{"ayudar"}

The last reading (the adverb, the verb, else the adjective) is also the one a word gets
where its context chose neither, so an entry reads as a verb at the head of
an imperative ("Help me"). A key the dictionary holds has its entry
replaced; a new key is appended. Run from the repository root:

    python3 data/homographs/readings.py            (every table)
    python3 data/homographs/readings.py en2es      (one pair)

and commit the dictionaries: the build reads them, never this script.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "wordlists"))
from word_table import read_rows  # noqa: E402

from make_rules import combined_types  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent
VERBS = {"VT", "VI", "VR"}
# The reading cells of a row, in table order.
SLOTS = ("SS", "AA", "V", "DD")
READING = re.compile(r"([^*$!\-]+)([*$!\-]*)")


def components(code, table):
    """The reading slots (SS, AA, V, DD) that `code` holds, in that order."""
    parts = set()
    for part in table[code]:
        for piece in part.split("-"):
            parts.add("V" if piece in VERBS else piece)
    return [slot for slot in SLOTS if slot in parts]


def entry(code, cells, where, table, subjunctive_too=False):
    if code not in table:
        sys.exit(f"{where}: {code} is not a combined type")
    slots = components(code, table)
    given = [slot for slot, cell in zip(SLOTS, cells) if cell]
    if given != slots:
        sys.exit(f"{where}: {code} needs the readings {'/'.join(slots)}")
    readings = []
    for slot, cell in zip(SLOTS, cells):
        if not cell:
            continue
        match = READING.fullmatch(cell)
        if not match:
            sys.exit(f"{where}: a reading is a word and its marks: {cell}")
        readings.append((slot, '{"%s"%s}' % (match.group(1).strip(), match.group(2))))
    branches = ["(W=%s)?%s" % (slot, text) for slot, text in readings[:-1]]
    last_slot, last = readings[-1]
    if subjunctive_too and last_slot == "V":
        # A French present form that is also a noun comes from the reduction
        # as "subjunctive or indicative"; once the verb is chosen after a
        # subject, the indicative is what it means ("Elle aide sa mère"); the
        # imperative opening a sentence and the subjunctive after "que" keep
        # their forms ("Aide-moi", "Il faut qu'elle aide").
        branches.append("(W~FW&ISNW(L2,\"que,qu',il faut que\")&ISNW(L3,\"que,qu',il faut que\"))?%s" % (last[:-1] + ",SETMODO(1)}"))
    return "#T%s#E%s" % (code, ":".join(branches + [last]))


def apply(pair, table):
    rows = read_rows(HERE / f"{pair}.txt", 6, "CODE | key | noun | adjective | verb | adverb")
    path = DATA / pair / "dictionary.txt"
    lines = path.read_bytes().decode("cp1252").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    index = {key: i for i, key in enumerate(lines[0::2])}
    replaced = added = 0
    for number, (code, key, *cells) in rows:
        data = entry(code, cells, f"{pair}.txt:{number}", table, pair.startswith("fr2"))
        if key in index:
            lines[2 * index[key] + 1] = data
            replaced += 1
        else:
            index[key] = len(lines) // 2
            lines += [key, data]
            added += 1
    path.write_bytes(("\n".join(lines) + "\n").encode("cp1252"))
    print(f"{pair}: {replaced} entries given both readings, {added} added")


def main():
    table = dict(combined_types())
    pairs = sys.argv[1:] or sorted(p.stem for p in HERE.glob("*2*.txt"))
    for pair in pairs:
        apply(pair, table)


if __name__ == "__main__":
    main()
