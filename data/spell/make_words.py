#!/usr/bin/env python3
"""Writes the word list of the Italian, German or French spelling data.

words.txt holds what the checker must know beyond the headwords of the
language's pair dictionaries (the data builder adds those itself): every
form the conjugation library makes of them over the bundled tables. Verbs
give each personal form of every tense the word reduction enumerates and
the infinitive, gerund and participles (with the participle's feminine and
plural); nouns and adjectives their feminine and plural; German nouns their
four cases in both numbers and adjectives every declension. German nouns
are written in small letters: the checker looks up only small-letter forms
and the capital of a noun is a matter of the sentence. Forms of several
words (a separable verb's "fängt.an") are left out. The list is sorted and
written in Windows-1252.

    python3 data/spell/make_words.py <build>/bin/libverbforge.so it|de|fr

Run it again after growing a pair dictionary or the conjugation tables,
and commit the result: the build reads the file, never this script.
"""
import ctypes
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "stemora"))
from add_irregular_nouns import CASES, Decliner  # noqa: E402
from add_irregular_verbs import DATA, VERB_TYPES, Conjugator, dictionary_words  # noqa: E402

# language folder -> the conjugation library's language number
LANGUAGES = {"it": "2", "de": "3", "fr": "4"}
NOUN_TYPES = ("SS",)
ADJECTIVE_TYPES = ("AA",)
GENDERS = (0, 1, 2)
NUMBERS = (0, 1)
# (gender, number) of the agreement call: feminine, plural, both.
AGREEMENTS = ((1, 0), (0, 1), (1, 1))
DECLENSION_KINDS = (0, 1, 2)


def pair_folders(code):
    """The pair folders whose source is the language."""
    return sorted(p.name for p in DATA.iterdir()
                  if p.is_dir() and len(p.name) == 5 and p.name.startswith(code + "2"))


class Inflector(Conjugator):
    """The conjugation library's agreement and declension of one language."""

    def __init__(self, library, language):
        super().__init__(library, language)
        self.lib.VfUserConcordWords.restype = ctypes.c_char_p
        self.lib.VfUserConcordWords.argtypes = [ctypes.c_ssize_t, ctypes.c_char_p,
                                                ctypes.c_char_p] + [ctypes.c_int] * 5
        self.lib.VfUserDeclineAdjective.restype = ctypes.c_char_p
        self.lib.VfUserDeclineAdjective.argtypes = [ctypes.c_ssize_t, ctypes.c_char_p,
                                                    ctypes.c_char_p] + [ctypes.c_int] * 4

    @staticmethod
    def _text(result):
        return result.decode("cp1252") if result else ""

    def agreements(self, word):
        """The word's feminine, plural and feminine plural (a value 0 of
        the agreement call leaves the feature as the word has it, so the
        masculine singular is the word itself)."""
        encoded = word.encode("cp1252")
        return [self._text(self.lib.VfUserConcordWords(self.user, self.language, encoded, 0, 0,
                                                       gender, number, 0))
                for gender, number in AGREEMENTS]

    def declensions(self, adjective):
        encoded = adjective.encode("cp1252")
        return [self._text(self.lib.VfUserDeclineAdjective(self.user, self.language, encoded,
                                                           gender, number, case, kind))
                for gender in GENDERS for number in NUMBERS for case in CASES
                for kind in DECLENSION_KINDS]


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in LANGUAGES:
        sys.exit("usage: make_words.py <libverbforge.so> " + "|".join(LANGUAGES))
    library, code = sys.argv[1], sys.argv[2]
    inflector = Inflector(library, LANGUAGES[code])
    pairs = pair_folders(code)
    words = set()
    for verb in dict.fromkeys(v for p in pairs for v in dictionary_words(p, VERB_TYPES)):
        words.update(inflector.forms(verb))
    nouns = list(dict.fromkeys(n for p in pairs for n in dictionary_words(p, NOUN_TYPES)))
    adjectives = list(dict.fromkeys(a for p in pairs for a in dictionary_words(p, ADJECTIVE_TYPES)))
    if code == "de":
        decliner = Decliner(library)
        for noun in nouns:
            words.update(decliner.forms(noun))
        for adjective in adjectives:
            words.update(inflector.declensions(adjective))
    else:
        for word in nouns + adjectives:
            words.update(inflector.agreements(word))
    words = sorted({w.lower() for w in words
                    if w and w != "-" and " " not in w and "." not in w and "\t" not in w})
    target = DATA / "spell" / code / "words.txt"
    target.write_text("".join(w + "\n" for w in words), encoding="cp1252")
    print(f"{target.relative_to(DATA.parent)}: {len(words)} words")


if __name__ == "__main__":
    main()
