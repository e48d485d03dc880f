#!/usr/bin/env python3
"""Adds to the German irregular noun forms every declined form its endings miss.

Each noun of the German pair dictionaries (the keys typed SS) is declined by
the conjugation library over the bundled tables as the word reduction
declines it: the four cases of the noun itself, and of each of its plural
variants. A form that no entry of noun_suffixes.txt leads back to the noun
(stem + replacement ending, also without the first "ge", as the reduction
reads German words a second time), and that irregular_nouns.txt does not
list yet, is added to that file: the umlaut plurals no ending restores
(Äpfel, Kühe, Vögel). The entries already there stay as they are; the file
is rewritten with its header and the entries sorted.

English compounds of a noun with an irregular plural ("policeman",
"grandchild", "bookshelf": a key of en2es whose first part is a key too,
ending in a noun that verbforge/en/nouns.txt lists) take that noun's plural:
the script lists each in verbforge/en/nouns.txt ("noun policeman :
policemen"), which the word reduction confirms a form by, and its plural in
stemora/en/irregular_nouns.txt.

    python3 data/stemora/add_irregular_nouns.py <build>/bin/libverbforge.so

Run it again after growing the pair dictionary or the noun tables, and
commit the result: the build reads the file, never this script.
"""
import ctypes
import sys

from add_irregular_verbs import DATA, add_forms, dictionary_words, read_entries

LANGUAGE = b"3"
PAIRS = ["de2it"]
CASES = (1, 2, 3, 4)


class Decliner:
    def __init__(self, library):
        self.lib = ctypes.CDLL(library)
        count = ctypes.POINTER(ctypes.c_ushort)
        self.lib.VfOpenUser.restype = ctypes.c_ssize_t
        self.lib.VfUserConcordWordsIndex.restype = ctypes.c_char_p
        self.lib.VfUserConcordWordsIndex.argtypes = [
            ctypes.c_ssize_t, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_int,
            ctypes.c_int, ctypes.c_int, ctypes.c_int, count, ctypes.c_int]
        self.lib.VfUserDeclineNounIndex.restype = ctypes.c_char_p
        self.lib.VfUserDeclineNounIndex.argtypes = [
            ctypes.c_ssize_t, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_int,
            ctypes.c_int, count, ctypes.c_int]
        self.lib.VfSetDataPath(str(DATA).encode())
        if self.lib.VfOpen(LANGUAGE) != 1:
            sys.exit(f"the conjugation library does not open German in {DATA}")
        self.user = self.lib.VfOpenUser()

    def variants(self, call, *args):
        """Every variant of an indexed call, as the reduction walks them."""
        found, index, count = [], 0, ctypes.c_ushort(0)
        while True:
            text = call(self.user, LANGUAGE, *args, ctypes.byref(count), index)
            found.append(text.decode("cp1252") if text else "")
            index += 1
            if index >= count.value:
                return found

    def forms(self, noun):
        word = noun.encode("cp1252")
        bases = [(word, 0)]
        bases += [(plural.encode("cp1252"), 1) for plural in
                  self.variants(self.lib.VfUserConcordWordsIndex, word, 0, 0, 0, 1, 0) if plural]
        found = []
        for base, number in bases:
            for case in CASES:
                found += self.variants(self.lib.VfUserDeclineNounIndex, base, 0, number, case)
        return [f for f in dict.fromkeys(found) if f and f != "-" and " " not in f]


ENGLISH_NOUNS = DATA / "verbforge" / "en" / "nouns.txt"
COMPOUNDS = "# ---- Compounds of the nouns above (add_irregular_nouns.py)"


def english_compounds():
    """Lists the plural of each English compound of an irregular noun in the
    noun tables and the reduction's irregular nouns."""
    text = ENGLISH_NOUNS.read_text(encoding="cp1252")
    plural_of = {}
    for line in text.splitlines():
        if line.startswith("noun ") and " : " in line:
            noun, _, plurals = line[5:].partition(" : ")
            plural_of.setdefault(noun.strip(), plurals.split(";")[0].strip())
    keys = set((DATA / "en2es" / "dictionary.txt").read_text(encoding="cp1252").splitlines()[0::2])
    lines = []
    for noun in dictionary_words("en2es", ("SS",)):
        if noun in plural_of:
            continue
        for head, plural in plural_of.items():
            prefix = noun[:-len(head)]
            if (noun.endswith(head) and len(prefix) >= 2 and prefix in keys and plural != head
                    and " " not in plural):
                plural_of[noun] = prefix + plural
                lines.append(f"noun {noun} : {prefix + plural}")
                break
    if lines:
        if COMPOUNDS not in text:
            text = text.rstrip("\n") + "\n\n" + COMPOUNDS + "\n"
        ENGLISH_NOUNS.write_text(text + "\n".join(lines) + "\n", encoding="cp1252")
    print(f"{ENGLISH_NOUNS.relative_to(DATA.parent)}: {len(lines)} compounds added")
    target = DATA / "stemora" / "en" / "irregular_nouns.txt"
    header, irregular = read_entries(target)
    _, suffixes = read_entries(DATA / "stemora" / "en" / "noun_suffixes.txt")
    add_forms(target, header, irregular, list(plural_of), lambda noun: [plural_of[noun]], suffixes,
              "en")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: add_irregular_nouns.py <libverbforge.so>")
    decliner = Decliner(sys.argv[1])
    _, suffixes = read_entries(DATA / "stemora" / "de" / "noun_suffixes.txt")
    target = DATA / "stemora" / "de" / "irregular_nouns.txt"
    header, irregular = read_entries(target)
    nouns = list(dict.fromkeys(n for pair in PAIRS for n in dictionary_words(pair, ("SS",))))
    add_forms(target, header, irregular, nouns, decliner.forms, suffixes, "de")
    english_compounds()

if __name__ == "__main__":
    main()
