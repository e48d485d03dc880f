#!/usr/bin/env python3
"""Adds to a language's irregular verb forms every form its endings miss.

Each verb of the pair dictionaries whose source is the language (the keys
typed as verbs, or as a noun or an intransitive verb: French "souvenir"),
each infinitive the file already names and, for German,
each verb its conjugation tables name (the "verb" and "like" lines: German
endings lead back every weak verb, so the tables' verbs add only the strong
and mixed ones), is conjugated
by the conjugation library over the bundled tables, in every row the word
reduction enumerates; a form that no entry of verb_suffixes.txt leads back
to its infinitive (stem + replacement ending), and that irregular_verbs.txt
does not list yet, is added to that file. German forms are also read as the
reduction reads them a second time, without their first "ge" (gemacht,
angefangen); the personal forms of a separable verb ("fängt.an") are two
words in text, each reduced on its own, and are left out. The
entries already there stay as they are (a form keeps its first infinitive);
the file is rewritten with its header and the entries sorted.

Spanish, Italian and French conjugation tables name each compound of an
irregular verb with a "like" line ("like contener tener - con"); a verb of
the pair dictionaries that the tables do not name yet and that is such a
compound (COMPOUND_MODELS: a model verb after a prefix, "mantener",
"proporre", "permettre"; or a verb of a family sharing its last part,
"producir", "construire", "apercevoir") gets its "like" line first, so that
its forms are the model's and not a regular verb's.

    python3 data/stemora/add_irregular_verbs.py <build>/bin/libverbforge.so fr

Run it again after growing a pair dictionary or the conjugation tables, and
commit the result: the build reads the file, never this script.
"""
import ctypes
import pathlib
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent
# language folder -> the conjugation library's language number, the pair
# folders whose source it is, and whether every verb of the conjugation
# tables is taken too
LANGUAGES = {
    "es": ("0", ["es2en", "es2it", "es2fr"], True),
    "en": ("1", ["en2es"], True),
    "fr": ("4", ["fr2es", "fr2en"], False),
    "it": ("2", ["it2es", "it2de"], False),
    "de": ("3", ["de2it"], True),
}
VERB_TYPES = ("VT", "VI", "VR", "VA", "VV", "BE", "HA", "HT", "HI", "XG")
NOT_ENUMERATED = 1
NON_PERSONAL = (0, 5, 6)
PARTICIPLE = 6
# The feminine and plural of a past participle, from its masculine singular:
# Italian changes the final -o (chiuso: chiusa, chiusi, chiuse), French adds
# -e, -s, -es (ouvert: ouverte, ouverts, ouvertes; a final -s takes no
# second one: pris, prise, prises).
PARTICIPLE_VARIANTS = {"2": lambda p: [p[:-1] + e for e in "aie"] if p.endswith("o") else [],
                       "4": lambda p: [p + "e", p + "es"] + ([] if p.endswith("s") else [p + "s"])}
INVARIABLE_PARTICIPLE = ("\u00eatre",)


def read_entries(path):
    """The header lines and the key -> data entries of a reduction list."""
    header, entries = [], {}
    for line in path.read_text(encoding="cp1252").splitlines():
        if not line or line.startswith("#"):
            if not entries:
                header.append(line)
            continue
        if line.endswith(" :"):  # empty data: the blank after the colon may be trimmed
            line += " "
        key, _, data = line.partition(" : ")
        entries.setdefault(key, data)
    return header, entries


def dictionary_words(folder, types=VERB_TYPES):
    """The one-word keys of a pair dictionary whose type is one of `types`."""
    lines = (DATA / folder / "dictionary.txt").read_text(encoding="cp1252").splitlines()
    words = []
    for key, data in zip(lines[0::2], lines[1::2]):
        at = data.find("#T")
        if at >= 0 and data[at + 2:at + 4] in types and " " not in key:
            words.append(key)
    return words


def table_verbs(code):
    """The infinitives of the language's conjugation tables."""
    text = (DATA / "verbforge" / code / "verbs.txt").read_text(encoding="cp1252")
    return [line.split()[1] for line in text.splitlines()
            if line.startswith(("verb ", "like ")) and len(line.split()) > 1]


# The irregular verbs whose compounds conjugate as they do, after a prefix
# ("contener" as "tener"), and the last parts that a family of verbs shares
# ("producir" as "conducir"): each family's verbs take the model of the
# tables that ends in it.
COMPOUND_MODELS = {
    "es": ("tener poner venir decir hacer traer salir valer seguir sentir mentir pedir volver "
           "mover".split(), ("ducir",)),
    "it": ("tenere venire porre mettere prendere scrivere vedere correre cadere trarre piacere "
           "vivere rompere muovere chiudere volgere tendere cogliere togliere valere".split(),
           ("durre",)),
    "fr": ("tenir venir prendre mettre faire courir ouvrir couvrir sortir sentir mentir servir "
           "dormir battre naître connaître paraître suivre vivre valoir".split(),
           ("duire", "struire", "cevoir", "crire", "aindre", "eindre", "oindre", "clure")),
}


def compound_lines(code, verbs):
    """The "like" lines of the verbs of `verbs` that are compounds of an
    irregular verb the conjugation tables name and that they lack."""
    if code not in COMPOUND_MODELS:
        return []
    named = set(table_verbs(code))
    models, families = COMPOUND_MODELS[code]
    models = sorted((m for m in models if m in named), key=len, reverse=True)
    lines = []
    for verb in verbs:
        if verb in named:
            continue
        model = next((m for m in models if verb.endswith(m) and len(verb) > len(m) + 1), None)
        if model:
            lines.append(f"like {verb} {model} - {verb[:-len(model)]}")
            named.add(verb)
            continue
        for family in families:
            if not verb.endswith(family) or len(verb) == len(family):
                continue
            model = next((m for m in sorted(named) if m.endswith(family) and len(m) > len(family)),
                         None)
            if model:
                lines.append(f"like {verb} {model} {model[:-len(family)]} {verb[:-len(family)]}")
                named.add(verb)
            break
    return lines


def add_compound_lines(code, verbs):
    """Appends the missing "like" lines to the language's conjugation table."""
    lines = compound_lines(code, verbs)
    if lines:
        path = DATA / "verbforge" / code / "verbs.txt"
        text = path.read_text(encoding="cp1252").rstrip("\n")
        path.write_text(text + "\n" + "\n".join(lines) + "\n", encoding="cp1252")
    print(f"data/verbforge/{code}/verbs.txt: {len(lines)} compounds added")


class Conjugator:
    def __init__(self, library, language):
        self.lib = ctypes.CDLL(library)
        self.lib.VfUserConjugaVerb.restype = ctypes.c_char_p
        self.lib.VfUserConjugaVerb.argtypes = [ctypes.c_ssize_t, ctypes.c_char_p, ctypes.c_char_p,
                                               ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                               ctypes.c_int, ctypes.c_int, ctypes.c_int]
        self.lib.VfOpenUser.restype = ctypes.c_ssize_t
        for name in ("VfTenseCount", "VfTenseMood", "VfTenseTime", "VfTenseFlag"):
            getattr(self.lib, name).restype = ctypes.c_short
        self.lib.VfSetDataPath(str(DATA).encode())
        self.language = language.encode()
        if self.lib.VfOpen(self.language) != 1:
            sys.exit(f"the conjugation library does not open language {language} in {DATA}")
        self.user = self.lib.VfOpenUser()
        self.rows = []
        for row in range(self.lib.VfTenseCount(self.language)):
            if self.lib.VfTenseFlag(self.language, row) == NOT_ENUMERATED:
                continue
            self.rows.append((self.lib.VfTenseMood(self.language, row),
                              self.lib.VfTenseTime(self.language, row)))

    def form(self, verb, mood, time, person, number):
        text = self.lib.VfUserConjugaVerb(self.user, self.language, verb.encode("cp1252"), mood,
                                          time, person, number, 0, 0)
        form = text.decode("cp1252") if text else ""
        whole_word = form and form != "-" and " " not in form and "." not in form
        return form if whole_word else ""

    def forms(self, verb):
        found = []
        last_time = 0
        for mood, time in self.rows:
            if mood in NON_PERSONAL:
                continue
            last_time = time
            for person in range(3):
                for number in range(2):
                    found.append(self.form(verb, mood, time, person, number))
        for mood in NON_PERSONAL:
            found.append(self.form(verb, mood, last_time, 3, 2))
        # A variant that is also another form of the verb (chiuse, the
        # passato remoto) keeps that reading alone; "été" never varies.
        participle = self.form(verb, PARTICIPLE, last_time, 3, 2)
        variants = PARTICIPLE_VARIANTS.get(self.language.decode())
        if participle and variants and verb not in INVARIABLE_PARTICIPLE:
            found += [v for v in variants(participle) if v not in found]
        return [f for f in dict.fromkeys(found) if f]


def reached_by_endings(form, infinitive, suffixes, code):
    if code == "de" and "ge" in form and \
            reached_by_endings(form.replace("ge", "", 1), infinitive, suffixes, ""):
        return True
    for start in range(len(form)):
        key = form[start:]
        if key in suffixes:
            for ending in suffixes[key].split(","):
                if form[:start] + ending == infinitive:
                    return True
    return False


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in LANGUAGES:
        sys.exit("usage: add_irregular_verbs.py <libverbforge.so> " + "|".join(LANGUAGES))
    code = sys.argv[2]
    number, pairs, with_tables = LANGUAGES[code]
    # The tables are read when the library opens the language: the lines
    # of the compounds go in first.
    add_compound_lines(code, list(dict.fromkeys(v for pair in pairs for v in dictionary_words(pair))))
    conjugator = Conjugator(sys.argv[1], number)
    _, suffixes = read_entries(DATA / "stemora" / code / "verb_suffixes.txt")
    target = DATA / "stemora" / code / "irregular_verbs.txt"
    header, irregular = read_entries(target)
    verbs = table_verbs(code) if with_tables else []
    verbs += [v for pair in pairs for v in dictionary_words(pair)]
    verbs = list(dict.fromkeys(verbs + list(irregular.values())))
    add_forms(target, header, irregular, verbs, conjugator.forms, suffixes, code)


def add_forms(target, header, irregular, roots, forms_of, suffixes, code):
    """Adds each form of each root that the endings miss, and rewrites `target`."""
    added = 0
    for root in roots:
        for form in forms_of(root):
            if form == root or form in irregular or reached_by_endings(form, root, suffixes, code):
                continue
            irregular[form] = root
            added += 1
    body = [f"{key} : {irregular[key]}" for key in sorted(irregular)]
    target.write_text("\n".join(header + body) + "\n", encoding="cp1252")
    print(f"{target.relative_to(DATA.parent)}: {added} forms added, {len(irregular)} in all")


if __name__ == "__main__":
    main()
