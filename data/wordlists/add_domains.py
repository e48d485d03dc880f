#!/usr/bin/env python3
"""Adds the rows of the domain word table to every pair and lemma list.

The table (domains.txt, then each table of domains/ in the order of their
names; Windows-1252) holds one meaning a line:

    TYPE | english | spanish | italian | french

with the marks of the everyday table (add_to_pairs.py): "*" feminine, "$"
plural, "-" no word for the row, "=" a meaning only, never a key. The rows
are grouped by domain (home, family, body and health, food, town, travel,
work, school, nature, weather, sport, feelings, time, numbers, society,
science and technology, art, law, religion, animals and plants) and, inside
a domain, run from the words a speaker uses most to the rarer ones, so that
the first row of a word gives its usual meaning.

Each row gives the entries en2es and es2en, and through the everyday
table's own step (add_to_pairs.table_entries) it2es, es2it, fr2es and
es2fr; a key its dictionary already holds keeps its entry. Each lemma that
gets an entry is added to its language's list in data/lemmas, band 4 (the
domains). Run from the repository root, then carry the new Spanish entries
on into the pivoted pairs:

    python3 data/wordlists/add_domains.py
    python3 data/wordlists/pivot_pairs.py --keep

and commit the dictionaries: the build reads them, never these scripts. A
second run adds nothing.
"""
import pathlib

from add_to_pairs import (PAIRS, VERB_TYPES, feminine_forms, lookup_key, noun_marks, read_keys, spells_other_key,
                          split_marks, table_entries, without_reflexive)
from word_table import grow_lemma_list, read_rows

DATA = pathlib.Path(__file__).resolve().parent.parent
TABLE = DATA / "wordlists" / "domains.txt"
# Further tables of the same form, one per group of domains, read after the
# first in the order of their names.
MORE_TABLES = DATA / "wordlists" / "domains"
COLUMNS = {"en": 1, "es": 2, "it": 3, "fr": 4}
BAND = "4"


def english_key(word):
    # The tokenizer cuts a hyphenated word into its parts and the hyphen.
    return word.replace("*", "").replace("$", "").lower().replace("-", " - ").strip()


def key_of(word, code):
    return english_key(word) if code == "en" else lookup_key(word, code)


def reflexive_spanish_verb(meaning):
    """Whether `meaning` is one Spanish reflexive infinitive ("quejarse")."""
    return " " not in meaning and len(meaning) >= 4 and meaning.endswith(("arse", "erse", "irse", "írse"))


def english_entries(keys, rows, source, target, lines=()):
    """The key and entry lines the rows add to en2es or es2en (whose
    `lines` give the types of the keys it holds)."""
    types = {key: data[2:4] for key, data in zip(lines[0::2], lines[1::2])}
    added = []
    for row in rows:
        word, _ = split_marks(row[COLUMNS[source]])
        meaning, marks = split_marks(row[COLUMNS[target]])
        meaning = meaning.removeprefix("=")
        if word.startswith("=") or "-" in (word, meaning) or not word or not meaning:
            continue
        key = key_of(word, source)
        if source == "es" and row[0] == "AA" and types.get(key, "AA") not in ("AA", "AI", "AP"):
            # A Spanish adjective whose word is a key of another type
            # ("anciano", the noun): its feminine forms are keys of their
            # own, as add_to_pairs gives the Romance pairs.
            for form in feminine_forms(key, "es"):
                if form not in keys:
                    keys.add(form)
                    added += [form, f'#TAA#E"{meaning.replace("*", "")}"']
        if key in keys:
            continue
        keys.add(key)
        if target == "en":
            marks = marks.replace("*", "")
            meaning = meaning.replace("*", "")
        else:
            meaning, marks = noun_marks(row[0], meaning, marks)
        if row[0] in VERB_TYPES and " " in meaning and "<" not in meaning:
            verb, _, rest = meaning.partition(" ")
            meaning = f"<{verb}> {rest}"
        if target == "es" and row[0] in VERB_TYPES:
            # "disfrazarse" is written "disfrazar"! and "<portarse> mal"
            # "<portar> mal"!: the conjugation places the pronoun ("se
            # disfraza", "se portan mal"), which the infinitive never would.
            verb, bracket, rest = meaning.partition(">")
            if bracket and reflexive_spanish_verb(verb.removeprefix("<")):
                meaning, marks = f"{verb[:-2]}>{rest}", marks + "!"
            elif reflexive_spanish_verb(meaning):
                meaning, marks = meaning[:-2], marks + "!"
        added += [key, f'#T{row[0]}#E"{meaning}"{marks}']
    return added


# Spanish prefixes the word reduction takes off a verb ("deshacer" is
# "des" and "hacer").
VERB_PREFIXES = ("des", "re", "pre", "sobre", "contra", "entre", "sub", "super", "ante", "dis")


def bare_reflexive_entries(keys, lines):
    """The bare infinitives that es2en lacks of its reflexive verb keys.

    The word reduction leads "me equivoqué" back to "equivocar", the pronoun
    being a word of its own, so "equivocarse" alone is never reached. English
    writes no reflexive pronoun in the meaning ("<be> wrong", "apologise"),
    so the bare key takes the reflexive key's entry as it stands; one whose
    commonest forms spell another key ("casar": "casa") stays out, as in the
    Romance pairs, and so does one whose participle is a key of another
    kind than an adjective ("helar": "helado", the ice cream), which the
    reduction would read as the verb, and one that a prefix and a key make
    ("deshacer"), which the reduction reads that way ("undo"). A participle
    that is an adjective key ("equivocado") gets both readings, and the
    homograph rules of es/typechange.txt choose the participle only after
    "haber". Where the plain verb means something else in English ("cansar"
    is "tire", "cansarse" "get tired"), es2en holds the bare key written by
    hand, with both meanings, and keeps it."""
    types = {key: data[2:4] for key, data in zip(lines[0::2], lines[1::2])}
    added = []
    for key, data in zip(lines[0::2], lines[1::2]):
        bare = without_reflexive(key, "es")
        participles = [bare[:-2] + ending for ending in ("ado", "ada", "ido", "ida")] if bare else []
        prefixed = bool(bare) and any(bare.startswith(p) and bare[len(p):] in keys for p in VERB_PREFIXES)
        if (bare and data[2:4] in VERB_TYPES and bare not in keys
                and not spells_other_key(bare, "es", keys) and not prefixed
                and all(types.get(form, "AA") == "AA" for form in participles)):
            keys.add(bare)
            added += [bare, data]
    return added


def grow_lemmas(code, rows, entries):
    """Adds each lemma of `code` that its pair now holds with an entry of the
    row's type to data/lemmas."""
    candidates = []
    for row in rows:
        word, _ = split_marks(row[COLUMNS[code]])
        # The names of countries and cities (NP) are no lemmas of the lists.
        if not word.startswith("=") and word != "-" and row[0] != "NP":
            candidates.append((word, row[0], key_of(word, code)))
    return grow_lemma_list(DATA / "lemmas" / f"{code}.txt", candidates, entries, BAND)


def main():
    tables = [TABLE] + sorted(MORE_TABLES.glob("*.txt"))
    rows = [cells for table in tables
            for _, cells in read_rows(table, 5, "TYPE | en | es | it | fr")]
    romance = [[row[0], row[2], row[3], row[4]] for row in rows]
    keys_of = {}
    for source, target in [("en", "es"), ("es", "en")] + PAIRS:
        path = DATA / f"{source}2{target}" / "dictionary.txt"
        keys, lines = read_keys(path)
        if "en" in (source, target):
            added = english_entries(keys, rows, source, target, lines)
            if source == "es":
                added += bare_reflexive_entries(keys, lines + added)
        else:
            added = table_entries(lines, keys, romance, source, target)
        path.write_text("\n".join(lines + added) + "\n", encoding="cp1252")
        keys_of.setdefault(source, keys)
        print(f"{path.relative_to(DATA.parent)}: {len(added) // 2} entries added")
    for code, pair in (("en", "en2es"), ("es", "es2en"), ("it", "it2es"), ("fr", "fr2es")):
        _, lines = read_keys(DATA / pair / "dictionary.txt")
        entries = dict(zip(lines[0::2], lines[1::2]))
        print(f"data/lemmas/{code}.txt: {grow_lemmas(code, rows, entries)} lemmas added")


if __name__ == "__main__":
    main()
