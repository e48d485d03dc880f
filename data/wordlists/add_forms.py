#!/usr/bin/env python3
"""Adds to the pair dictionaries the forms their entries call for.

From the entries the pair dictionaries already hold, it adds:

- English spellings (en2es): each row "american | british" of
  forms/spellings.txt gives the spelling en2es lacks the entry of the other
  one ("colour" that of "color", "center" that of "centre"); a verb in -ize
  or -yze and a noun in -ization give their British -ise, -yse, -isation
  key ("realise", "analyse", "organisation"), "size", "seize" and "prize"
  excepted. The British doubled l of the verbs ("travelled") is no key: the
  English contraction step reads it as the American form.
- Adverbs derived from adjectives: for each plain adjective entry of en2es,
  es2en, it2es, es2it, fr2es and es2fr (one word, "#TAA#E"..."), the
  adverb of the key ("quick" -> "quickly", "rápido" -> "rápidamente",
  "facile" -> "facilmente", "lent" -> "lentement") with the adverb of its
  meaning ("rapidamente"), type DD, where both adjectives have a usual
  adverb: an adjective formed with a learned ending (LEARNED below:
  "natural", "famous", "active", "different", "possible", "basic") or
  listed with "+" in forms/adverbs.txt ("quick"), and not listed there
  with "-" (its adverb is another word: "hardly", Spanish "nuevamente"
  "again"). Short everyday adjectives ("big", "red") have no usual adverb
  and give none, so that no word that nobody writes becomes a key.

A key the dictionary holds keeps its entry, so a second run adds nothing.
Run from the repository root after add_domains.py, then carry the new
entries on into the pivoted pairs:

    python3 data/wordlists/add_domains.py
    python3 data/wordlists/add_forms.py
    python3 data/wordlists/pivot_pairs.py --keep

and commit the dictionaries: the build reads them, never this script.
"""
import pathlib
import re
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent
FORMS = DATA / "wordlists" / "forms"
ADJECTIVE = re.compile(r'#TAA#E"([^" ]+)"[*$!-]*')
VOWELS = "aeiouàáâèéêìíîòóôùúû"


def read_pairs(path):
    lines = path.read_text(encoding="cp1252").splitlines()
    if len(lines) % 2:
        sys.exit(f"{path}: a key without its entry at the end")
    return list(zip(lines[0::2], lines[1::2]))


def read_table(path, columns):
    """The rows of a hand table of `columns` cells split at "|"."""
    rows = []
    for number, line in enumerate(path.read_text(encoding="cp1252").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [cell.strip() for cell in line.split("|")]
        if len(cells) != columns or not all(cells):
            sys.exit(f"{path.name}:{number}: a row is {columns} cells split at \"|\"")
        rows.append(cells)
    return rows


# ---- adverbs

def english_adverb(adjective):
    if adjective.endswith(("ly", "ed")) or len(adjective) < 3:
        return None
    if adjective in ("public", "whole"):
        return {"public": "publicly", "whole": "wholly"}[adjective]
    if adjective.endswith("ic"):
        return adjective + "ally"
    if adjective.endswith("ll"):
        return adjective + "y"
    if adjective.endswith("ue"):
        return adjective[:-1] + "ly"
    if adjective.endswith("le") and adjective[-3] not in VOWELS:
        return adjective[:-1] + "y"
    if adjective.endswith("y") and adjective[-2] not in VOWELS and len(adjective) > 3:
        return adjective[:-1] + "ily"
    return adjective + "ly"


def spanish_adverb(adjective):
    if adjective.endswith("o"):
        return adjective[:-1] + "amente"
    if adjective[-1] in "aelnrzs" or adjective.endswith(("ú", "í")):
        return adjective + "mente"
    return None


def italian_adverb(adjective):
    if adjective.endswith("o"):
        return adjective[:-1] + "amente"
    if adjective.endswith(("le", "re")) and adjective[-3] in VOWELS:
        return adjective[:-1] + "mente"
    if adjective[-1] in "ea":
        return adjective + "mente"
    return None


# French adverbs that no rule of the feminine gives.
FRENCH_ADVERBS = {
    "bref": "brièvement", "précis": "précisément", "profond": "profondément",
    "énorme": "énormément", "commun": "communément", "aveugle": "aveuglément",
    "confus": "confusément", "intense": "intensément", "immense": "immensément",
    "obscur": "obscurément", "exprès": "expressément", "lent": "lentement",
    "présent": "présentement", "doux": "doucement", "faux": "faussement",
    "frais": "fraîchement", "sec": "sèchement", "franc": "franchement",
    "public": "publiquement", "gros": "grossement", "épais": "épaissement",
    "gai": "gaiement", "nouveau": "nouvellement", "mou": "mollement",
    "complet": "complètement", "secret": "secrètement", "discret": "discrètement",
    "concret": "concrètement", "inquiet": "inquiètement",
}


def french_feminine(adjective):
    """The feminine of a regular French adjective, by the rules of the
    conjugation data (verbforge/fr/adjectives.txt)."""
    for ending, replace, add in (("e", "", ""), ("eux", "x", "se"), ("ieur", "", "e"),
                                 ("ateur", "teur", "trice"), ("eur", "eur", "euse"),
                                 ("er", "er", "ère"), ("f", "f", "ve"), ("el", "", "le"),
                                 ("eil", "", "le"), ("en", "", "ne"), ("on", "", "ne"),
                                 ("et", "", "te"), ("g", "", "ue")):
        if adjective.endswith(ending):
            stem = adjective[:-len(replace)] if replace else adjective
            return stem + add
    return adjective + "e"


def french_adverb(adjective):
    if adjective in FRENCH_ADVERBS:
        return FRENCH_ADVERBS[adjective]
    if adjective.endswith(("ant", "ent")) and len(adjective) > 4:
        return adjective[:-3] + adjective[-3] + "mment"
    if adjective[-1] in "iuéy":
        return adjective + "ment"
    if adjective.endswith(("s", "x")) and not adjective.endswith("eux"):
        return None
    return french_feminine(adjective) + "ment"


ADVERB = {"en": english_adverb, "es": spanish_adverb, "it": italian_adverb, "fr": french_adverb}
ADVERB_PAIRS = [("en", "es"), ("es", "en"), ("it", "es"), ("es", "it"), ("fr", "es"), ("es", "fr")]


# Endings of the adjectives whose adverb is the usual word.
LEARNED = {
    "en": ("al", "ous", "ive", "ful", "ent", "ant", "able", "ible", "ic", "ar", "ary", "less"),
    "es": ("al", "oso", "osa", "ivo", "ente", "ante", "able", "ible", "ico", "ar", "ario", "ístico"),
    "it": ("ale", "oso", "ivo", "ente", "ante", "abile", "ibile", "ico", "are", "ario"),
    "fr": ("al", "el", "eux", "if", "ent", "ant", "able", "ible", "ique", "aire"),
}
# A Spanish adjective in -o stressed on the third syllable from the end
# (its written accent earlier in the word): "rápido", "único", "cómodo".
SPANISH_PROPAROXYTONE = re.compile(r"[áéíóú][^aeiouáéíóú]+[aeiou][^aeiouáéíóú]*o$")


def has_usual_adverb(adjective, code, listed):
    """Whether the adverb of `adjective` is a word of everyday text."""
    if adjective in listed[code]:
        return listed[code][adjective]
    if code == "es" and SPANISH_PROPAROXYTONE.search(adjective):
        return True
    return adjective.endswith(LEARNED[code])


def adverb_entries(entries, keys, source, target, listed):
    added = []
    for key, data in entries:
        match = ADJECTIVE.fullmatch(data)
        if not match or " " in key or not has_usual_adverb(key, source, listed):
            continue
        meaning = match.group(1)
        if not has_usual_adverb(meaning, target, listed):
            continue
        adverb, adverb_meaning = ADVERB[source](key), ADVERB[target](meaning)
        if not adverb or not adverb_meaning or adverb in keys:
            continue
        keys.add(adverb)
        added.append((adverb, f'#TDD#E"{adverb_meaning}"'))
    return added


# ---- English spellings

IZE_EXCEPTIONS = ("size", "seize", "prize", "capsize", "baize")


def british_forms(key):
    if " " in key or key.endswith(IZE_EXCEPTIONS):
        return None
    for american, british in (("ization", "isation"), ("izations", "isations"), ("ize", "ise"),
                              ("yze", "yse")):
        if key.endswith(american):
            return key[:-len(american)] + british
    return None


def spelling_entries(entries, keys):
    data_of = dict(entries)
    added = []
    for american, british in read_table(FORMS / "spellings.txt", 2):
        for have, lack in ((american, british), (british, american)):
            if have in data_of and lack not in keys:
                keys.add(lack)
                added.append((lack, data_of[have]))
    for key, data in entries:
        british = british_forms(key)
        if british and british not in keys:
            keys.add(british)
            added.append((british, data))
    return added


def main():
    listed = {code: {} for code in ADVERB}
    for code, adjective, usual in read_table(FORMS / "adverbs.txt", 3):
        if code not in listed or usual not in "+-":
            sys.exit(f"adverbs.txt: {code} | {adjective} | {usual}: a row is code | adjective | + or -")
        if adjective in listed[code]:
            sys.exit(f"adverbs.txt: {code} | {adjective} is listed twice")
        listed[code][adjective] = usual == "+"
    for source, target in ADVERB_PAIRS:
        path = DATA / f"{source}2{target}" / "dictionary.txt"
        entries = read_pairs(path)
        keys = {key for key, _ in entries}
        added = spelling_entries(entries, keys) if source == "en" else []
        added += adverb_entries(entries, keys, source, target, listed)
        path.write_text("".join(f"{key}\n{data}\n" for key, data in entries + added),
                        encoding="cp1252")
        print(f"{path.relative_to(DATA.parent)}: {len(added)} entries added")


if __name__ == "__main__":
    main()
