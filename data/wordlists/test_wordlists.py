#!/usr/bin/env python3
"""Checks of the word table scripts' own steps on small fixtures: how the
pivoted pairs look a Spanish word up and carry it on, and which keys an
adjective's or a noun's row adds where its word is a key of another type.

    python3 -m unittest test_wordlists     (from data/wordlists)
"""
import unittest

from add_de_it import german_key
from add_to_pairs import (feminine_forms, lookup_key, noun_plural, reachable_keys, reflexive_pronoun_entries,
                          table_entries)
from pivot_pairs import (carried_again, carry, marked_reflexive, masculine_of, reversed_meanings, spanish_key,
                         table_meanings, without_uncarried)


class ItalianPhraseKeys(unittest.TestCase):
    """The contraction step splits a joined article and an elision before
    the look-up: a phrase key must be written the same way to be found."""

    def test_a_phrase_key_is_written_as_the_look_up_sees_it(self):
        cases = [
            ("allo stesso modo", "a lo stesso modo"),
            ("dall'altra parte", "da lo altra parte"),
            ("ad alta voce", "a alta voce"),
            ("sul serio", "su il serio"),
            ("cassetta delle lettere", "cassetta di le lettere"),
            ("nei dintorni", "in i dintorni"),
            ("c'è", "ci è"),
            ("me ne vado", "mi ne vado"),
            ("check-in", "check - in"),
            ("check - in", "check - in"),   # written once already
            ("dei", "dei"),                 # a joined article alone
            ("nave* da guerra", "nave da guerra"),
            ("adesso", "adesso"),
            ("della", "della"),
        ]
        for word, key in cases:
            with self.subTest(word=word):
                self.assertEqual(lookup_key(word, "it"), key)

    def test_an_unreachable_key_is_rewritten_or_left_out(self):
        lines = ["al mare", '#TDD#E"al mar"', "a il mare", '#TDD#E"en el mar"',
                 "ad alta voce", '#TDD#E"en voz alta"', "dei", '#TRI#E"unos"']
        mended, rewritten = reachable_keys(lines, "it")
        self.assertEqual(rewritten, 2)
        self.assertEqual(mended, ["a il mare", '#TDD#E"en el mar"', "a alta voce", '#TDD#E"en voz alta"',
                                  "dei", '#TRI#E"unos"'])


class GermanKeys(unittest.TestCase):
    """The German tokenizer cuts a hyphenated word: its key must be cut the
    same way, its capitals kept."""

    def test_a_hyphen_is_a_word_of_its_own(self):
        cases = [
            ("T-Shirt", "T - Shirt"),
            ("E-Mail-Adresse", "E - Mail - Adresse"),
            ("Hin- und Rückreise", "Hin - und Rückreise"),
            ("T - Shirt", "T - Shirt"),     # written once already
            ("Straßenbahn", "Straßenbahn"),
        ]
        for word, key in cases:
            with self.subTest(word=word):
                self.assertEqual(german_key(word), key)


class SpanishLookup(unittest.TestCase):
    def test_the_key_a_meaning_is_looked_up_by(self):
        cases = [
            ("<hacer> falta", "", "hacer falta"),      # brackets are notation
            ("bufanda* gruesa", "", "bufanda gruesa"),  # a head's gender mark
            ("Londres", "", "londres"),
            ("sentar", "!", "sentarse"),               # the reflexive verb
            ("<portar> mal", "!", "portarse mal"),
            ("sentar", "*", "sentar"),
        ]
        for meaning, marks, key in cases:
            with self.subTest(meaning=meaning, marks=marks):
                self.assertEqual(spanish_key(meaning, marks), key)

    def test_a_reflexive_verb_goes_through_the_reflexive_infinitive(self):
        onward = {"sentar": ("<stare> bene a", ""), "sentarse": ("sedersi", ""),
                  "hacer falta": ("servire", ""), "casa": ("casa", "*")}
        cases = [
            ('#TVI#E"sentar"!', True, '#TVI#E"sedersi"'),
            ('#TVI#E"sentar"!', False, '#TVI#E"<stare> bene a"'),
            ('#TVI#E"<hacer> falta"', True, '#TVI#E"servire"'),
            ('#TSS#E"casa"*', True, '#TSS#E"casa"*'),
            ('#TSS#E"perro"', True, None),  # no entry: the key is left out
            ('#TYF#E(W=SS)?{"casa"*}:{"perro"}', True, None),  # one branch missing
        ]
        for data, reflexive, carried in cases:
            with self.subTest(data=data, reflexive=reflexive):
                self.assertEqual(carry(data, onward, reflexive), carried)

    def test_an_entry_once_carried_through_the_bare_verb_is_carried_again(self):
        onward = {"quedar": ("rester", ""), "quedarse": ("demeurer", ""), "casa": ("maison", "*")}
        first = [("stay", '#TVI#E"quedar"!'), ("remain", '#TVI#E"quedar"!'),
                 ("keep", '#TVI#E"quedar"!'), ("house", '#TSS#E"casa"*')]
        entries = [("stay", '#TVI#E"rester"'), ("remain", '#TVI#E"rester"'),
                   ("keep", '#TVT#E"garder"'), ("house", '#TSS#E"maison"*')]
        cases = {
            "stay": '#TVI#E"rester"',       # a hand-written head stays
            "remain": '#TVI#E"demeurer"',   # carried once through "quedar": again
            "keep": '#TVT#E"garder"',       # changed by hand in the dictionary
            "house": '#TSS#E"maison"*',     # no reflexive verb
        }
        got = dict(carried_again(entries, first, onward, heads={"stay"}))
        for key, data in cases.items():
            with self.subTest(key=key):
                self.assertEqual(got[key], data)

    def test_a_key_the_head_marks_not_carried_is_left_out(self):
        head = [("stay", '#TVI#E"rester"'), ("leave me alone", "#-")]
        entries = [("stay", '#TVI#E"rester"'), ("leave me alone", '#TVT#E"me laisser tranquille"'),
                   ("house", '#TSS#E"maison"*')]
        kept, excluded = without_uncarried(entries, head)
        self.assertEqual(kept, [("stay", '#TVI#E"rester"'), ("house", '#TSS#E"maison"*')])
        self.assertEqual(excluded, {"leave me alone"})
        # The head itself, as the script's first run starts from it.
        self.assertEqual(without_uncarried(head, head)[0], [("stay", '#TVI#E"rester"')])

    def test_a_pair_into_spanish_read_backwards(self):
        entries = [("chiave", '#TSS#E"llave"*'), ("pranzo", '#TSS#E"almuerzo"'),
                   ("ombrello", '#TSS#E"paraguas"'), ("fare la spesa", '#TVI#E"<hacer> la compra"'),
                   ("temere", '#TYF#E(W=SS)?{"miedo"}:{"temer"}'), ("alzare", '#TVT#E"levantar"!'),
                   ("occhiali", '#TSS#E"gafas"$*')]
        # Nouns take the gender of the pair out of Spanish; one it does not
        # give is left out, as are keys of several words and plurals.
        found = reversed_meanings(entries, {"chiave": "*", "pranzo": ""})
        self.assertEqual(found, {"llave": ("chiave", "*"), "almuerzo": ("pranzo", ""),
                                 "miedo": ("temere", ""), "temer": ("temere", ""),
                                 "levantarse": ("alzare", "")})
        # Into English no noun has a gender to find.
        self.assertEqual(reversed_meanings(entries, None)["paraguas"], ("ombrello", ""))

    def test_the_tables_rows_give_a_meaning_only_word(self):
        domain = [["SS", "use", "=uso", "=uso", "usage"], ["SS", "film", "película*", "film", "film"],
                  ["SS", "floor", "planta*", "piano", "étage"], ["SS", "fire", "-", "fuoco", "feu"],
                  ["SS", "lunch", "almuerzo", "pranzo", "déjeuner"]]
        romance = [["SS", "almuerzo", "pasto", "repas"], ["SS", "tarde*", "pomeriggio", "après-midi"]]
        tables = [(romance, {"es": 1, "it": 2, "fr": 3}), (domain, {"en": 1, "es": 2, "it": 3, "fr": 4})]
        # The everyday table comes first; a row without a Spanish word gives
        # nothing; English takes no gender.
        self.assertEqual(table_meanings(tables, "it"),
                         {"almuerzo": ("pasto", ""), "tarde": ("pomeriggio", ""), "uso": ("uso", ""),
                          "película": ("film", ""), "planta": ("piano", "")})
        self.assertEqual(table_meanings(tables, "en")["película"], ("film", ""))
        self.assertEqual(table_meanings(tables, "fr")["planta"], ("étage", ""))

    def test_the_masculine_of_a_feminine_noun_for_english(self):
        nouns = {"amigo", "profesor", "mes", "gato"}
        cases = [("amiga", "amigo"), ("profesora", "profesor"), ("gata", "gato"), ("mesa", None),
                 ("perro", None), ("cara", None)]
        for word, masculine in cases:
            with self.subTest(word=word):
                self.assertEqual(masculine_of(word, nouns), masculine)

    def test_a_french_reflexive_meaning_from_english(self):
        cases = [
            ('#TVI#E"<se> réveiller"', '#TVI#E"réveiller"!'),
            ('#TVI#E"s\'asseoir"', '#TVI#E"asseoir"!'),
            ('#TVT#E"<se> rendre compte de"', '#TVT#E"<rendre> compte de"!'),
            ('#TVI#E"se lever"!', '#TVI#E"lever"!'),
            ('#TSS#E"se"', '#TSS#E"se"'),          # no verb: as it is
            ('#TVT#E"servir"', '#TVT#E"servir"'),
        ]
        for data, marked in cases:
            with self.subTest(data=data):
                self.assertEqual(marked_reflexive(data), marked)


class AdjectiveForms(unittest.TestCase):
    def test_feminine_forms(self):
        cases = [
            ("muerto", "es", ["muerta", "muertas"]), ("conservador", "es", ["conservadora", "conservadoras"]),
            ("musulmán", "es", ["musulmana", "musulmanas"]), ("liberal", "es", []),
            ("anziano", "it", ["anziana", "anziane"]), ("medico", "it", ["medica", "mediche"]),
            ("saggio", "it", ["saggia", "sagge"]), ("lungo", "it", ["lunga", "lunghe"]),
            ("liberale", "it", []),
            ("secret", "fr", ["secrète", "secrètes"]), ("grec", "fr", ["grecque", "grecques"]),
            ("moyen", "fr", ["moyenne", "moyennes"]), ("chrétien", "fr", ["chrétienne", "chrétiennes"]),
            ("veuf", "fr", ["veuve", "veuves"]), ("conservateur", "fr", ["conservatrice", "conservatrices"]),
            ("nouveau", "fr", ["nouvelle", "nouvelles"]), ("gros", "fr", ["grosse", "grosses"]),
            ("mort", "fr", ["morte", "mortes"]), ("politique", "fr", []),
        ]
        for word, code, forms in cases:
            with self.subTest(word=word):
                self.assertEqual(feminine_forms(word, code), forms)

    def test_an_adjective_whose_word_is_a_noun_key(self):
        columns = {"es": 1, "it": 2, "fr": 3}
        lines = ["anziano", '#TSS#E"anciano"', "vecchio", '#TAA#E"viejo"',
                 "occupare", '#TVT#E"ocupar"', "santa", '#TSS#E"santa"*', "santo", '#TSS#E"santo"',
                 "manifesto", '#TSS#E"cartel"', "manifestare", '#TVT#E"manifestar"']
        rows = [["AA", "anciano", "anziano", "âgé"], ["AA", "viejo", "vecchio", "vieux"],
                ["AA", "ocupado", "occupato", "occupé"], ["AA", "santo", "santo", "saint"],
                ["AA", "manifiesto", "manifesto", "manifeste"]]
        keys = set(lines[0::2])
        added = table_entries(lines, keys, rows, "it", "es", columns)
        # The noun keeps its key; the adjective's feminine forms are keys of
        # their own, except one that is a key already ("santa"), a
        # participle ("occupata", of a verb of the pair) or a verb's present
        # form ("manifesta"; its plural "manifeste" is none).
        self.assertEqual(added, ["anziana", '#TAA#E"anciano"', "anziane", '#TAA#E"anciano"',
                                 "sante", '#TAA#E"santo"', "manifeste", '#TAA#E"manifiesto"'])


class ReflexiveMeanings(unittest.TestCase):
    def test_a_spanish_reflexive_meaning_of_a_plain_verb_takes_the_mark(self):
        columns = {"es": 1, "it": 2, "fr": 3}
        rows = [["VI", "quedarse", "rimanere", "demeurer"],
                ["VT", "parecerse a", "somigliare a", "ressembler à"],
                ["VI", "levantarse", "alzarsi", "se lever"],
                ["VI", "salir", "uscire", "sortir"]]
        added = table_entries([], set(), rows, "fr", "es", columns)
        # A plain French verb gets the bare infinitive and the mark, also the
        # marked verb of a phrase; a reflexive French verb keeps the Spanish
        # reflexive infinitive, its bare key the bare one.
        self.assertEqual(added, ["demeurer", '#TVI#E"quedar"!',
                                 "ressembler à", '#TVT#E"<parecer> a"!',
                                 "lever", '#TVI#E"levantar"',
                                 "se lever", '#TVI#E"levantarse"',
                                 "sortir", '#TVI#E"salir"'])

    def test_the_bare_key_of_a_verb_of_no_reflexive_meaning_drops_the_pronoun(self):
        lines = ["quedar", '#TVI#E"restare"', "quedarse", '#TVI#E"rimanere"',
                 "levantar", '#TVT#E"alzare"', "levantarse", '#TVI#E"alzarsi"',
                 "irse", '#TVI#E"andarsene"', "ir", '#TVI#E"andare"']
        mended, written = reflexive_pronoun_entries(lines, "it")
        # Only "quedar" changes: "alzarsi" and "andarsene" keep their pronoun.
        self.assertEqual(written, 1)
        self.assertEqual(mended[2:], lines[2:])
        entry = mended[1]
        self.assertTrue(entry.startswith("#TVI#E("), entry)
        self.assertIn('?{"rimanere",DEL(L1)}:', entry)
        self.assertIn('?{"rimanere",DEL(N1)}:', entry)
        self.assertTrue(entry.endswith(':{"restare"}'), entry)
        # A second run changes nothing.
        self.assertEqual(reflexive_pronoun_entries(mended, "it"), (mended, 0))


class NounPlurals(unittest.TestCase):
    def test_noun_plurals(self):
        cases = [
            ("poder", "es", "poderes"), ("millón", "es", "millones"), ("luz", "es", "luces"),
            ("cerca", "es", "cercas"), ("virus", "es", None),
            ("piano", "it", "piani"), ("bene", "it", "beni"), ("ancora", "it", "ancore"),
            ("banco", "it", "banchi"), ("città", "it", None),
            ("mal", "fr", "maux"), ("pouvoir", "fr", "pouvoirs"), ("cheveu", "fr", "cheveux"),
            ("vers", "fr", None),
        ]
        for word, code, plural in cases:
            with self.subTest(word=word):
                self.assertEqual(noun_plural(word, code), plural)

    def test_a_noun_whose_word_is_a_key_of_another_type(self):
        columns = {"es": 1, "it": 2, "fr": 3}
        lines = ["piano", '#TDD#E"despacio"', "aiuto", '#TJJ#E"socorro"', "aiutare", '#TVT#E"ayudar"',
                 "bene", '#TDD#E"bien"', "beni", '#TSS#E"bienes"$', "libro", '#TSS#E"libro"',
                 "questo", '#TOO#E"esto"']
        rows = [["SS", "planta*", "piano", "étage"], ["SS", "ayuda*", "aiuto", "aide*"],
                ["SS", "bien", "bene", "bien"], ["SS", "libro", "libro", "livre"],
                ["SS", "=esto", "questo", "ceci"]]
        keys = set(lines[0::2])
        added = table_entries(lines, keys, rows, "it", "es", columns)
        # Only the adverb's noun gets its plural: "aiuti" is a form of
        # aiutare, "beni" a key already, "libro" a noun key, "questo" a
        # pronoun.
        self.assertEqual(added, ["piani", '#TSS#E"planta"*$'])


if __name__ == "__main__":
    unittest.main()
