#!/usr/bin/env python3
"""Grows the pairs between English, Italian and French through Spanish.

Each of en2it, it2en, en2fr, fr2en, it2fr and fr2it starts with the entries
written by hand in wordlists/pivot/<pair>.txt (same text as a dictionary.txt,
Windows-1252): the words whose
translation depends on the target's grammar (the verb to be, have, the
subject pronouns French keeps and Italian drops, "not", the prepositions of
time and place). Every other key of the source's pair into Spanish (en2es,
it2es, fr2es) is added with its meaning carried on through the Spanish pair
into the target (es2it, es2en, es2fr): "house" -> "casa" -> "casa"* gives
the en2it entry "house" -> "casa"*. it2fr and fr2it then take the rows of
the everyday word table (add_to_pairs.py), which has a column for each, for
the keys still missing.

The entry keeps the type of the first step (the type is the source word's).
A word takes the marks of the second step (a noun's gender is the target
noun's); an article, a pronoun, a determiner or an adjective keeps those of
the first as well (the feminine of "la" is the source word's). Conditions of the first entry test the source text and stay as
they are; each meaning in it ("#E", a "{...}" branch, a semantic
alternative "@...") must have a plain entry in the second pair, or the key
is left out: a key that cannot be carried whole is better written by hand
than half translated. A hand-written key keeps its entry. The script
writes the whole dictionary.txt, so running it twice gives the same file.

    python3 data/wordlists/pivot_pairs.py
    python3 data/wordlists/pivot_pairs.py --keep

With --keep each dictionary starts from itself as committed, every entry
kept as it stands (an entry changed in the grown dictionary, against the
rule above, is not lost), and only the keys it lacks are added: the way to
carry new Spanish entries on without a review of every earlier change.
Run it again after editing a hand-written head or one of the Spanish pairs,
and commit the dictionaries: the build reads them, never this script.
"""
import pathlib
import re
import sys

from add_to_pairs import read_table, table_entries

DATA = pathlib.Path(__file__).resolve().parent.parent
PAIRS = [("en", "it"), ("it", "en"), ("en", "fr"), ("fr", "en"), ("it", "fr"), ("fr", "it")]
MARKS = "*$!-"
PLAIN = re.compile(r'#T([A-Z0-9]{2})#E"([^"]*)"([' + re.escape(MARKS) + r']*)')
# A meaning: a quoted text right after "#E", "{", a semantic list "@[...]"
# or a semantic code "@XX", followed by its marks. A quoted text after "="
# or "(" is a condition's word or a function's argument and is not one.
MEANING = re.compile(r'(#E|\{|\]|@[A-Z]{2})"([^"]*)"([' + re.escape(MARKS) + r']*)')


def read_pairs(path):
    """The key, entry lines of a dictionary, in order."""
    lines = path.read_text(encoding="cp1252").splitlines()
    if len(lines) % 2:
        raise SystemExit(f"{path}: a key without its entry at the end")
    return list(zip(lines[0::2], lines[1::2]))


def plain_meanings(entries):
    """Spanish word -> (meaning, marks) for the plain entries of a pair."""
    meanings = {}
    for key, data in entries:
        match = PLAIN.fullmatch(data)
        if match:
            meanings.setdefault(key, (match.group(2), match.group(3)))
    return meanings


def carry(data, onward):
    """The entry `data` with each meaning carried through `onward`, or None
    when one of them has no plain entry there."""
    missing = False
    # Articles, pronouns, determiners and adjectives (R, O and A types).
    agreeing = data[2:3] in ("R", "O", "A")

    def replace(match):
        nonlocal missing
        found = onward.get(match.group(2).lower())
        if found is None:
            missing = True
            return match.group(0)
        marks = found[1]
        if agreeing:
            # The gender and number of an article, a determiner, a pronoun
            # or an adjective are the source word's, which the first step
            # marks on the Spanish lemma ("la" -> "el"*): they stay.
            marks += "".join(m for m in match.group(3) if m not in marks)
        return f'{match.group(1)}"{found[0]}"{marks}'

    carried, count = MEANING.subn(replace, data)
    return None if missing or not count else carried


def main():
    rows = read_table()
    keep = "--keep" in sys.argv[1:]
    for source, target in PAIRS:
        path = DATA / f"{source}2{target}" / "dictionary.txt"
        entries = read_pairs(path if keep else DATA / "wordlists" / "pivot" / f"{source}2{target}.txt")
        keys = {key for key, _ in entries}
        first = read_pairs(DATA / f"{source}2es" / "dictionary.txt")
        onward = plain_meanings(read_pairs(DATA / f"es2{target}" / "dictionary.txt"))
        if target == "en":
            # English has no gender to take from the Spanish pair, so the
            # English pair read backwards fills the Spanish words es2en
            # lacks ("recibir" is "receive" through en2es's "receive").
            for word, (meaning, _) in plain_meanings(read_pairs(DATA / "en2es" / "dictionary.txt")).items():
                onward.setdefault(meaning.lower(), (word, ""))
        added = 0
        for key, data in first:
            if key in keys:
                continue
            carried = carry(data, onward)
            if carried is None:
                continue
            keys.add(key)
            entries.append((key, carried))
            added += 1
        if source != "en" and target != "en":
            # Italian and French have their own columns in the everyday
            # word table: its rows give the keys the Spanish pairs lack. They
            # come after the carried entries, whose closed classes were
            # written by hand ("les" is the article there, where the
            # table's first row of "les" is the object pronoun).
            lines = [line for entry in entries for line in entry]
            table = table_entries(lines, keys, rows, source, target)
            entries += list(zip(table[0::2], table[1::2]))
        text = "".join(f"{key}\n{data}\n" for key, data in entries)
        path.write_text(text, encoding="cp1252")
        print(f"{path.relative_to(DATA.parent)}: {added} entries carried through Spanish")


if __name__ == "__main__":
    main()
