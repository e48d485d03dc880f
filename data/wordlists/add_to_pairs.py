#!/usr/bin/env python3
"""Adds the rows of the everyday word table to the Romance pair dictionaries.

The table (es_it_fr.txt, Windows-1252) holds one meaning a line:

    TYPE | spanish | italian | french

TYPE is the two-letter type code of the entry; a word ending in "*" is
feminine, in "$" plural; "-" means the language has no word for the row, and
a word starting with "=" is only a meaning, never a key (Spanish "hay" is
the meaning of "ci sono", but the key "hay" belongs to the row of "c'è").
Lines starting with "#" and blank lines are ignored. Each row gives the
entries it2es (italian -> spanish), es2it, fr2es and es2fr. A key that its
dictionary already holds keeps its entry, and within the table the first row
of a key wins, so the rows run from the usual meaning to the rarer ones.

Keys are written as the source's contraction step and tokenizer leave the
text before the look-up ("d'accord" is looked up as "de accord", "c'è" as
"ci è", "peut-être" as "peut - être", Spanish "al lado de" as "a el lado
de"), so that a phrase with an elided article or pronoun, a contracted
article or a hyphenated word is found, and a second run finds every key the
first one added.

    python3 data/wordlists/add_to_pairs.py

Run it again after editing the table, and commit the dictionaries: the build
reads them, never this script.
"""
import pathlib
import re
import sys

from word_table import read_rows

DATA = pathlib.Path(__file__).resolve().parent.parent
TABLE = DATA / "wordlists" / "es_it_fr.txt"
COLUMNS = {"es": 1, "it": 2, "fr": 3}
VERB_TYPES = ("VT", "VI", "VR", "VA", "BE", "HA")
PAIRS = [("it", "es"), ("es", "it"), ("fr", "es"), ("es", "fr")]
LETTER = "a-zA-Zà-ÿÀ-ßŒœ"

# The source language's elisions and contracted articles, as the bundled
# contraction patterns rewrite them (data/<code>/contraction.re).
ELISIONS = {
    "fr": [(r"aujourd'hui", "aujourdhui"), (r"quelqu'un", "quelquun"), (r"(^| )presqu'", r"\1presque "),
           (r"(^| )(lorsqu|jusqu|puisqu|quoiqu|quelqu)'", r"\1\2e "),
           (r"(^| )(qu|[cdjlmnst])'", r"\1\2e "),
           (r"(^| )au( |$)", r"\1à le\2"), (r"(^| )aux( |$)", r"\1à les\2"),
           (r"(^| )du( |$)", r"\1de le\2"), (r"(^| )des( |$)", r"\1de les\2")],
    "it": [(r"(^| )([ao])d ([aeiouàèéìòù])", r"\1\2 \3"),
           (r"(^| )([mtv])e (l[oaie]|ne|l')", r"\1\2i \3"),
           (r"(^| )vent'", r"\1venti "), (r"(^| )(trent|quarant|cinquant|sessant|settant|ottant|novant)'", r"\1\2a "),
           (r"(^| )d'", r"\1di "), (r"(^| )po'", r"\1poco"),
           (r"(^| )(dov|com|quand|anch|tutt|quant|bell)'", r"\1\2e "),
           (r"(^| )(nessun|mezz|qualcos)'", r"\1\2a "), (r"(^| )col( |$)", r"\1con il\2"),
           (r"(^| )coi( |$)", r"\1con i\2"),
           (r"(^| )(a|da|de|ne|su)(l|llo|lla|i|gli|lle|ll')( |$|(?<=')(?=[^ ]))", None),
           (r"(^| )l'", r"\1lo "), (r"(^| )un'", r"\1una "),
           (r"(^| )c'", r"\1ci "), (r"(^| )(quell|quest)'", r"\1\2o ")],
    "es": [(r"(^| )al( |$)", r"\1a el\2"), (r"(^| )del( |$)", r"\1de el\2")],
    "en": [],
}
# An Italian preposition joined to the article ("dalla", "nell'", "agli")
# is looked up as the two words: "dall'altra parte" as "da lo altra parte".
IT_ARTICLE_PREPOSITIONS = {"a": "a", "da": "da", "de": "di", "ne": "in", "su": "su"}
IT_JOINED_ARTICLES = {"l": "il", "llo": "lo", "lla": "la", "i": "i", "gli": "gli", "lle": "le", "ll'": "lo "}


def lookup_key(word, code):
    # The tokenizer cuts a hyphenated word into its parts and the hyphen,
    # a word of its own.
    # A mark inside a cell ("pasta* de dientes": the head's gender) belongs
    # to the meaning, never to the key the text is looked up by.
    word = word.replace("*", "").replace("$", "")
    key = re.sub(r" *- *", " - ", word.lower()) if code != "es" else word.lower()
    for pattern, replacement in ELISIONS[code]:
        if replacement is None and " " not in key and "'" not in key:
            # A joined article alone ("dei", "delle") keeps its own key:
            # as two words it would take every "di i" of the text.
            continue
        if replacement is None:
            key = re.sub(pattern, lambda m: (m.group(1) + IT_ARTICLE_PREPOSITIONS[m.group(2)] + " "
                                             + IT_JOINED_ARTICLES[m.group(3)] + m.group(4)), key)
        else:
            key = re.sub(pattern, replacement, key)
    return key.strip()


def split_marks(word):
    """The word and its marks, the gender mark first: the look-up reads a
    "*" written after the plural mark "$" as no mark at all."""
    marks = ""
    while word and word[-1] in "*$":
        marks = word[-1] + marks
        word = word[:-1]
    return word.strip(), "".join(sorted(marks, key="*$".index))


def noun_marks(type_code, meaning, marks):
    """A Romance noun meaning of several words with the marks the agreement
    step reads: "*" inside after the word that takes the plural (the head,
    its first word: "silla* de ruedas" gives "sillas de ruedas") and "*"
    after the closing quote for a feminine one. A table writes either mark
    alone ("silla* de ruedas", "pasta de dientes*"); both mean a feminine
    head."""
    if type_code != "SS" or " " not in meaning or meaning.startswith("<"):
        return meaning, marks
    inner = "*" in meaning
    if not inner and "*" in marks:
        head, _, rest = meaning.partition(" ")
        meaning = f"{head}* {rest}"
    elif inner and "*" not in marks:
        marks = "*" + marks
    return meaning, marks


def read_table():
    return [cells for _, cells in read_rows(TABLE, 4, "TYPE | es | it | fr")]


# Past participles: a form with one of these endings, whose stem with one
# of the infinitive endings is a verb of the dictionary, or a form of the
# language's irregular verb list with a participle's ending.
PARTICIPLE_ENDINGS = {
    "fr": (("é", "ée", "és", "ées"), ("er",), ("i", "ie", "is", "ies"), ("ir",),
           ("u", "ue", "us", "ues"), ("re", "ir", "oir")),
    "it": (("ato", "ata", "ati", "ate"), ("are",), ("ito", "ita", "iti", "ite"), ("ire",),
           ("uto", "uta", "uti", "ute"), ("ere",)),
}
IRREGULAR_PARTICIPLE = {
    "fr": re.compile(r"(t|te|ts|tes|s|se|ses|u|ue|us|ues)$"),
    "it": re.compile(r"(t|s)(o|a|i|e)$"),
}


def irregular_forms(code):
    """form -> infinitive of the language's irregular verb list."""
    path = DATA / "stemora" / code / "irregular_verbs.txt"
    forms = {}
    if not path.exists():
        return forms
    for line in path.read_text(encoding="cp1252").splitlines():
        if line and not line.startswith("#") and " : " in line:
            key, _, data = line.partition(" : ")
            forms.setdefault(key, data.strip())
    return forms


def is_participle(word, code, verbs, irregular):
    """Whether `word` is the past participle of a verb of `verbs`: such a word
    stays out of the dictionary as an adjective, so that the reduction reads
    it as the participle the compound tenses need ("j'ai fermé"). Italian and
    French only: Spanish participles keep their adjective entries until the
    Spanish source gives its participles their mood."""
    groups = PARTICIPLE_ENDINGS[code]
    for endings, infinitives in zip(groups[0::2], groups[1::2]):
        for ending in endings:
            if word.endswith(ending):
                stem = word[:-len(ending)]
                if any(stem + infinitive in verbs for infinitive in infinitives):
                    return True
    return irregular.get(word) in verbs and bool(IRREGULAR_PARTICIPLE[code].search(word))


def verb_keys(lines, rows, code, columns=COLUMNS):
    verbs = {key for key, data in zip(lines[0::2], lines[1::2]) if data[2:4] in VERB_TYPES}
    verbs |= {split_marks(row[columns[code]])[0] for row in rows if row[0] in VERB_TYPES}
    return verbs


def read_keys(path):
    lines = path.read_text(encoding="cp1252").splitlines()
    return {key for key in lines[0::2]}, lines


# A reflexive verb the table writes with its pronoun ("bañarse",
# "vergognarsi", "se dépêcher") is a key the word reduction never reaches:
# it leads a form ("me baño", "mi vergogno", "je me dépêche") back to the
# bare infinitive, the pronoun being a word of its own. Its bare infinitive
# is a key too, with the meaning's own reflexive pronoun left out.
REFLEXIVE = {"es": (r"(.+[aeií]r)se", r"\1"), "it": (r"(.+[aei]r)si", r"\1e"),
             "fr": (r"se ([^ ]+)", r"\1")}


def without_reflexive(word, code):
    """The bare infinitive of a reflexive infinitive of `code`, else None
    (always for English, whose reflexive verbs are not written so)."""
    if code not in REFLEXIVE:
        return None
    pattern, bare = REFLEXIVE[code]
    match = re.fullmatch(pattern, word)
    return match.expand(bare) if match else None


# The endings of a verb's commonest forms after its stem: a bare infinitive
# whose forms spell another key ("casar": "casa") stays out, as the verbs
# of the pairs do, so that the key keeps its reading.
STEM_FORMS = {"es": ("a", "as", "o", "os", "e", "es"), "it": ("a", "e", "i", "o"),
              "fr": ("", "e", "es", "s")}


def spells_other_key(bare, code, keys):
    stem = bare[:-3] if code == "it" or bare.endswith("oir") else bare[:-2]
    return any(stem + ending in keys for ending in STEM_FORMS[code])


def bare_meaning(meaning, code):
    """`meaning` with the reflexive pronoun of its verb left out."""
    if code == "fr":
        return re.sub(r"^(se |s')", "", meaning)
    first, space, rest = meaning.partition(" ")
    marked = first.startswith("<") and first.endswith(">")
    verb = without_reflexive(first.strip("<>"), code)
    if verb is None:
        return meaning
    return (f"<{verb}>" if marked else verb) + space + rest


# The feminine of an adjective, by its masculine's ending, longest first:
# (ending, feminine ending). Spanish and Italian only change a final "-o"
# (and Spanish "-or", "-án", "-és"); French has its own families. A word of
# no listed ending takes "e" in French and has no feminine of its own in
# Spanish and Italian.
FEMININE_ENDINGS = {
    "es": (("or", "ora"), ("án", "ana"), ("és", "esa"), ("o", "a")),
    "it": (("o", "a"),),
    "fr": (("teur", "trice"), ("eur", "euse"), ("eux", "euse"), ("ien", "ienne"), ("en", "enne"),
           ("on", "onne"), ("eil", "eille"), ("el", "elle"), ("ul", "ulle"), ("eau", "elle"),
           ("ou", "olle"), ("os", "osse"), ("as", "asse"), ("er", "ère"), ("et", "ète"), ("if", "ive"),
           ("uf", "uve"), ("grec", "grecque"), ("c", "que"), ("é", "ée"), ("e", "e"), ("", "e")),
}
FEMININE_PLURAL = {"es": "s", "fr": "s"}
# The Italian feminine plural: "-a" becomes "-e", "-ca" "-che", "-ga"
# "-ghe", "-cia" and "-gia" "-ce" and "-ge" ("saggia": sagge).
ITALIAN_PLURAL = (("cia", "ce"), ("gia", "ge"), ("ca", "che"), ("ga", "ghe"), ("a", "e"))


def feminine_forms(word, code):
    """The feminine singular and plural of the adjective `word` of `code`
    ("muerto": muerta, muertas; "secret": secrète, secrètes), or none where
    they are the masculine's own forms."""
    for ending, feminine in FEMININE_ENDINGS.get(code, ()):
        if word.endswith(ending) and ending != feminine:
            singular = word[:len(word) - len(ending)] + feminine
            if code == "it":
                plural = next(singular[:-len(one)] + many for one, many in ITALIAN_PLURAL
                              if singular.endswith(one))
            else:
                plural = singular + FEMININE_PLURAL[code]
            return [singular, plural]
        if word.endswith(ending):
            return []
    return []


# The types of a key whose word is no noun or adjective: an adverb, a verb,
# a preposition, a conjunction, an interjection. A noun of the same word has
# plural forms that the reduction leads back to that key, where they match
# no form. (A pronoun's or a determiner's word has no noun plural.)
NOT_NOMINAL = ("DD", "VT", "VI", "VA", "VR", "BE", "HA", "PP", "CC", "JJ")
UNSTRESSED_VOWELS = "aeiou"
SPANISH_UNACCENTED = str.maketrans("áéíóú", "aeiou")


def noun_plural(word, code):
    """The plural of the noun `word` of `code` ("poder": poderes, "mal":
    maux, "piano": piani), or None where it is the singular's own form or
    no rule gives it."""
    if code == "es":
        if word[-1] in UNSTRESSED_VOWELS:
            return word + "s"
        if word.endswith("z"):
            return word[:-1] + "ces"
        if word[-1] in "rlndjy" or word[-2:] in ("ón", "án", "én", "ín", "és", "ás", "ós", "ús"):
            # The stress mark of the last syllable goes with the new one.
            accented = word[-2:] in ("ón", "án", "én", "ín", "és", "ás", "ós", "ús")
            return (word[:-2] + word[-2:].translate(SPANISH_UNACCENTED) if accented else word) + "es"
        return None
    if code == "it":
        for one, many in (("cia", "ce"), ("gia", "ge"), ("ca", "che"), ("ga", "ghe"), ("co", "chi"),
                          ("go", "ghi"), ("io", "i"), ("a", "e"), ("o", "i"), ("e", "i")):
            if word.endswith(one):
                return word[:-len(one)] + many
        return None
    if code == "fr":
        for one, many in (("al", "aux"), ("eau", "eaux"), ("eu", "eux")):
            if word.endswith(one):
                return word[:-len(one)] + many
        return None if word[-1] in "sxz" else word + "s"
    return None


def spells_a_verb_form(form, code, verbs):
    """Whether `form` is, by its ending, a present form of a verb of `verbs`
    ("aiuti": aiutare, "vales": valer, "manifesta": manifestare): the verb
    keeps such a form."""
    endings = {"es": (("a", ("ar",)), ("as", ("ar",)), ("e", ("er", "ir")), ("es", ("er", "ir"))),
               "it": (("a", ("are",)), ("i", ("are", "ere", "ire")), ("e", ("ere", "ire"))),
               "fr": (("e", ("er",)), ("s", ("er", "ir", "re")), ("es", ("er",)))}
    for ending, infinitives in endings.get(code, ()):
        if form.endswith(ending):
            stem = form[:-len(ending)]
            if any(stem + infinitive in verbs for infinitive in infinitives):
                return True
    return False


def table_entries(lines, keys, rows, source, target, columns=COLUMNS):
    """The key and entry lines the table's rows add to a dictionary of
    `lines` from `source` to `target`; `keys` (the keys it holds) grows with
    every key added. `columns` gives each language's cell of a row (the
    domain tables also have an English one); an English meaning takes no
    gender."""
    verbs = verb_keys(lines, rows, source, columns)
    irregular = irregular_forms(source)
    types = {key: data[2:4] for key, data in zip(lines[0::2], lines[1::2])}
    added = []
    for row in rows:
        word, _ = split_marks(row[columns[source]])
        meaning, marks = split_marks(row[columns[target]])
        if target == "en":
            meaning, marks = meaning.replace("*", ""), marks.replace("*", "")
        meaning = meaning.removeprefix("=")
        if word.startswith("=") or word == "-" or meaning == "-" or not word or not meaning:
            continue
        key = lookup_key(word, source)
        bare = without_reflexive(key, source) if row[0] in VERB_TYPES else None
        if bare and bare not in keys and not spells_other_key(bare, source, keys):
            keys.add(bare)
            added += [bare, f'#T{row[0]}#E"{marked_verb(bare_meaning(meaning, target))}"']
        if row[0] == "AA" and " " not in key and types.get(key, "AA") not in ("AA", "AI", "AP"):
            # An adjective whose word is a key of another type ("mort",
            # "anziano", "médico": the noun) has forms the reduction leads
            # back to that key, where they match no form of its type: its
            # feminine forms are keys of their own ("morte", "anziana",
            # "médicas"), unless one is a participle or another key.
            for form in feminine_forms(key, source):
                if form not in keys and not (source in PARTICIPLE_ENDINGS and
                                             is_participle(form, source, verbs, irregular)) \
                        and not spells_a_verb_form(form, source, verbs) and irregular.get(form) not in verbs:
                    keys.add(form)
                    added += [form, f'#TAA#E"{meaning}"{marks}']
        if row[0] == "SS" and " " not in key and types.get(key) in NOT_NOMINAL and "$" not in marks:
            # A noun whose word is a key of another type ("poder", the
            # verb; "mal", the adverb): its plural is a key of its own
            # ("poderes", "maux"), unless it is another key or a verb's form.
            plural = noun_plural(key, source)
            if plural and plural not in keys and not spells_a_verb_form(plural, source, verbs) \
                    and irregular.get(plural) not in verbs:
                keys.add(plural)
                plural_meaning, plural_marks = noun_marks("SS", meaning, marks + "$")
                added += [plural, f'#TSS#E"{plural_meaning}"{plural_marks}']
        if key in keys or (row[0] == "AA" and source in PARTICIPLE_ENDINGS and
                           is_participle(key, source, verbs, irregular)):
            continue
        keys.add(key)
        if row[0] in VERB_TYPES:
            meaning = marked_verb(meaning)
        if row[0] in VERB_TYPES and bare is None:
            meaning, marks = reflexive_mark(meaning, marks, target)
        meaning, marks = noun_marks(row[0], meaning, marks)
        added += [key, f'#T{row[0]}#E"{meaning}"{marks}']
    return added


def marked_verb(meaning):
    """A verb's meaning of several words with its verb marked: the
    conjugation step conjugates the marked word ("<estar> de acuerdo")."""
    if " " not in meaning or "<" in meaning:
        return meaning
    verb, _, rest = meaning.partition(" ")
    return f"<{verb}> {rest}"


def reflexive_mark(meaning, marks, target):
    """A Spanish reflexive infinitive meaning of a key that is no reflexive
    verb ("demeurer": "quedarse") as its bare infinitive with the reflexive
    mark ("quedar"!): the conjugation step conjugates that and puts the
    pronoun of the subject's person before it ("Il demeure": "Se queda"),
    where it leaves a reflexive infinitive as it stands."""
    if target != "es":
        return meaning, marks
    first, space, rest = meaning.partition(" ")
    marked = first.startswith("<") and first.endswith(">")
    if space and not marked:
        return meaning, marks
    bare = without_reflexive(first.strip("<>"), "es")
    if not bare:
        return meaning, marks
    return (f"<{bare}>" if marked else bare) + space + rest, marks + "!"


def reachable_keys(lines, code):
    """The key and entry lines of a dictionary from `code` with every phrase
    key written as the look-up sees it ("allo stesso modo" as "a lo stesso
    modo"); a rewritten key the dictionary already holds keeps that entry
    and the unreachable one is left out. Returns the lines and the count of
    keys rewritten."""
    keys = set(lines[0::2])
    out, rewritten = [], 0
    for key, data in zip(lines[0::2], lines[1::2]):
        seen = lookup_key(key, code) if " " in key or "'" in key or "’" in key else key
        if seen != key:
            rewritten += 1
            if seen in keys:
                continue
            keys.add(seen)
        out += [seen, data]
    return out, rewritten


def mend_unreachable_keys(code="it"):
    """Rewrites the phrase keys of every dictionary from `code` (written by
    hand or by an earlier run) that the look-up never reaches."""
    for path in sorted(DATA.glob(f"{code}2*/dictionary.txt")):
        lines = path.read_text(encoding="cp1252").splitlines()
        mended, rewritten = reachable_keys(lines, code)
        if rewritten:
            path.write_text("\n".join(mended) + "\n", encoding="cp1252")
        print(f"{path.relative_to(DATA.parent)}: {rewritten} keys rewritten")


# A Spanish reflexive verb whose meaning in the target is no reflexive verb
# ("quedarse": "rimanere", "jubilarse": "<andare> in pensione") is met by the
# look-up at its bare infinitive, its pronoun a word of its own that would be
# carried over ("Mi resto qui"). The bare key's entry takes the reflexive
# key's meaning after a reflexive pronoun of the verb's own finite form and
# deletes the pronoun ("Rimango qui"); a pronoun after "se" is a dative ("se
# me olvida"). The pronoun joined to an infinitive or a gerund goes too
# ("quedarme": "rimanere"). Before a determiner or a noun the verb has an
# object and the pronoun is a dative ("hacerme un favor"), as before a
# word that may be a noun or a verb after an infinitive ("hacerte daño").
# A reflexive meaning
# ("alzarsi") keeps the pronoun as it is.
# Into French, which names no subject for a third person left without its
# pronoun and gives the compound past "avoir", the pronoun stays for now.
REFLEXIVE_PRONOUN_BEFORE = (
    '(ISW(L1,"me,Me")&W=PRIMERAP&W=SINGULAR&L2~"se"|ISW(L1,"te,Te")&W=SEGUNDAP&W=SINGULAR&L2~"se"'
    '|ISW(L1,"se,Se")&W=TERCERAP|ISW(L1,"nos,Nos")&W=PRIMERAP&W=PLURAL&L2~"se"'
    '|ISW(L1,"os,Os")&W=SEGUNDAP&W=PLURAL&L2~"se")'
    '&(ISINMODE(W,MINDICATIVO)|ISINMODE(W,MSUBJUNTIVO)|ISINMODE(W,MPOTENCIAL))'
    '&N1~ARTICULO&N1~AP&N1~AI&N1~SUSTANTIVO')
REFLEXIVE_PRONOUN_AFTER = (
    'ISW(N1,"me,te,se,nos,os")&(ISINMODE(W,MINFINITIVO)|ISINMODE(W,MGERUNDIO))'
    '&N2~ARTICULO&N2~AP&N2~AI&N2~SUSTANTIVO&N2~VERBO')
PRONOUN_DROPPING_PAIRS = ("es2it",)


def is_reflexive_meaning(meaning, code):
    first = meaning.split(" ")[0].strip("<>")
    if code == "it":
        return re.search(r"(si|sene|sela|selo|sele|ci)$", first) is not None
    return "<se>" in meaning or "<s'" in meaning or meaning.startswith(("se ", "s'"))


def reflexive_pronoun_entries(lines, target):
    """`lines` of a Spanish dictionary with the bare keys of its reflexive
    verbs of no reflexive meaning in `target` written to drop the pronoun;
    returns the lines and the count of entries written."""
    index = {}
    for i in range(0, len(lines) - 1, 2):
        index.setdefault(lines[i], i)
    out, written = list(lines), 0
    for key, i in index.items():
        if " " in key or not key.endswith(("arse", "erse", "irse")):
            continue
        reflexive = re.fullmatch(r'#(TV[A-Z])#E"([^"]+)"', lines[i + 1])
        bare = index.get(key[:-2])
        if not reflexive or bare is None or is_reflexive_meaning(reflexive.group(2), target):
            continue
        entry = re.fullmatch(r"#(TV[A-Z])#E(.+)", lines[bare + 1])
        if not entry or "DEL(L1)" in entry.group(2):
            continue
        plain = entry.group(2)
        if re.fullmatch(r'"[^"]*"', plain):
            plain = "{" + plain + "}"
        out[bare + 1] = (f"#{entry.group(1)}#E({REFLEXIVE_PRONOUN_BEFORE})?"
                         f'{{"{reflexive.group(2)}",DEL(L1)}}:({REFLEXIVE_PRONOUN_AFTER})?'
                         f'{{"{reflexive.group(2)}",DEL(N1)}}:{plain}')
        written += 1
    return out, written


def main():
    mend_unreachable_keys()
    rows = read_table()
    for source, target in PAIRS:
        path = DATA / f"{source}2{target}" / "dictionary.txt"
        keys, lines = read_keys(path)
        added = table_entries(lines, keys, rows, source, target)
        lines = lines + added
        if f"{source}2{target}" in PRONOUN_DROPPING_PAIRS:
            lines, _ = reflexive_pronoun_entries(lines, target)
        path.write_text("\n".join(lines) + "\n", encoding="cp1252")
        print(f"{path.relative_to(DATA.parent)}: {len(added) // 2} entries added")


if __name__ == "__main__":
    main()
