#!/usr/bin/env python3
"""Writes the fixed English text of the translation benchmark (en_10k.txt).

Everyday sentences from a few templates over a small vocabulary, chosen by
a seeded generator, so the same text comes out on every run:

    python3 bench/data/make_en_text.py > bench/data/en_10k.txt

The committed text is what the benchmark reads; this script only documents
how it was made. With --words N it goes on to N words (long_text_bench
makes its 110,000-word text so); the first 10,500 words stay the same.
"""
import argparse
import random

NOUNS = """house dog cat book water man woman child day city car table friend
time person family mother father brother sister son daughter name room door
window kitchen bed chair street town country world school teacher student
office shop market money food bread milk coffee tea wine fruit apple meat egg
soup breakfast lunch dinner tree flower river sea sun moon sky garden park
beach horse bird year month week hour morning night head hand eye face heart
life word letter question answer story game song film picture paper computer
phone train bus plane boat ticket hotel doctor church box bag shirt shoe hat
problem idea thing place number group company party king queen glass cup
plate knife village wife husband bank fish key plant""".split()
ADJECTIVES = """big small good new red white old young long short high bad
beautiful happy sad hot cold easy difficult fast slow rich poor clean dirty
full empty strong black green blue yellow important different tired sick ready
quiet dark heavy cheap expensive famous modern nice kind hungry sweet""".split()
VERBS = """speak eat read have want see make know think take give find tell ask
write buy sell open close drink hear need learn understand help call bring
send pay build break change keep lose win meet remember forget use show follow
drive move visit clean study watch cook wash carry love""".split()
INTRANSITIVE = """live go come play run walk sleep wait leave arrive travel swim
dance fly fall grow laugh cry smile""".split()
SUBJECTS = ["I", "you", "we", "they"]
THIRD = ["he", "she"]
PREPOSITIONS = """in on at near behind under with without for from after before
between during""".split()
ADVERBS = """now here there always never often sometimes also again already
still soon well together today tomorrow yesterday early late""".split()
NUMBERS = "two three four five six seven eight nine ten twenty".split()
TIMES = ["day", "week", "month", "year", "morning", "night"]
NAMES = ["John", "Mary", "Peter", "Anna", "Paul", "Laura"]

IRREGULAR_PLURALS = {"man": "men", "woman": "women", "child": "children",
                     "person": "people", "foot": "feet", "knife": "knives",
                     "wife": "wives", "life": "lives", "fish": "fish"}
IRREGULAR_THIRD = {"have": "has", "go": "goes", "do": "does"}


def plural(noun):
    if noun in IRREGULAR_PLURALS:
        return IRREGULAR_PLURALS[noun]
    if noun.endswith(("s", "sh", "ch", "x")):
        return noun + "es"
    if noun.endswith("y") and noun[-2] not in "aeiou":
        return noun[:-1] + "ies"
    return noun + "s"


def third(verb):
    if verb in IRREGULAR_THIRD:
        return IRREGULAR_THIRD[verb]
    if verb.endswith(("s", "sh", "ch", "x", "o")):
        return verb + "es"
    if verb.endswith("y") and verb[-2] not in "aeiou":
        return verb[:-1] + "ies"
    return verb + "s"


def sentence(r):
    n = lambda: r.choice(NOUNS)
    a = lambda: r.choice(ADJECTIVES)
    v = lambda: r.choice(VERBS)
    templates = [
        lambda: f"The {a()} {n()} {third(v())} the {n()}.",
        lambda: f"{r.choice(SUBJECTS).capitalize()} {v()} a {a()} {n()} in the {n()}.",
        lambda: f"My {n()} is very {a()}.",
        lambda: f"The {plural(n())} are {a()} {r.choice(ADVERBS)}.",
        lambda: f"{r.choice(THIRD).capitalize()} {third(r.choice(INTRANSITIVE))} "
                f"{r.choice(PREPOSITIONS)} the {n()} every {r.choice(TIMES)}.",
        lambda: f"We {v()} {r.choice(NUMBERS)} {plural(n())} and the {a()} {n()}.",
        lambda: f"{r.choice(NAMES)} and the {n()} {r.choice(INTRANSITIVE)} "
                f"{r.choice(PREPOSITIONS)} the {a()} {n()}.",
        lambda: f"Where is the {a()} {n()} of the {n()}?",
        lambda: f"The {n()} is not {a()}, but the {n()} is {a()}.",
        lambda: f"{r.choice(SUBJECTS).capitalize()} {r.choice(ADVERBS)} {v()} "
                f"the {plural(n())} of my {n()}.",
    ]
    return r.choice(templates)()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--words", type=int, default=10500, help="words to write, at least")
    wanted = parser.parse_args().words
    r = random.Random(16)
    words = 0
    lines = []
    while words < wanted:
        s = sentence(r)
        words += len(s.split())
        lines.append(s)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
