#!/usr/bin/env python3
"""Writes the homograph rules of the source languages' type-change data.

A word that the dictionaries know as a noun and as a verb (or participle)
carries a combined type such as YF (noun, transitive verb) or UC (noun,
participle). The word-type stage looks up "P0" + that type in the
language's typechange.txt and evaluates the entry for the word: the result
becomes its type. These rules choose from the words around it:

  - a noun or adjective: the adjective after the verb to be or before a
    noun ("the bag is light", "a light bag"), the noun after an article;
  - an adjective or adverb: the adjective after the verb to be, a
    determiner or before a noun, the adverb elsewhere (German "gut");
  - after the verb to be: the adjective of an adjective-or-verb ("el
    trabajo es duro") and of an adjective-or-participle of a transitive
    verb ("está abierta"); the participle of an intransitive verb there
    may be a compound past ("è andato");
  - after an article, a possessive or a demonstrative: the noun;
  - after a subject (a pronoun or a noun): the verb (its present form before its third-person past);
  - after an auxiliary (have, be): the participle;
  - after a preposition: the noun ("gioco a calcio", "at work");
  - English only: the verb after "to", a modal or "do" ("I want to help",
    "can you help"), the noun after any other verb or a preposition ("I
    need help", "at work"), after an adjective or a number after an
    article ("the next train", "the 3rd book") or
    before the verb to be ("Work is hard");
  - otherwise a noun-or-participle stays a participle ("ho letto",
    "el libro leído"; the auxiliaries of the Romance languages are verbs
    of their own type, so the context alone does not show them), and any
    other type stays as it is.

The combined types and their components are read from the engine's type
table, so the rules follow it. Run from the repository root:

    python3 data/homographs/make_rules.py

It adds the "P0" entry of each combined type that data/<lang>/typechange.txt
lacks, for the languages below, and keeps every entry the file holds: the
committed entries carry contexts written by hand since (the gerund after
"be", the noun after "there is", the verb after "go"), which a rewrite from
these rules would lose. With --rewrite it replaces every "P0" entry instead,
which is for carrying those hand edits into the rules first.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = ROOT / "lexicon/types/src/word_type_tables.cpp"
LANGUAGES = ["en", "es", "it", "fr", "de"]
# German writes its nouns with a capital, which already tells them apart
# from its verbs and adjectives; what it shares is one form for the
# adjective and the adverb ("gut": buono, bene).
ONLY = {"de": lambda parts: set(parts) == {"AA", "DD"}}

FINITE = ["VT", "VI", "VR", "HT", "HI"]
PARTICIPLES = ["PT", "PI"]

PREDICATE_CONTEXT = "LNDD=BE"
# An English question puts the subject pronoun between the verb to be and
# its predicate ("is it open?").
PREDICATE_CONTEXT_EN = "LNDD=BE|L2=BE&LNDD=PRONOMBRE"
NOUN_CONTEXT = "LNDD=ARTICULO|LNDD=AP|LNDD=AI"
SUBJECT_CONTEXT = "LNDD=PRONOMBRE|LNDD=SUSTANTIVO"
AUXILIARY_CONTEXT = "LNDD=HA|LNDD=BE"
# English marks its infinitive with "to" and puts the bare verb after a
# modal or "do"; a noun-or-verb after any other verb is its object, and one
# after a preposition its complement. In the Romance languages an infinitive
# follows a verb as often as a noun does, but a preposition is never followed
# by a finite form, and their infinitives are not the forms that a noun
# shares ("gioco a calcio", "en casa").
INFINITIVE_CONTEXT = {"en": 'LNDD="to"|LNDD=VA|LNDD="do"|LNDD="does"|LNDD="did"'}
OBJECT_CONTEXT = {"en": "LNDD=VERBO|LNDD=PREPOSICION|LNDD=ADJETIVO|L2=ARTICULO|L2=AP|L2=AI|N1=BE",
                  "es": "LNDD=PREPOSICION", "it": "LNDD=PREPOSICION", "fr": "LNDD=PREPOSICION"}


def combined_types():
    """(code, components) of every combined row of the word-type table."""
    text = TABLE.read_text(encoding="latin-1")
    body = text.split("WordTypeTable = {{", 1)[1].split("}};", 1)[0]
    rows = re.findall(r'\{"([A-Z]{2})", (\d+), "([A-Z,\-]+)"\}', body)
    return [(code, parts.split(",")) for code, count, parts in rows if "," in parts]


def rule(code, parts, language):
    """The entry text for one combined type in `language`, or None when no
    rule applies."""
    finite = next((t for t in FINITE if t in parts), None)
    participle = next((t for t in PARTICIPLES if t in parts), None)
    if language in ONLY and not ONLY[language](parts):
        return None
    if not finite and not participle:
        if set(parts) == {"SS", "AA"}:
            return noun_or_adjective(code)
        if set(parts) == {"AA", "DD"}:
            return adjective_or_adverb(code)
        return None
    branches = []
    predicate = PREDICATE_CONTEXT_EN if language == "en" else PREDICATE_CONTEXT
    if "AA" in parts and (finite or participle == "PT" and "PI" not in parts):
        branches.append('(%s)?{"AA"}' % predicate)
    if "SS" in parts:
        branches.append('(%s)?{"SS"}' % NOUN_CONTEXT)
    if not branches:
        return None
    text = ":".join(branches)
    if finite:
        text += ':(%s)?{"%s"}' % (SUBJECT_CONTEXT, finite)
        if language in INFINITIVE_CONTEXT and finite in ("VT", "VI", "VR"):
            text += ':(%s)?{"%s"}' % (INFINITIVE_CONTEXT[language], finite)
    if participle and not finite:
        # English past forms that are also participles keep their combined
        # type where the context chose no adjective: its "M" entries give
        # them the past tense after a subject ("I closed").
        if language == "en" and "SS" not in parts:
            return text + ':{"%s"}' % code
        return text + ':{"%s"}' % participle
    if participle:
        text += ':(%s)?{"%s"}' % (AUXILIARY_CONTEXT, participle)
    elif finite and "SS" in parts and language in OBJECT_CONTEXT:
        text += ':(%s)?{"SS"}' % OBJECT_CONTEXT[language]
    return text + ':{"%s"}' % code


def noun_or_adjective(code):
    """A noun or adjective: the adjective after the verb to be or before a
    noun, the noun after an article, a possessive or a demonstrative."""
    return '(%s|N1=SUSTANTIVO)?{"AA"}:(%s)?{"SS"}:{"%s"}' % (
        PREDICATE_CONTEXT, NOUN_CONTEXT, code)


def adjective_or_adverb(code):
    """An adjective or adverb: the adjective after the verb to be, an
    article, a possessive or a demonstrative, or before a noun ("das Essen
    ist gut", "der gute Wein"); the adverb elsewhere ("er spielt gut")."""
    return '(%s|%s|N1=SUSTANTIVO)?{"AA"}:{"DD"}' % (PREDICATE_CONTEXT, NOUN_CONTEXT)


def main():
    for language in LANGUAGES:
        rules = [(code, rule(code, parts, language)) for code, parts in combined_types()]
        rules = [(code, text) for code, text in rules if text]
        path = ROOT / "data" / language / "typechange.txt"
        lines = path.read_bytes().decode("latin-1").split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        rewrite = "--rewrite" in sys.argv[1:]
        kept = []
        for key, data in zip(lines[0::2], lines[1::2]):
            if not (rewrite and key.startswith("P0")):
                kept += [key, data]
        present = set(kept[0::2])
        added = [(code, text) for code, text in rules if "P0" + code not in present]
        for code, text in added:
            kept += ["P0" + code, text]
        path.write_bytes(("\n".join(kept) + "\n").encode("latin-1"))
        print("%s: %d homograph rules written" % (path.relative_to(ROOT), len(added)))


if __name__ == "__main__":
    main()
