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
than half translated. A Spanish word is looked up without the first
pair's notation ("<hacer> falta"), a verb marked reflexive as the
reflexive infinitive ("sentar"! as "sentarse"); one the second pair lacks
is found in the pair into the target read backwards, and into English a
feminine noun as its masculine. A key still missing takes the domain
tables' row that holds it, then another Spanish word of the tables' rows
of the key. A hand-written key keeps its entry. The script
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
import collections
import pathlib
import re
import sys

from add_to_pairs import VERB_TYPES, lookup_key, read_table, split_marks, table_entries
from word_table import read_rows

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


def spanish_key(meaning, marks="", reflexive=True):
    """The key of the Spanish pair that a meaning of the first step is looked
    up by. The marks inside a meaning of several words ("bufanda* gruesa")
    and the brackets round the word that conjugates ("<hacer> falta") are the
    first pair's notation, never part of the second pair's key; a verb marked
    reflexive ("sentar"!, "<portar> mal"!) is the Spanish reflexive
    infinitive ("sentarse", "portarse mal"), whose meaning is another verb
    than the bare one ("sentar" is to suit)."""
    word = re.sub(r"[*$<>]", "", meaning).lower()
    if "!" in marks and reflexive:
        verb, space, rest = word.partition(" ")
        if re.fullmatch(r".+[aeií]r", verb):
            word = f"{verb}se{space}{rest}"
    return word


def reversed_meanings(entries, genders):
    """Spanish word -> (word, marks) read backwards from a pair into Spanish
    (en2es, it2es, fr2es), each meaning of an entry giving its key: the
    target's words for the Spanish words its pair from Spanish lacks. A noun
    takes the gender `genders` (target word -> marks, from the pair out of
    Spanish) gives it; one whose gender is unknown there is left out (None
    takes every word without marks, as English has no gender)."""
    meanings = {}
    for key, data in entries:
        if " " in key:
            continue
        for match in MEANING.finditer(data):
            if "$" in match.group(3):
                continue
            marks = ""
            if data[2:4] == "SS" and genders is not None:
                if key not in genders:
                    continue
                marks = genders[key]
            meanings.setdefault(spanish_key(match.group(2), match.group(3)), (key, marks))
    return meanings


def carry(data, onward, reflexive=True):
    """The entry `data` with each meaning carried through `onward`, or None
    when one of them has no plain entry there. Without `reflexive` a verb
    marked reflexive is looked up as its bare infinitive, as the script once
    did."""
    missing = False
    # Articles, pronouns, determiners and adjectives (R, O and A types).
    agreeing = data[2:3] in ("R", "O", "A")

    def replace(match):
        nonlocal missing
        found = onward.get(spanish_key(match.group(2), match.group(3), reflexive))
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


# A French reflexive verb as a meaning: "<se> réveiller", "s'asseoir",
# "se rendre compte de".
FRENCH_REFLEXIVE = re.compile(r'#T(V[A-Z])#E"(?:<se> |se |s\')([^ "]+)( [^"]*)?"([^"]*)')


def marked_reflexive(data):
    """An entry of a pair from English whose meaning is a French reflexive
    verb, written as its bare verb with the reflexive mark ("réveiller"!),
    which the conjugation of an English source gives its pronoun ("je me
    réveille"); written with its pronoun it stays an infinitive there. Any
    other entry as it is."""
    match = FRENCH_REFLEXIVE.fullmatch(data)
    if not match:
        return data
    kind, verb, rest, marks = match.groups()
    meaning = f"<{verb}>{rest}" if rest else verb
    return f'#T{kind}#E"{meaning}"{marks.replace("!", "")}!'


# An English verb of more than one word, none of them bracketed ("get up",
# "go fishing"): transitive or not, its first word is the one that conjugates.
ENGLISH_PHRASAL = re.compile(r'#(TV[A-Z])#E"([a-z]+) ([a-z ]+)"')


def conjugated_head(data):
    """An entry into English whose meaning is a verb of more than one word,
    with its first word bracketed as the one that conjugates ("<get> up":
    unbracketed, "Je me suis levé" would stay "I get up"). Any other entry
    as it is."""
    match = ENGLISH_PHRASAL.fullmatch(data)
    if not match:
        return data
    kind, verb, rest = match.groups()
    return f'#{kind}#E"<{verb}> {rest}"'


def domain_rows():
    """The rows of the domain tables (add_domains.py), `TYPE | en | es | it | fr`."""
    tables = [DATA / "wordlists" / "domains.txt"] + sorted((DATA / "wordlists" / "domains").glob("*.txt"))
    return [cells for table in tables for _, cells in read_rows(table, 5, "TYPE | en | es | it | fr")]


def spanish_synonyms(tables, source):
    """Source key -> the (type, Spanish word) of each table row that holds it,
    in the tables' order: the other Spanish words a key can go through when
    the one its pair into Spanish gives has no entry in the pair out of it
    (Italian "diventare" is "volverse" there, which only the Romance table
    holds, and "convertirse" in a domain table, which es2en holds)."""
    synonyms = collections.defaultdict(list)
    for rows, columns in tables:
        for row in rows:
            word, _ = split_marks(row[columns[source]])
            spanish, _ = split_marks(row[columns["es"]])
            spanish = spanish.removeprefix("=")
            if word.startswith("=") or "-" in (word, spanish) or not word or not spanish:
                continue
            synonyms[lookup_key(word, source)].append((row[0], spanish))
    return synonyms


def table_meanings(tables, target):
    """Spanish word -> (word, marks) of `target` from the rows of the word
    tables, a meaning only ("=uso") included: the Spanish word a pair
    from English gives ("use": "uso") that no Spanish pair holds as a key,
    since it is also a form of a verb, still has its row's word in the
    target ("uso", "usage")."""
    meanings = {}
    for rows, columns in tables:
        if target not in columns:
            continue
        for row in rows:
            spanish, _ = split_marks(row[columns["es"]])
            word, marks = split_marks(row[columns[target]])
            spanish, word = spanish.removeprefix("="), word.removeprefix("=")
            if "-" in (spanish, word) or not spanish or not word or " " in word + spanish:
                continue
            if target == "en":
                marks = marks.replace("*", "")
            meanings.setdefault(spanish.lower(), (word, marks))
    return meanings


def masculine_of(word, nouns):
    """The masculine of the feminine Spanish noun `word` among `nouns`
    ("amiga": "amigo", "profesora": "profesor"), else None: English gives a
    person or an animal of either sex one word. Only "-a" for "-o" and
    "-ora" for "-or": "mesa" is no feminine of "mes"."""
    candidates = [word[:-1] + "o"] if word.endswith("a") else []
    if word.endswith("ora"):
        candidates.append(word[:-1])
    return next((candidate for candidate in candidates if candidate in nouns), None)



def carried_again(entries, first, onward, heads):
    """The entries with those this script once carried from a reflexive verb
    through the bare one ("sit": "sentar"! gave "<stare> bene a", "sentar"
    being to suit) carried again through the reflexive infinitive. An entry
    changed by hand is not one of them and stays, and so does every
    hand-written head (`heads`), even one that spells what the bare verb
    would give ("stay" is "rester", not "demeurer" through "quedarse")."""
    entries = list(entries)
    position = {key: index for index, (key, _) in enumerate(entries)}
    for key, data in first:
        if key in position and key not in heads and '"!' in data:
            once = carry(data, onward, reflexive=False)
            now = carry(data, onward)
            if once is not None and entries[position[key]][1] == once and now not in (None, once):
                entries[position[key]] = (key, now)
    return entries

NOT_CARRIED = "#-"


def without_uncarried(entries, head):
    """The entries without the keys the hand-written head marks "#-", and
    those keys. A pivoted phrase can stand in the way of the pair's own
    rules ("leave me alone" carried whole, where the rules conjugate
    "leave" and agree "alone" with the pronoun): the head names it so that
    no run of the script brings it back."""
    excluded = {key for key, data in head if data == NOT_CARRIED}
    return [(key, data) for key, data in entries if key not in excluded], excluded


def main():
    rows = read_table()
    domains = domain_rows()
    domain_columns = {"en": 1, "es": 2, "it": 3, "fr": 4}
    romance_columns = {"es": 1, "it": 2, "fr": 3}
    keep = "--keep" in sys.argv[1:]
    for source, target in PAIRS:
        path = DATA / f"{source}2{target}" / "dictionary.txt"
        head = read_pairs(DATA / "wordlists" / "pivot" / f"{source}2{target}.txt")
        entries, excluded = without_uncarried(read_pairs(path) if keep else head, head)
        keys = {key for key, _ in entries} | excluded
        first = read_pairs(DATA / f"{source}2es" / "dictionary.txt")
        out_of_spanish = read_pairs(DATA / f"es2{target}" / "dictionary.txt")
        onward = plain_meanings(out_of_spanish)
        # The pair into Spanish read backwards fills the Spanish words the
        # pair out of it lacks ("recibir" is "receive" through en2es's
        # "receive", "almuerzo" "pranzo" through it2es's "pranzo"); a noun
        # takes the gender the pair out of Spanish gives the word. A Spanish
        # word that pair holds keeps its entry there, even one that cannot
        # be carried ("estar", which is "stare" or "essere" by context).
        genders = None
        if target != "en":
            genders = {}
            for _, data in out_of_spanish:
                match = PLAIN.fullmatch(data)
                if match and match.group(1) == "SS":
                    genders.setdefault(match.group(2), match.group(3).replace("!", ""))
        backwards = reversed_meanings(read_pairs(DATA / f"{target}2es" / "dictionary.txt"), genders)
        held = {key for key, _ in out_of_spanish}
        for word, found in backwards.items():
            if word not in held:
                onward.setdefault(word, found)
        for word, found in table_meanings([(rows, romance_columns), (domains, domain_columns)], target).items():
            if word not in held:
                onward.setdefault(word, found)
        if target == "en":
            nouns = {key for key, data in out_of_spanish if data[2:4] == "SS" and key in onward}
            for _, data in first:
                for match in MEANING.finditer(data):
                    word = spanish_key(match.group(2), match.group(3))
                    masculine = masculine_of(word, nouns) if word not in onward else None
                    if masculine and "*" in match.group(3):
                        onward[word] = onward[masculine]
        heads = {key for key, _ in head}
        entries = carried_again(entries, first, onward, heads)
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
        # The tables' own rows give the keys still missing: the domain
        # tables have a column for each language, the everyday word table
        # for Italian and French. They come after the carried entries, whose
        # closed classes were written by hand ("les" is the article there,
        # where the table's first row of "les" is the object pronoun).
        tables = [(domains, domain_columns)]
        if "en" not in (source, target):
            tables.insert(0, (rows, romance_columns))
        from_tables = 0
        for table, columns in tables:
            lines = [line for entry in entries for line in entry]
            direct = table_entries(lines, keys, table, source, target, columns)
            entries += list(zip(direct[0::2], direct[1::2]))
            from_tables += len(direct) // 2
        # A key whose Spanish word the pair out of Spanish lacks goes through
        # another Spanish word of the tables' rows of that key, of its type.
        synonyms = spanish_synonyms([(domains, domain_columns)] if source == "en" else
                                    [(rows, romance_columns), (domains, domain_columns)], source)
        through_synonym = 0
        for key, data in first:
            match = PLAIN.fullmatch(data)
            if key in keys or not match:
                continue
            for kind, spanish in synonyms.get(key, ()):
                if kind != match.group(1):
                    continue
                carried = carry(f'#T{kind}#E"{spanish}"{match.group(3)}', onward)
                if carried is not None:
                    keys.add(key)
                    entries.append((key, carried))
                    through_synonym += 1
                    break
        if (source, target) == ("en", "fr"):
            entries = [(key, marked_reflexive(data)) for key, data in entries]
        if (source, target) == ("fr", "en"):
            entries = [(key, conjugated_head(data)) for key, data in entries]
        text = "".join(f"{key}\n{data}\n" for key, data in entries)
        path.write_text(text, encoding="cp1252")
        print(f"{path.relative_to(DATA.parent)}: {added} entries carried through Spanish, "
              f"{from_tables} from the tables, {through_synonym} through another Spanish word")


if __name__ == "__main__":
    main()
