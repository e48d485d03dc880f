#!/usr/bin/env python3
"""Writes data/de2it/reflexive_perfect.cmd, the German to Italian rules of
the perfect of a verb with a reflexive pronoun.

German makes that perfect with "haben" ("Ich habe mich erkaeltet"), Italian
with "essere", the pronoun before it and the participle agreeing with the
subject ("Mi sono raffreddato", "Ci siamo conosciuti"). "mich", "dich",
"uns" and "euch" are reflexive only beside their own subject ("Du hast mich
gesehen" is "Mi hai visto"); "sich" takes its number from the finite verb's
own form ("hat" or "haben"). Up to three words may stand between the
pronoun and the participle; they follow it in Italian.

Each shape is written twice: anchored on "haben", so that it comes before
the other rules of the auxiliary, and anchored on the pronoun, for a clause
whose auxiliary an earlier phrase went past ("Meine Eltern haben sich in
Florenz kennengelernt"). translation.cmd includes the result before its own
rules of "haben".

Run from the repository root after changing it:

    python3 data/de2it/make_reflexive_rules.py

With --check it writes nothing and exits with 1 when the file is not what
the script would write. The output is Windows-1252, as every rule file.
"""
import pathlib
import sys

OUT = pathlib.Path(__file__).with_name("reflexive_perfect.cmd")

GAP = "TYPE(DD,XM,SS,NP,NN,PP,AA)"
# The participle; UB and UW are the words that may also be an adjective.
PARTICIPLE = "TYPE(VT,VI,VR,PT,PI,UB,UW)"
ANY_FORM = 'KWRD("haben")'
PLURAL_FORM = 'KWRD("haben") | SUFFIX("en")'  # "haben", "hatten"
INDICATIVE = "MODE = INFINITIVE ? INDICATIVE"

# (subject before the verb, the verb, subject after it, the German
# pronoun, its Italian, the person and number of the verb)
CASES = []
for subject, pronoun, italian, person, number in (
        ("ich", "mich", "mi", "FIRST", "SINGULAR"), ("du", "dich", "ti", "SECOND", "SINGULAR"),
        ("wir", "uns", "ci", "FIRST", "PLURAL"), ("ihr", "euch", "vi", "SECOND", "PLURAL")):
    CASES.append(('WORD("%s")' % subject, ANY_FORM, None, pronoun, italian, person, number))
    CASES.append((None, ANY_FORM, 'WORD("%s")' % subject, pronoun, italian, person, number))
CASES.append((None, ANY_FORM, 'WORD("Sie")', "sich", "si", "THIRD", "SINGULAR"))
for form, number in ((PLURAL_FORM, "PLURAL"), (ANY_FORM, "SINGULAR")):
    CASES.append((None, form, 'WORD("er","sie","man")', "sich", "si", "THIRD", number))
    CASES.append((None, form, None, "sich", "si", "THIRD", number))


def rule(before, finite, after, pronoun, italian, person, number, gap, on_pronoun):
    if on_pronoun:
        finite = finite.replace('KWRD("haben")', 'WORD("haben")')
    items = [i for i in (before, finite, after) if i]
    verb = items.index(finite) + 1
    items.append(('KWRD("%s")' if on_pronoun else 'WORD("%s")') % pronoun)
    first_gap = len(items) + 1
    items += [GAP] * gap
    items.append(PARTICIPLE)
    last = len(items)
    between = "".join(" $%d" % i for i in range(first_gap, last))
    return ('  MATCH(%s) {\n    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "%s $%d $%d%s" }'
            ' #%d { GRAMTYPE = BE TRANSLATION = "essere" %s PERSON = %s NUMBER = %s }'
            ' #%d { GRAMTYPE = VT MODE = PARTICIPLE NUMBER = %s } }\n  }\n'
            % (" + ".join(items), italian, verb, last, between, verb, INDICATIVE, person, number,
               last, number))


def build():
    blocks = {}
    for on_pronoun in (False, True):
        for case in CASES:
            key = case[3] if on_pronoun else "haben"
            for gap in range(4):
                blocks.setdefault(key, []).append(rule(*case, gap, on_pronoun))
    text = ("// Written by make_reflexive_rules.py beside this file: change that script\n"
            "// and run it again rather than editing these rules.\n")
    for key, rules in blocks.items():
        text += 'KEYWORD("%s") {\n%s}\n' % (key, "".join(rules))
    return text


def main():
    data = build().encode("cp1252")
    if sys.argv[1:] == ["--check"]:
        current = OUT.read_bytes() if OUT.exists() else b""
        if current != data:
            sys.stderr.write("%s is out of date: run %s\n" % (OUT, sys.argv[0]))
            return 1
        return 0
    OUT.write_bytes(data)
    sys.stderr.write("%s: %d rules\n" % (OUT, data.count(b"MATCH(")))
    return 0


if __name__ == "__main__":
    sys.exit(main())
