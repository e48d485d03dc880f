#!/usr/bin/env python3
"""Adds the rows of the German-Italian everyday word table to both pairs.

The table (de_it.txt, then each table of de_it/ in the order of their names,
all Windows-1252) holds one meaning a line:

    TYPE | german | italian

TYPE is the two-letter type code of the entry. A word ending in "*" is
feminine, in "-" neuter (German only), in "$" plural. A word that starts
with "~" is a meaning only: the row gives no entry with it as the key (an
Italian word whose German rendering is not the usual meaning of that German
word, say).
A German noun may name its plural after a colon ("Stadt*:Städte"): a noun
that the German declension tables do not know yet is added to them with it,
so that the plural is declined and reduced back to its singular.
Lines starting with "#" and blank lines are ignored.

Each row gives the entries de2it (german -> italian) and it2de. A key that
its dictionary already holds keeps its entry, and within the table the first
row of a key wins, so the rows of a word run from its usual meaning to the
rarer ones. Keys are written as the source's contraction step leaves the text
before the look-up ("zum Beispiel" is looked up as "zu dem Beispiel", "c'è"
as "ci è"), so that a phrase with a contracted article is found, and a
German hyphen as a word of its own ("T - Shirt"), as the tokenizer cuts it.

    python3 data/wordlists/add_de_it.py

Run it after editing the table, then data/stemora/add_irregular_verbs.py and
add_irregular_nouns.py for German, and commit the results: the build reads
the dictionaries, never this script.
"""
import pathlib
import re
import sys

from add_to_pairs import lookup_key
from word_table import grow_lemma_list, read_rows

DATA = pathlib.Path(__file__).resolve().parent.parent
TABLE = pathlib.Path(__file__).resolve().parent / "de_it.txt"
# Further tables of the same form, one per group of domains, read after the
# first one: a key's first row still wins across all of them.
MORE_TABLES = pathlib.Path(__file__).resolve().parent / "de_it"
MARKS = "*-$"


def split_marks(word):
    """The word without its trailing marks, and the marks in entry order."""
    base = word.rstrip(MARKS)
    marks = word[len(base):]
    ordered = "".join(m for m in "*-$" if m in marks)
    return base, ordered


def german_key(word):
    """The key of a German word as the tokenizer leaves it: a hyphen inside
    a word is a word of its own ("T-Shirt" is looked up as "T - Shirt")."""
    return re.sub(r" *- *", " - ", word)


def read_table():
    tables = [TABLE] + sorted(MORE_TABLES.glob("*.txt"))
    return [(table.name, number, *cells) for table in tables
            for number, cells in read_rows(table, 3, "TYPE | german | italian")]


def read_dictionary(path):
    lines = path.read_text(encoding="cp1252").splitlines()
    if len(lines) % 2:
        sys.exit(f"{path}: a key without its data line")
    return lines, set(lines[0::2])


def main():
    rows = read_table()
    plurals = {}
    additions = {"de2it": [], "it2de": []}
    known, first_entry = {}, {}
    for pair in additions:
        lines, known[pair] = read_dictionary(DATA / pair / "dictionary.txt")
        first_entry[pair] = {}
        for key, data in zip(lines[0::2], lines[1::2]):
            first_entry[pair].setdefault(key, data)
    for table, number, kind, german, italian in rows:
        german, _, plural = german.partition(":")
        de_word, de_marks = split_marks(german)
        it_word, it_marks = split_marks(italian)
        if '"' in de_word + it_word or "#" in de_word + it_word:
            sys.exit(f"{table}:{number}: quotes and # cannot stand in a word")
        de_word = de_word.lstrip("~") if plural else de_word
        if plural and plural != "-" and kind == "SS":
            plurals.setdefault(de_word, ("f" if "*" in de_marks else "n" if "-" in de_marks else "m",
                                         plural))
        for pair, key, meaning, marks in (("de2it", german_key(de_word), it_word, it_marks),
                                          ("it2de", lookup_key(it_word, "it"), de_word, de_marks)):
            if key.startswith("~") or key in known[pair]:
                continue
            meaning = meaning.lstrip("~")
            known[pair].add(key)
            # A hyphenated key the dictionary holds as one word lends its
            # entry to the key as the tokenizer cuts it.
            data = first_entry[pair].get(key.replace(" - ", "-"), f'#T{kind}#E"{meaning}"{marks}')
            additions[pair].append((key, data))
    for pair, entries in additions.items():
        path = DATA / pair / "dictionary.txt"
        text = path.read_text(encoding="cp1252")
        if text and not text.endswith("\n"):
            text += "\n"
        text += "".join(f"{key}\n{data}\n" for key, data in entries)
        path.write_text(text, encoding="cp1252", newline="")
        print(f"{pair}: {len(entries)} entries added")
    add_nouns(plurals)
    grow_german_lemmas(rows)


def grow_german_lemmas(rows):
    """Lists in data/lemmas/de.txt each German word of the table that de2it
    holds with an entry of its row's type; phrases and names of places (NP)
    stay out of the list."""
    lines, _ = read_dictionary(DATA / "de2it" / "dictionary.txt")
    entries = {}
    for key, data in zip(lines[0::2], lines[1::2]):
        entries.setdefault(key, data)
    candidates = []
    for _, _, kind, german, _ in rows:
        word, _ = split_marks(german.partition(":")[0])
        if kind != "NP" and not word.startswith("~") and " " not in word:
            candidates.append((word, kind, word))
    added = grow_lemma_list(DATA / "lemmas" / "de.txt", candidates, entries)
    print(f"lemmas/de.txt: {added} lemmas added")


def add_nouns(plurals):
    """Appends to the German declension tables the nouns they lack."""
    path = DATA / "verbforge" / "de" / "nouns.txt"
    text = path.read_text(encoding="cp1252")
    have = set(re.findall(r"^noun (\S+)", text, re.M))
    lines = []
    for noun, (gender, plural) in plurals.items():
        if noun in have or " " in noun:
            continue
        if gender == "f":
            declension = "fem"
        elif gender == "m" and noun.endswith("name") and plural == noun + "n":
            declension = "mixed"  # des Namens, like Name
        elif gender == "m" and noun.endswith("e") and plural == noun + "n":
            declension = "weak"
        else:
            declension = "strong"
        lines.append(f"noun {noun} {gender} {declension} : {plural}\n")
    if lines:
        if not text.endswith("\n"):
            text += "\n"
        path.write_text(text + "".join(lines), encoding="cp1252", newline="")
    print(f"nouns.txt: {len(lines)} nouns added")


if __name__ == "__main__":
    main()
