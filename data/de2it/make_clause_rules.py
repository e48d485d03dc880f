#!/usr/bin/env python3
"""Writes data/de2it/clause_order.cmd, the German to Italian word-order
rules that take a clause of any everyday shape.

German puts the participle or infinitive at the end of a main clause and
the finite verb at the end of a subordinate clause; Italian puts both next
to the subject. The hand-written rules of translation.cmd take the shapes
they name word by word. The rule language has no item for "a run of any
of these words", so the shapes in between are spelled out here, one rule a
shape, and translation.cmd includes the result after its own rules (the
first rule that matches wins, so the hand-written ones still come first).

The words between the verbs are built from units:
  F  one adverb, noun, name, number (a year too), preposition, adjective
     or pronoun
  A  a determiner and its noun (the determiner agrees with the noun)
  B  a determiner, an adjective and its noun (the adjective goes after it)
  C  a determiner, a noun and an adjective after it
Every sequence of units up to a number of words is one shape.

1. Main clauses: haben, sein, the modals and the werden future with the
   participle or infinitive at the end ("Ich habe die Tasche gestern im
   Auto gelassen" is "Ho lasciato la borsa ieri nella macchina"). An object
   pronoun goes before the finite verb, "nicht" becomes "non" before it, a
   subject pronoun that only names the person is left to the verb's ending.
2. Subordinate clauses after a conjunction or a question word: the finite
   verb, with a participle or infinitive before it, moves up after the
   subject ("weil meine Schwester heute in Rom arbeitet" is "perché mia
   sorella lavora oggi a Roma"); a noun subject makes the verb the third
   person of its number.

Run from the repository root after changing it:

    python3 data/de2it/make_clause_rules.py

With --check it writes nothing and exits with 1 when the file is not what
the script would write. The output is Windows-1252, as every rule file.
"""
from itertools import product
import pathlib
import sys

OUT = pathlib.Path(__file__).with_name("clause_order.cmd")
# The perfects with a short adverb: translation.cmd includes them before
# its own rules of "haben" and "sein" and of the adverbs.
OUT_ADVERBS = pathlib.Path(__file__).with_name("perfect_adverbs.cmd")
# The subordinate clauses in the werden future: translation.cmd includes
# them first, before its own rules of two verbs ending a clause.
OUT_FUTURE = pathlib.Path(__file__).with_name("future_clauses.cmd")

# Each unit: its match items, the order its words take in Italian (indexes
# into the items) and which item agrees with which ({from: to}).
UNITS_MAIN = {
    "F": (["TYPE(DD,XM,SS,NP,NN,NU,PP,AA)"], [0], {}),
    "A": (["TYPE(RD,RI,AI,AP)", "TYPE(SS)"], [0, 1], {0: 1}),
    "B": (["TYPE(RD,RI,AI,AP)", "TYPE(AA)", "TYPE(SS)"], [0, 2, 1], {0: 2, 1: 2}),
    "C": (["TYPE(RD,RI,AI,AP)", "TYPE(SS)", "TYPE(AA)"], [0, 1, 2], {0: 1, 2: 1}),
}
# In a subordinate clause a single word may also be an object pronoun.
UNITS_SUB = dict(UNITS_MAIN, F=(["TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD)"], [0], {}))
WIDTH = {"F": 1, "A": 2, "B": 3, "C": 3}


def shapes(max_words, with_empty=False):
    """Every sequence of units of at most max_words words, longest units
    tried first so that the output's order stays stable."""
    out = [()] if with_empty else []

    def grow(current, words):
        if current:
            out.append(tuple(current))
        for unit in "CBAF":
            if words + WIDTH[unit] <= max_words:
                grow(current + [unit], words + WIDTH[unit])

    grow([], 0)
    return out


class Rule:
    """Collects the match items of one rule and numbers them as the rule
    language does, from 1."""

    def __init__(self):
        self.items = []

    def add(self, item):
        self.items.append(item)
        return len(self.items)

    def add_units(self, shape, units):
        """Adds the units' items; returns the Italian order of their words
        and the agreement pairs."""
        order, agree = [], []
        for unit in shape:
            types, italian, agreement = units[unit]
            ids = [self.add(t) for t in types]
            order += [ids[i] for i in italian]
            agree += [(ids[a], ids[b]) for a, b in agreement.items()]
        return order, agree

    def text(self, zero, features):
        tail = (" " + " ".join(features)) if features else ""
        return "  MATCH(%s) {\n    PHRASE { #0 { %s }%s }\n  }\n" % (" + ".join(self.items), zero, tail)


def agreement(pairs):
    return ["#%d { GENDER = %d NUMBER = %d }" % (a, b, b) for a, b in pairs]


# --- 1. Main clauses ------------------------------------------------------

# keyword: (its match item, the verb that ends the clause, what that verb becomes)
AUXILIARIES = {
    "haben": ('KWRD("haben")', "TYPE(VT,VI,VR,PT,PI)", "participle"),
    # "gewesen" keeps the type of the verb to be; the possessive "sein",
    # which the type change has made a determiner, is no auxiliary.
    "sein": ('KWRD("sein") | TYPE(BE)', "TYPE(PT,PI,BE)", "participle"),
    "k\xf6nnen": ('KWRD("k\xf6nnen")', "TYPE(VT,VI,VR,BE,HA,HT,HI)", "infinitive"),
    "m\xfcssen": ('KWRD("m\xfcssen")', "TYPE(VT,VI,VR,BE,HA,HT,HI)", "infinitive"),
    "wollen": ('KWRD("wollen")', "TYPE(VT,VI,VR,BE,HA,HT,HI)", "infinitive"),
    "sollen": ('KWRD("sollen")', "TYPE(VT,VI,VR,BE,HA,HT,HI)", "infinitive"),
    "d\xfcrfen": ('KWRD("d\xfcrfen")', "TYPE(VT,VI,VR,BE,HA,HT,HI)", "infinitive"),
    # "ich m\xf6chte" is one phrase, "vorrei", that names its subject itself.
    "ich m\xf6chte": ('KWRD("ich m\xf6chte")', "TYPE(VT,VI,VR,BE,HA,HT,HI)", "infinitive"),
    # Only the present forms of werden make the future ("wurde" is a past).
    "werden": ('KWRD("werden") | PREFFIX("wer","wir")', "TYPE(VT,VI,VR,BE,HA)", "future"),
    # A question opens with the form's capital ("Wirst du morgen kommen?"),
    # whose word the analysis gives no key of "werden": a block of its own,
    # filed under those forms.
    "Wirst": ('KWRD("Wirst")', "TYPE(VT,VI,VR,BE,HA)", "future"),
    # "w\xfcrde" and the infinitive are the conditional of the infinitive
    # ("Ich w\xfcrde das Auto kaufen" is "Comprerei la macchina"); filed
    # under "werden" as well.
    # Its forms are named one by one, with the capital a question opens
    # with ("W\xfcrdest du mir helfen?").
    "w\xfcrden": ('KWRD("werden") | WORD("w\xfcrde","w\xfcrdest","w\xfcrden","w\xfcrdet",'
                 '"W\xfcrde","W\xfcrdest","W\xfcrden","W\xfcrdet")', "TYPE(VT,VI,VR,BE,HA)", "conditional"),
}
# The keyword a rule is filed under, where it is not the entry's own name.
FILED_UNDER = {"w\xfcrden": "werden", "Wirst": 'Wirst","Wird","Werde","Werden","Werdet'}


def participle_after_pronoun(final_item, object_pronoun):
    """A participle that is also a present ("erz\xe4hlt", "besucht") keeps
    the type of both readings (JT, JI) after an object pronoun of one
    reading ("Ich habe ihm alles erz\xe4hlt" is "Gli ho raccontato tutto");
    only there, so that the other rules of those words stay first."""
    if object_pronoun and final_item == "TYPE(VT,VI,VR,PT,PI)":
        return "TYPE(VT,VI,VR,PT,PI,JT,JI)"
    return final_item
# The modals take the same rules, their keyword aside: one block named
# after all of them holds the rules once (the name in each rule's KWRD is
# the first one's).
MODALS = ("k\xf6nnen", "m\xfcssen", "wollen", "sollen", "d\xfcrfen")


def keyword_block(keyword, rules):
    """The rules filed under `keyword`; the first modal's block is named
    after every modal and the others give none."""
    if keyword in MODALS[1:]:
        return ""
    names = '","'.join(MODALS) if keyword == MODALS[0] else FILED_UNDER.get(keyword, keyword)
    return 'KEYWORD("%s") {\n%s}\n' % (names, "".join(rules))

MAN = 'WORD("man")'


def impersonal(after, kind):
    """What "man" after the finite verb is said as before it, or None where
    the rules of `kind` do not take it; "" for any other subject."""
    if after != [MAN]:
        return ""
    return "si " if kind == "infinitive" else None


# An adverb (a question word too) or a punctuation mark right before the
# finite verb of a main clause.
OPENER = "TYPE(DD,XM,GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)"
# A preposition and its noun, with its determiner or not, opens the clause
# as well ("Im Winter kann es hier schneien").
OPENERS = ([OPENER], ["TYPE(PP)", "TYPE(SS,NP)"], ["TYPE(PP)", "TYPE(RD,RI,AP,AI)", "TYPE(SS)"])


SIE_AFTER = 'WORD("sie")'


def she_first(rules, keyword, after, final):
    """`rules` (one rule's text) with, where "sie" follows "sein", copies
    before it whose participle takes the subject's gender and number: the
    feminine after a singular form ("Gestern ist sie gekommen" is "Ieri
    \xe8 venuta"), the plural after a plural one ("Gestern sind sie
    gekommen" "Ieri sono venuti")."""
    if keyword != "sein" or after != [SIE_AFTER]:
        return [rules]
    participle = "#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final
    copies = []
    for forms, agrees in (('"ist","war"', "GENDER = FEMALE NUMBER = SINGULAR"),
                          ('"sind","waren"', "NUMBER = PLURAL")):
        copies.append(rules.replace(AUXILIARIES["sein"][0], 'KWRD("sein") | WORD(%s)' % forms, 1)
                      .replace(participle, "#%d { GRAMTYPE = PT MODE = PARTICIPLE %s }" % (final, agrees)))
    return copies + [rules]


def opener_said(before):
    """What the words before the finite verb are said as, and their
    agreement, where they open the clause; None where they do not."""
    if before not in OPENERS:
        return None
    return "".join("$%d " % (i + 1) for i in range(len(before))), agreement([(2, 3)] if len(before) == 3 else [])
# Where the subject stands: (items before the verb, items after it, the
# features it gives the finite verb, the phrase's own features).
SUBJECTS_MAIN = [
    ([], ['WORD("ich")'], "PERSON = FIRST NUMBER = SINGULAR", ""),
    ([], ['WORD("Sie")'], "MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR", ""),
    # (an "ihr" that the type change has read as the dative object is no
    # subject)
    ([], ['WORD("du","er","ihr","wir") | TYPE(OO)'], "", "MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 "),
    # "man" after a modal is the impersonal "si" before it ("Wo kann man
    # hier Brot kaufen?" is "Dove si puo' comprare qui pane?"); the perfect
    # of "si" takes "essere", which these rules do not give, so a modal only.
    ([], [MAN], "PERSON = THIRD NUMBER = SINGULAR", ""),
    (['WORD("wir")'], [], "MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL", ""),
    (['WORD("ich")'], [], "PERSON = FIRST NUMBER = SINGULAR", ""),
    # "sie" or "es" right after the finite verb that follows an adverb, a
    # question word, a comma or a preposition and its noun is its subject,
    # left to the verb's ending ("Gestern hat sie das Auto gekauft" is
    # "Ieri ha comprato la macchina", "Laut Wetterbericht soll es morgen
    # regnen" "Secondo il bollettino deve piovere domani"); after a noun
    # subject or a pronoun it is the object, which the rules of an object
    # pronoun take. The opening words are said first.
] + [(opener, [after], "", "MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 ")
        for opener in OPENERS for after in (SIE_AFTER, 'WORD("es")')] + [
    ([], [], "", "MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 "),
]

# (an object pronoun first, where "nicht" stands, the shape)
MAIN_SHAPES = (
    [(False, "opens", s) for s in shapes(4)]
    + [(False, "before verb", s) for s in shapes(4)]
    # "nicht" between the places ("Du musst heute nicht zur Schule gehen"
    # is "Non devi andare oggi a scuola"), after an object pronoun too;
    # before the shapes without "nicht", whose adverbs would take it. Without
    # an object pronoun the places may run to five words ("Ich kann heute
    # leider nicht zur Feier kommen").
    + [(pronoun, ("inside", at), s) for pronoun in (False, True) for s in shapes(5 if not pronoun else 3)
       for at in range(1, len(s))]
    + [(True, "opens", s) for s in shapes(3)]
    + [(True, "before verb", s) for s in shapes(3)]
    + [(False, None, s) for s in shapes(6)]
    + [(True, None, s) for s in shapes(4)]
)


def clause_opening(before, finite_item, after, pronoun):
    """A rule that starts with the subject around the finite verb and an
    optional object pronoun; the rule, the finite verb's item and the
    pronoun's (None without one)."""
    rule = Rule()
    for item in before:
        rule.add(item)
    finite = rule.add(finite_item)
    for item in after:
        rule.add(item)
    object_pronoun = rule.add("TYPE(OD)") if pronoun else None
    return rule, finite, object_pronoun


# Short adverbs of time and frequency stand between the auxiliary and the
# participle in Italian, wherever German puts them before the participle:
# "Ich habe ihn immer geliebt" is "L'ho sempre amato". "nie" is
# "non ... mai" around the auxiliary: "Er hat mich nie gesehen" is "Non mi
# ha mai visto". (match item, what leads the clause)
# (match item, what leads the clause, whether the adverb is said after
# the auxiliary, or the Italian word it is said as there)
NOT_ANY_MORE = 'WORD("nicht mehr")'
LIGHT_ADVERBS = [
    ('WORD("schon","bereits","immer","noch","oft","auch","wirklich")', "", True),
    # "gerade" before a participle is "appena": "Wir sind gerade
    # angekommen" is "Siamo appena arrivati".
    ('WORD("gerade","eben")', "", "appena"),
    ('WORD("nie","niemals")', "non ", True),
    # "nicht" right after the finite verb negates it, whatever place or
    # object follows: "Ich habe nicht mit ihm gesprochen" is "Non ho
    # parlato con lui" (the adverb rules of a place would otherwise take
    # "nicht" as one more adverb after the participle).
    ('WORD("nicht")', "non ", False),
    # "nicht mehr" is "non ... pi\xf9" around the finite verb, with a modal
    # too: "Ich habe ihn nicht mehr gesehen" is "Non l'ho pi\xf9 visto", "Du
    # kannst Tom nicht mehr sehen" "Non puoi pi\xf9 vedere Tom".
    (NOT_ANY_MORE, "non ", "pi\xf9"),
]
# "nichts", "alles" and "etwas" right before the participle or infinitive
# follow it in Italian, "nichts" as "non ... niente" around the finite verb:
# "Ich habe heute nichts gegessen" is "Non ho mangiato niente oggi", "Ich
# habe dir alles gesagt" "Ti ho detto tutto", "Ich kann nichts sehen" "Non
# posso vedere niente"; so does "niemanden", "non ... nessuno". (match
# item, what leads the clause, AFTER)
AFTER = object()
LIGHT_PRONOUNS = [
    ('WORD("nichts","niemanden","niemand","niemandem")', "non ", AFTER),
    ('WORD("alles","etwas")', "", AFTER),
]
# (the adverb right after the subject or right before the participle, the
# shape of what else stands between)
# A subject pronoun before the auxiliary stays before "non" ("Lui non e'
# mai venuto"); "ich" and "wir" before it are left to the verb's ending.
KEPT_SUBJECT = 'WORD("er","sie")'
LIGHT_SUBJECTS = SUBJECTS_MAIN[:-1] + [([KEPT_SUBJECT], [], "", "MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 "),
                                       SUBJECTS_MAIN[-1]]
LIGHT_SHAPES = [(where, s) for where in ("first", "last") for s in shapes(3, with_empty=True)
                if where == "last" or s]


def light_adverb_rules(keyword):
    """The rules of a perfect whose participle has a short adverb before
    it; they come before the general ones, which would leave the adverb
    among the objects."""
    finite_item, final_item, kind = AUXILIARIES[keyword]
    out = []
    for adverb_item, adverb_lead, adverb_said in LIGHT_ADVERBS + LIGHT_PRONOUNS:
        said_after = adverb_said is AFTER
        # A modal takes only "nicht", which goes before it, and the
        # pronouns said after its infinitive.
        if kind != "participle" and adverb_said and not said_after and adverb_item != NOT_ANY_MORE:
            continue
        for pronoun in (False, True):
            for where, shape in LIGHT_SHAPES:
                if said_after and where != "last":
                    continue
                if not adverb_said and where != "first" and (shape or kind != "participle"):
                    # "nicht" before the participle: the clause rules; right
                    # after the subject or an object pronoun it is the
                    # empty shape's ("Ich habe es nicht gesagt" is "Non l'ho
                    # detto"), where a modal's rules join the pronoun to the
                    # infinitive ("Non posso farlo").
                    continue
                for before, after, finite_features, zero_features in LIGHT_SUBJECTS:
                    si = impersonal(after, kind)
                    if si is None:
                        continue
                    rule, finite, object_pronoun = clause_opening(before, finite_item, after, pronoun)
                    if where == "first":
                        adverb = rule.add(adverb_item)
                    order, agree = rule.add_units(shape, UNITS_MAIN)
                    if where == "last":
                        adverb = rule.add(adverb_item)
                    final = rule.add(participle_after_pronoun(final_item, object_pronoun))
                    gap = " ".join("$%d" % i for i in order)
                    lead = adverb_lead + ("$%d " % object_pronoun if object_pronoun else "") + si
                    own = zero_features.replace("= 1 ", "= %d " % finite) if zero_features else ""
                    kept = "$1 " if before == [KEPT_SUBJECT] else ""
                    if opener_said(before):
                        kept, opener_agrees = opener_said(before)
                    else:
                        opener_agrees = []
                    middle = "$%d " % adverb if adverb_said and not said_after else ""
                    final_said = "$%d $%d" % (final, adverb) if said_after else "$%d" % final
                    said = ("%s%s$%d %s%s %s" % (kept, lead, finite, middle, final_said, gap)).strip()
                    zero = 'GRAMTYPE = VT %sCASE = 1 TRANSLATION = "%s"' % (own, said)
                    features = []
                    if finite_features:
                        features.append("#%d { %s }" % (finite, finite_features))
                    if kind == "participle":
                        features.append("#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final)
                    if isinstance(adverb_said, str):
                        features.append('#%d { TRANSLATION = "%s" }' % (adverb, adverb_said))
                    features += agreement(agree) + opener_agrees
                    out += she_first("  MATCH(%s) {\n    PHRASE { #0 { %s } %s }\n  }\n"
                                     % (" + ".join(rule.items), zero, " ".join(features)),
                                     keyword, after, final)
    return out


def main_clause_rules(keyword, main_shapes=MAIN_SHAPES, subjects=None):
    finite_item, final_item, kind = AUXILIARIES[keyword]
    out = []
    # A keyword that names its subject takes no other.
    if subjects is None:
        subjects = SUBJECTS_MAIN[-1:] if " " in keyword else SUBJECTS_MAIN
    if kind in ("future", "conditional"):
        # The infinitive right after "werden" too ("Tom wird kommen" is
        # "Tom verr\xe0"), which no other rule takes.
        # So is an object pronoun alone before it ("W\xfcrdest du mir
        # helfen?" is "Mi aiuteresti?").
        # "nicht" right before it too ("Ich w\xfcrde es nicht kaufen" is "Non
        # lo comprerei"), first, as the shapes without "nicht" would take it.
        # "nie" there is "non ... mai" around the verb ("Ich werde dich nie
        # vergessen" is "Non ti dimenticher\xf2 mai").
        main_shapes = ([(False, "opens", ()), (True, "opens", ()), (False, "never", ()), (True, "never", ())]
                       + main_shapes
                       + [(False, None, ()), (True, None, ())])
    for pronoun, nicht, shape in main_shapes:
        for before, after, finite_features, zero_features in subjects:
            si = impersonal(after, kind)
            if si is None:
                continue
            rule, finite, object_pronoun = clause_opening(before, finite_item, after, pronoun)
            if nicht == "opens":
                rule.add('WORD("nicht")')
            never = rule.add('WORD("nie","niemals")') if nicht == "never" else None
            if isinstance(nicht, tuple):
                at = nicht[1]
                order, agree = rule.add_units(shape[:at], UNITS_MAIN)
                rule.add('WORD("nicht")')
                more_order, more_agree = rule.add_units(shape[at:], UNITS_MAIN)
                order, agree = order + more_order, agree + more_agree
            else:
                order, agree = rule.add_units(shape, UNITS_MAIN)
            if nicht == "before verb":
                rule.add('WORD("nicht")')
            final = rule.add(participle_after_pronoun(final_item, object_pronoun))
            gap = " ".join("$%d" % i for i in order)
            lead = ("non " if nicht else "") + ("$%d " % object_pronoun if object_pronoun else "") + si
            opener = opener_said(before)
            if opener:
                lead = opener[0] + lead
            features = []
            if kind in ("future", "conditional"):
                person = (finite_features.replace("MODE = INDICATIVE ", "") if finite_features
                          else "PERSON = %d NUMBER = %d" % (finite, finite))
                if kind == "conditional":
                    # The infinitive's mood is the conditional, whatever
                    # the subject's entry would make of it.
                    person = person.replace("MODE = INFINITIVE ? INDICATIVE ", "")
                if never:
                    gap = ("$%d " % never + gap).strip()
                    features.append('#%d { TRANSLATION = "mai" }' % never)
                zero = 'GRAMTYPE = VT CASE = 1 TRANSLATION = "%s$%d %s"' % (lead, final, gap)
                mood = "MODE = INDICATIVE TIME = FUTURE" if kind == "future" else "MODE = POTENCIAL TIME = PRESENT"
                features.append("#%d { %s %s }" % (final, mood, person))
            else:
                own = zero_features.replace("= 1 ", "= %d " % finite) if zero_features else ""
                said = ("%s$%d $%d %s" % (lead, finite, final, gap)).strip()
                zero = 'GRAMTYPE = VT %sCASE = 1 TRANSLATION = "%s"' % (own, said)
                if finite_features:
                    features.append("#%d { %s }" % (finite, finite_features))
                if kind == "participle":
                    features.append("#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final)
            features += agreement(agree) + (opener[1] if opener else [])
            out += she_first("  MATCH(%s) {\n    PHRASE { #0 { %s } %s }\n  }\n"
                             % (" + ".join(rule.items), zero, " ".join(features)), keyword, after, final)
    return out


# "kein" and its noun after the auxiliary or modal negate the verb, the
# noun following the participle or infinitive bare: "Ich habe noch keine
# Antwort bekommen" is "Non ho ancora ricevuto risposta", "Ich kann kein
# Wort sagen" "Non posso dire parola". At most one word before "kein" and
# two after its noun. An adjective between "kein" and the noun follows
# the noun, agreeing with it ("Ich kann keine gute Antwort geben" is "Non
# posso dare risposta buona").
KEIN = 'WORD("kein","keine","keinen","keinem","keiner","keines")'
# The pronouns of quantity among the words of a subordinate clause, said
# after its verb, "nichts" and "niemanden" with "non" before it: "dass sie
# nichts gesehen hat" is "che non ha visto niente", "weil er alles
# verloren hat" "perch\xe9 ha perso tutto".
SUB_QUANTITY_PRONOUNS = {
    "nichts": 'WORD("nichts","niemanden","niemandem","niemand")',
    "alles": 'WORD("alles","etwas","jemanden","jemandem","jemand")',
}
KEIN_KEYWORDS = ("haben", "k\xf6nnen")


def kein_rules(keyword):
    finite_item, final_item, kind = AUXILIARIES[keyword]
    subjects = SUBJECTS_MAIN[-1:] if " " in keyword else SUBJECTS_MAIN
    out = []
    for before_kein, with_adjective in product(((), ("F",)), (False, True)):
        for shape in shapes(2, with_empty=True):
            for before, after, finite_features, zero_features in subjects:
                if before in OPENERS:
                    continue  # (these rules do not say the opening word)
                si = impersonal(after, kind)
                if si is None:
                    continue
                rule, finite, _ = clause_opening(before, finite_item, after, False)
                order, agree = rule.add_units(before_kein, UNITS_MAIN)
                rule.add(KEIN)
                adjective = rule.add("TYPE(AA)") if with_adjective else None
                noun = rule.add("TYPE(SS)")
                more_order, more_agree = rule.add_units(shape, UNITS_MAIN)
                final = rule.add(final_item)
                said = " ".join(["non %s$%d" % (si, finite)] + ["$%d" % i for i in order]
                                + ["$%d" % final, "$%d" % noun]
                                + (["$%d" % adjective] if adjective else [])
                                + ["$%d" % i for i in more_order])
                own = zero_features.replace("= 1 ", "= %d " % finite) if zero_features else ""
                features = []
                if adjective:
                    features.append("#%d { GENDER = %d NUMBER = %d }" % (adjective, noun, noun))
                if finite_features:
                    features.append("#%d { %s }" % (finite, finite_features))
                if kind == "participle":
                    features.append("#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final)
                features += agreement(agree + more_agree)
                out.append(rule.text('GRAMTYPE = VT %sCASE = 1 TRANSLATION = "%s"' % (own, said), features))
    return out


# --- 2. Subordinate clauses ----------------------------------------------

FINITE = "TYPE(VT,VI,VR,VA,HT,HI,BE,HA)"
NONFINITE = "TYPE(VT,VI,VR,PT,PI)"
# "ich" names its person: its past forms ("kam", "sah", "war") are those
# of the third person too ("als ich ihn sah" is "quando l'ho visto"). Its
# clauses are mostly short: up to ICH_LONGEST words between it and the
# verb, the longer ones left to the general rules, which keep the form's
# person.
ICH = "dropped FIRST SINGULAR (ich)"
ICH_LONGEST = 3
SUBJECTS_SUB = [
    (ICH, ['WORD("ich")']),
    ("dropped", ['WORD("ich","du","ihr","es","das")']),
    ("kept", ['WORD("er","sie","wir","Sie","man")']),
    ("noun phrase", ["TYPE(RD,RI,AP,AI)", "TYPE(SS)"]),
    ("noun", ["TYPE(SS,NP)"]),
]
# The subject of a relative clause whose pronoun is the object: a noun
# phrase whose determiner may be a nominative; after one that may not
# ("einen", "dem") the relative pronoun is the subject ("die Frau, die
# einen Hund hat" is "la donna che ha un cane").
NOMINATIVE_DETERMINER = ('TYPE(RD,RI,AP,AI) | WORD("der","die","das","ein","eine","mein","meine","dein",'
                         '"deine","sein","seine","ihr","ihre","unser","unsere","euer","eure","Ihr","Ihre",'
                         '"dieser","diese","dieses","jeder","jede","jedes","kein","keine")')
SUBJECTS_OBJECT_RELATIVE = [(kind, [NOMINATIVE_DETERMINER, "TYPE(SS)"] if kind == "noun phrase" else items)
                            for kind, items in SUBJECTS_SUB]
# A pronoun of quantity that names its own number: "weil alle m\xfcde sind"
# is "perch\xe9 tutti sono stanchi", "was alle sagen" "cosa tutti dicono".
# After the noun phrases, which take "alle Kinder"; in the clauses of the
# conjunctions and of "was" and "wer".
QUANTITY_SUBJECTS = [("plural", ['WORD("alle","viele","beide","manche")'])]
NO_SUBJECT = [("none", [])]
# The present of "werden" after an infinitive is the future of that
# infinitive ("was er sagen wird" is "cosa dirà").
WERDEN = 'WORD("werde","wirst","wird","werden","werdet")'
FUTURE_ENDS = [
    ("nicht, future", ['WORD("nicht")', "TYPE(VT,VI,VR,BE,HA)", WERDEN]),
    ("future", ["TYPE(VT,VI,VR,BE,HA)", WERDEN]),
]
# A modal after its infinitive: the modal takes the subject's person and
# the infinitive stays one ("weil ich arbeiten muss" is "perch\xe9 devo
# lavorare", "was wir tun k\xf6nnen" "cosa possiamo fare"); the pronoun
# subjects name their person, as the forms of the modals are shared by two
# (after a noun the general rules give the third person).
# The polite "Sie" is the third person singular, its form in -en no
# infinitive ("wenn Sie Zeit haben" is "se Lei ha tempo").
POLITE_SUBJECT = ("kept THIRD SINGULAR", ['WORD("Sie")'])
# So is "wir", which names its person for the form in -en and is dropped
# ("dass wir das Haus kaufen" is "che compriamo la casa"). These clauses
# are mostly short, so their rules take fewer words between the subject
# and the verb than the general ones.
# "du" names its person too: its form of a stem in -s, -z ("isst",
# "liest", "sitzt") is the third person's ("dass du viel isst" is "che
# mangi tanto").
NAMED_SUBJECTS = [POLITE_SUBJECT, ("dropped FIRST PLURAL", ['WORD("wir")']),
                  ("dropped SECOND SINGULAR", ['WORD("du")'])]
MODALS_FINITE = ('WORD("kann","kannst","k\xf6nnen","k\xf6nnt","muss","musst","m\xfcssen","m\xfcsst",'
                 '"will","willst","wollen","wollt","soll","sollst","sollen","sollt","darf","darfst",'
                 '"d\xfcrfen","d\xfcrft","konnte","konntest","konnten","musste","musstest","mussten",'
                 '"wollte","wolltest","wollten","sollte","solltest","sollten","durfte","durften")')
MODAL_ENDS = [
    ("nicht, modal", ['WORD("nicht")', "TYPE(VT,VI,VR,BE,HA)", MODALS_FINITE]),
    ("modal", ["TYPE(VT,VI,VR,BE,HA)", MODALS_FINITE]),
]
SUBJECTS_MODAL = [
    ("dropped FIRST SINGULAR", ['WORD("ich")']),
    ("dropped SECOND SINGULAR", ['WORD("du")']),
    ("dropped FIRST PLURAL", ['WORD("wir")']),
    ("dropped SECOND PLURAL", ['WORD("ihr")']),
    ("dropped THIRD SINGULAR", ['WORD("es","das")']),
    ("kept THIRD SINGULAR", ['WORD("er","man")']),
] + [POLITE_SUBJECT]
# A reflexive verb that reaches the rules as one word with "sich" before it
# ("sich freut" of "sich freuen") keeps the infinitive's reading, its form
# lost: after a pronoun subject it is said in the clause's mood, in the
# third person singular ("dass er sich freut" is "che lui si rallegra").
REFLEXIVE_ENDS = [("reflexive SINGULAR", ['PREFFIX("sich ")'])]
CLAUSE_ENDS = [
    ("nicht, two verbs", ['WORD("nicht")', NONFINITE, FINITE]),
    ("two verbs", [NONFINITE, FINITE]),
    ("nicht, one verb", ['WORD("nicht")', FINITE]),
    ("one verb", [FINITE]),
]
CONJUNCTIONS = ('KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem",'
                '"sodass","falls","bis","seit","seitdem","w\xe4hrend")')
# The conjunctions after which Italian puts the verb in the subjunctive:
# "obwohl er krank ist" is "bench\xe9 sia malato", "bevor du gehst" "prima
# che tu vada", "damit wir es sehen" "affinch\xe9 lo vediamo".
SUBJUNCTIVE_CONJUNCTIONS = 'KWRD("$CC$") | WORD("obwohl","bevor","damit")'
# Both sets, for the future, which keeps the indicative.
ALL_CONJUNCTIONS = ('KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit",'
                    '"sodass","falls","bis","seit","seitdem","w\xe4hrend")')
# The punctuation marks; a relative clause follows its noun after a comma.
MARKS = "TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)"
# The relative pronoun of the subject, and of the object (the clause then
# names its subject): "der Freund, der in Rom wohnt" is "l'amico che abita
# a Roma", "das Buch, das ich gelesen habe" "il libro che ho letto".
RELATIVE_SUBJECT = 'KWRD("der,die,das")'
# ("der" is the subject: "der Mann, der einen Hund hat" is "l'uomo che ha
# un cane")
RELATIVE_OBJECT = 'KWRD("den,die,das") | WORD("den","die","das")'
# The relative pronoun after a preposition, in the dative or accusative.
RELATIVE_AFTER_PREPOSITION = 'KWRD("der,die,das") | WORD("dem","der","den","denen","die","das")'
# The relative pronoun of the dative object.
RELATIVE_DATIVE = 'KWRD("dem,denen")'
# (Both these and the verbs of belief below take at most three words
# between the subject and the verb, to keep the rules few.)
# A pronoun before a comma and "was" is what the clause tells of: "alles,
# was er sagt" is "tutto quello che dice", "nichts, was mich st\xf6rt"
# "niente che mi disturba", "das, was du willst" "quello che vuoi".
# (the pronoun's item, what the pronoun and "was" are said as)
WAS_ANTECEDENTS = [
    (['WORD("alles","Alles")'], "$1 quello che"),
    (['WORD("nichts","etwas","vieles","Nichts","Etwas","Vieles")'], "$1 che"),
    (['WORD("das","Das")'], "quello che"),
]
# A verb of belief, hope or will before "dass" puts the clause's verb in
# the subjunctive: "Ich glaube, dass er krank ist" is "Credo che sia
# malato", "Ich glaube nicht, dass sie kommt" "Non credo che venga".
# The forms in -en are left out: they take their person from a noun subject
# before them, which these rules do not see. "glaub" and "denk" are "ich
# glaube" and "ich denke" before "nicht", as the contractions leave them.
OPINION_VERBS = ('WORD("glaube","glaubst","glaubt","glaub","denke","denkst","denkt","denk",'
                 '"hoffe","hoffst","hofft","will","willst","wollt",'
                 '"w\xfcnsche","w\xfcnschst","w\xfcnscht","f\xfcrchte","f\xfcrchtest",'
                 '"f\xfcrchtet","bezweifle","bezweifelst","bezweifelt",'
                 '"glaubte","glaubtest","dachte","dachtest","hoffte","hofftest","wollte","wolltest")')
OPINION_OPENERS = [([OPINION_VERBS], "$1 che"), ([OPINION_VERBS, 'WORD("nicht")'], "non $1 che")]
# A verb, or the phrase of a main clause, before the comma of a relative
# clause, said before "che".
VERB_ANTECEDENT = (["TYPE(VT,VI,VR,PT,PI)"], "$1 che")
QUESTION_WORDS = ("wo", "wie", "was", "wer", "warum", "wann", "wohin", "woher")
QUESTION_OPENERS = ['KWRD("%s")' % word for word in QUESTION_WORDS]
INVERTED_NOUN = ("noun", ["TYPE(SS)"])
# The question words whose clauses with a modal take the subject's person
# from its pronoun ("was ich tun kann" is "cosa posso fare").
MODAL_QUESTION_WORDS = ("was", "wie")
# The question words that can be the subject themselves.
SUBJECT_OPENERS = ('KWRD("was")', 'KWRD("wer")')


# The negations that may stand right after a subordinate clause's subject:
# the German word and what Italian says after the finite verb, which "non"
# goes before.
NEGATIONS = {True: ("nicht", ""), "nicht mehr": ("nicht mehr", "pi\xf9"),
             "noch nicht": ("noch nicht", "ancora")}


def subordinate_rules(opener, subjects, relative=False, determiner=False, ends=None,
                      mood="INDICATIVE", antecedent=None, longest=4, negated=False, preposition=False,
                      dative=False, closed=False, kein=False):
    """The rules of a clause opened by `opener`; with `relative` the opener
    is a noun (with its determiner, which agrees with it, if `determiner`),
    a comma and the relative pronoun, said "che" after the noun, and a
    clause without a subject takes the noun's number. `antecedent` (its
    item and what it and the opener are said as) is a pronoun before the
    comma in place of the noun. `mood` is the finite verb's; `longest` the
    most words between the subject and the verb; with `negated` "nicht"
    stands right after the subject, "non" before the verb ("nicht mehr"
    and "noch nicht" with `negated` naming them, "non ... pi\xf9" and "non ...
    ancora" around it); with `kein` one determiner of the words between is
    "kein", which negates the verb, its noun said bare ("weil ich kein
    Geld habe" is "perch\xe9 non ho denaro"); with
    `preposition` a preposition stands before the relative pronoun, said
    with "cui" after the noun; with `dative` the relative pronoun is the
    dative object, said "a cui" after the noun; with `closed` a punctuation
    mark follows the verb, which keeps a zu-infinitive's clause out."""
    out = []
    noun = 2 if determiner else 1
    relative = relative or antecedent is not None
    # An object pronoun right after the subject goes before the verb, as in
    # a main clause ("weil ich dich liebe" is "perche' ti amo"); these come
    # first, so that the rules below, which keep a pronoun in its place
    # among the other words, do not take it. Shorter runs after it only:
    # the pronoun mostly stands before a short rest.
    clause_shapes = ([(True, s) for s in shapes(2, with_empty=True)]
                     + [(False, s) for s in shapes(longest, with_empty=True)])
    if negated:
        # (the verbs right after "nicht" are the ends' own)
        clause_shapes = [(False, s) for s in shapes(longest, with_empty=negated is not True)]
    units = UNITS_SUB
    if kein is True:
        units = dict(UNITS_SUB, A=([KEIN, "TYPE(SS)"], [1], {}),
                     B=([KEIN, "TYPE(AA)", "TYPE(SS)"], [2, 1], {1: 2}))
        clause_shapes = [(first, s) for first, s in clause_shapes
                         if sum(u in "AB" for u in s) == 1 and "C" not in s]
    elif kein:
        # a pronoun of quantity, which the dictionary types as a
        # determiner or a subject pronoun: one word of its own
        units = dict(UNITS_SUB, F=([SUB_QUANTITY_PRONOUNS[kein]], [0], {}))
        clause_shapes = [(first, s) for first, s in clause_shapes if s.count("F") == 1]
    for pronoun_first, shape in clause_shapes:
        for end, end_items in (ends or REFLEXIVE_ENDS + CLAUSE_ENDS):
            for subject, subject_items in subjects:
                if end.startswith("reflexive") and subject not in ("kept", "dropped"):
                    continue
                # ("werde" is the first person's alone)
                if subject == ICH and (end.endswith("future")
                                       or sum(WIDTH[u] for u in shape) > ICH_LONGEST):
                    continue
                # Without a subject an object pronoun first is only read
                # where the opener is the subject ("der Mann, der mich
                # kennt" is "l'uomo che mi conosce", "was dich st\xf6rt"
                # "cosa ti disturba").
                if pronoun_first and subject == "none" and not (relative or opener in SUBJECT_OPENERS):
                    continue
                if (subject == "none" and not shape and end in ("one verb", "nicht, one verb")
                        and not relative):
                    continue  # the opener and its verb alone need no reordering
                rule = Rule()
                if antecedent:
                    for item in antecedent[0]:
                        rule.add(item)
                    rule.add(MARKS)
                elif relative:
                    if determiner:
                        rule.add("TYPE(RD,RI,AP,AI)")
                    rule.add("TYPE(SS)")
                    rule.add(MARKS)
                prep = rule.add("TYPE(PP)") if preposition else None
                rule.add(opener)
                sids = [rule.add(t) for t in subject_items]
                object_pronoun = rule.add("TYPE(OD)") if pronoun_first else None
                if negated:
                    rule.add('WORD("%s")' % NEGATIONS[negated][0])
                order, agree = rule.add_units(shape, units)
                eids = [rule.add(t) for t in end_items]
                mark = rule.add(MARKS) if closed else None
                features = []
                said = ""
                named = subject.split() if subject.startswith(("dropped ", "kept ")) else None
                if subject in ("kept", "noun", "plural") or (named and named[0] == "kept"):
                    said = "$%d " % sids[0]
                elif subject == "noun phrase":
                    said = "$%d $%d " % (sids[0], sids[1])
                    features.append("#%d { GENDER = %d NUMBER = %d }" % (sids[0], sids[1], sids[1]))
                elif named and named[1:3] == ["SECOND", "SINGULAR"] and mood == "SUBJUNTIVE":
                    # (the subjunctive of "tu" spells that of the third
                    # person: Italian says the pronoun, "che tu vada")
                    said = "tu "
                # The finite verb is the last item; a participle or
                # infinitive before it follows it in Italian.
                finite = eids[-1]
                verbs = " ".join("$%d" % i for i in [finite] + eids[:-1] if end_items[i - eids[0]] != 'WORD("nicht")')
                if end.endswith("future"):
                    # Only the infinitive is said, in the future of the
                    # person "werden" has.
                    said_verb = eids[-2]
                    verbs = "$%d" % said_verb
                    person = "PERSON = %d NUMBER = %d" % (finite, finite)
                    if subject in ("noun phrase", "noun"):
                        person = "PERSON = THIRD NUMBER = %d" % sids[-1]
                    elif relative and subject == "none":
                        person = "PERSON = THIRD NUMBER = %d" % noun
                    features.append("#%d { MODE = INDICATIVE TIME = FUTURE %s }" % (said_verb, person))
                if negated and NEGATIONS[negated][1]:
                    # ("pi\xf9", "ancora" follow the finite verb)
                    first, _, rest = verbs.partition(" ")
                    verbs = " ".join(w for w in (first, NEGATIONS[negated][1], rest) if w)
                if object_pronoun:
                    verbs = "$%d %s" % (object_pronoun, verbs)
                if end.startswith("nicht") or negated or kein in (True, "nichts"):
                    verbs = "non " + verbs
                if end.endswith("future"):
                    pass
                elif end.startswith("reflexive"):
                    features.append("#%d { MODE = %s PERSON = THIRD NUMBER = %s }" % (finite, mood, end.split()[1]))
                elif subject in ("noun phrase", "noun"):
                    features.append("#%d { MODE = %s PERSON = THIRD NUMBER = %d }" % (finite, mood, sids[-1]))
                elif named:
                    # The indicative keeps the form's mood and tense ("was er
                    # tun sollte" is "cosa dovrebbe fare"), a form in -en
                    # read as the infinitive aside ("was wir kaufen sollen").
                    said_mood = ("MODE = INFINITIVE ? INDICATIVE " if mood == "INDICATIVE"
                                 else "MODE = %s " % mood)
                    features.append("#%d { %sPERSON = %s NUMBER = %s }"
                                    % (finite, said_mood, named[1], named[2]))
                elif subject == "plural":
                    features.append("#%d { MODE = %s PERSON = THIRD NUMBER = PLURAL }" % (finite, mood))
                elif relative and subject == "none":
                    features.append("#%d { MODE = %s PERSON = THIRD NUMBER = %d }" % (finite, mood, noun))
                elif mood != "INDICATIVE":
                    features.append("#%d { MODE = %s }" % (finite, mood))
                if end.endswith("modal"):
                    features.append("#%d { MODE = INFINITIVE }" % eids[-2])
                if determiner:
                    agree = [(1, 2)] + agree
                features += agreement(agree)
                gap = " ".join("$%d" % i for i in order)
                if antecedent and preposition:
                    lead = "$1 $%d cui " % prep
                elif antecedent:
                    lead = antecedent[1] + " "
                elif preposition:
                    lead = ("$1 $2 " if determiner else "$1 ") + "$%d cui " % prep
                elif dative:
                    lead = "$1 $2 a cui " if determiner else "$1 a cui "
                elif relative:
                    lead = "$1 $2 che " if determiner else "$1 che "
                else:
                    lead = "$1 "
                inverted = (opener in QUESTION_OPENERS and not shape and end == "one verb"
                            and (subject == "noun phrase" or (subject, subject_items) == INVERTED_NOUN))
                if (subject, subject_items) == INVERTED_NOUN and not inverted:
                    continue
                if inverted:
                    # A determiner, its noun and their verb alone after a
                    # question word: Italian says the verb first ("wo mein
                    # Schl\xfcssel ist" is "dove \xe8 la mia chiave"); a name
                    # keeps its place ("wo Tom wohnt" is "dove Tom abita").
                    translation = (lead + verbs + " " + said).strip()
                else:
                    translation = (lead + said + verbs + " " + gap).strip()
                if mark:
                    translation += "$%d" % mark
                # A noun and its relative clause stand for the noun, whose
                # gender and number a predicate adjective after them takes
                # ("Die Frau, die hier wohnt, ist nett" is "La donna che
                # abita qui \xe8 simpatica").
                own = ("GRAMTYPE = SS GENDER = %d NUMBER = %d " % (noun, noun)
                       if relative and not antecedent else "")
                out.append(rule.text('%sCASE = 1 TRANSLATION = "%s"' % (own, translation), features))
    return out


HEADER = """// Written by make_clause_rules.py beside this file: change that script and
// run it again rather than editing these rules.
"""
MAIN_COMMENT = """// The clause ends with the participle or the infinitive, however many
// objects, places and times stand between it and its auxiliary or modal;
// Italian puts it right after the finite verb, the rest keeping its order:
// "Ich habe die Tasche gestern im Auto gelassen" is "Ho lasciato la borsa
// ieri nella macchina", "Wir m\xfcssen um sechs am Bahnhof sein" "Dobbiamo
// essere alle sei alla stazione". An object pronoun goes before the finite
// verb, "nicht" before it as "non"; an article or adjective takes its
// noun's gender and number.
"""
SUB_COMMENT = """// A subordinate clause of any shape keeps its finite verb last; Italian
// puts it after the subject, before what stands between: "weil meine
// Schwester heute in Rom arbeitet" is "perch\xe9 mia sorella lavora oggi a
// Roma", "ob er das Buch gelesen hat" "se lui ha letto il libro". A
// subject pronoun that only names the person is left to the verb's ending,
// and a noun subject makes the verb the third person of its number.
"""

RELATIVE_COMMENT = """// A relative clause after its noun keeps its finite verb last; Italian
// says "che" after the noun, no comma, and the verb after the subject:
// "ein Freund, der in Rom wohnt" is "un amico che abita a Roma".
"""


# A question opened by "Wird" or "Werden" whose subject, a noun or "es", is
# followed by a participle in -t before the question mark asks about the
# passive, "venire" ("Wird das Haus verkauft?" is "La casa viene
# venduta?", "Wird es heute gemacht?" "Viene fatto oggi?"); no infinitive
# ends in -t, which the rules of the future would take it for.
PASSIVE_QUESTION_SUBJECTS = (["TYPE(RD,AP)", "TYPE(SS)"], ["TYPE(NP)"], ['WORD("es")'])


def passive_question_rules():
    out = []
    for subject in PASSIVE_QUESTION_SUBJECTS:
        for shape in shapes(2, with_empty=True):
            rule = Rule()
            finite = rule.add('KWRD("Wirst")')
            sids = [rule.add(item) for item in subject]
            order, agree = rule.add_units(shape, UNITS_MAIN)
            final = rule.add('SUFFIX("t")')
            mark = rule.add('WORD("?")')
            noun = sids[-1]
            said = [] if subject == ['WORD("es")'] else ["$%d" % i for i in sids]
            words = said + ["$%d" % finite, "$%d" % final] + ["$%d" % i for i in order]
            number = "SINGULAR" if len(said) < 2 else "%d" % noun
            features = ['#%d { TRANSLATION = "venire" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = %s }'
                        % (finite, number),
                        "#%d { GRAMTYPE = PT MODE = PARTICIPLE%s }"
                        % (final, " GENDER = %d NUMBER = %d" % (noun, noun) if len(said) == 2 else "")]
            features += agreement(([(sids[0], noun)] if len(said) == 2 else []) + agree)
            out.append(rule.text('GRAMTYPE = VT CASE = 1 TRANSLATION = "%s$%d"' % (" ".join(words), mark),
                                 features))
    return out


def build():
    text = HEADER + MAIN_COMMENT
    count = 0
    for keyword in AUXILIARIES:
        if keyword in MODALS[1:]:
            continue
        rules = main_clause_rules(keyword)
        if keyword == "Wirst":
            # "es" after the opening form is the subject, left to the verb
            # ("Wird es morgen regnen?" is "Piover\xe0 domani?").
            rules = (passive_question_rules()
                     + main_clause_rules(keyword, subjects=[([], ['WORD("es")'], "PERSON = THIRD NUMBER = SINGULAR", "")])
                     + rules)
        if " " in keyword:
            # (the other keywords' come first, with the short adverbs)
            # "nicht" right before the infinitive, after an object pronoun
            # too, which the short adverbs' rules give the other keywords
            # ("Ich m\xf6chte dich nicht st\xf6ren" is "Non ti vorrei
            # disturbare").
            rules = (kein_rules(keyword)
                     + main_clause_rules(keyword, [(False, "opens", ()), (True, "opens", ())]) + rules)
        count += len(rules)
        text += keyword_block(keyword, rules)
    text += SUB_COMMENT
    # (the conjunctions' clauses of "ich" come before the hand-written
    # rules, with the future's)
    rules = (subordinate_rules(CONJUNCTIONS, SUBJECTS_SUB[1:] + QUANTITY_SUBJECTS)
             + subordinate_rules(CONJUNCTIONS, NO_SUBJECT))
    count += len(rules)
    text += 'KEYWORD("$CC$") {\n%s}\n' % "".join(rules)
    # Named subjects first, so that "das Buch, das mein Bruder gelesen hat"
    # takes its subject rather than reading "mein Bruder" as an object.
    # A preposition before the relative pronoun is said with "cui": "die
    # Stadt, in der ich wohne" is "la citta' in cui abito", "die Frau, mit
    # der ich gesprochen habe" "la donna con cui ho parlato".
    # "dem" and "denen" without a preposition are the dative object, said
    # "a cui": "der Junge, dem ich das Buch gegeben habe" is "il ragazzo a
    # cui ho dato il libro" (the feminine "der" is left to the subject's
    # rules).
    rules = [r for determiner in (True, False)
             for r in subordinate_rules(RELATIVE_DATIVE, SUBJECTS_SUB, True, determiner,
                                        longest=3, dative=True)]
    count += len(rules)
    text += 'KEYWORD("dem,denen") {\n%s}\n' % "".join(rules)
    rules = [r for determiner in (True, False)
             for r in subordinate_rules(RELATIVE_AFTER_PREPOSITION, SUBJECTS_SUB, True, determiner,
                                        longest=3, preposition=True)]
    rules += [r for determiner in (True, False)
              for r in (subordinate_rules(RELATIVE_OBJECT, SUBJECTS_OBJECT_RELATIVE, True, determiner)
                        + subordinate_rules(RELATIVE_SUBJECT, NO_SUBJECT, True, determiner))]
    # A relative clause whose noun a main clause's closing participle or
    # infinitive parted from its comma: that clause, which its own rules
    # made one phrase with the verb moved up, ends on the noun in Italian
    # ("Ich habe das Buch verloren, das du gekauft hast" is "Ho perso il
    # libro che hai comprato"). Only with a pronoun subject, which no main
    # clause after a comma opens "das" or "die" with.
    # "der" and "das" there with no subject of their own are the subject,
    # singular ("Ich habe einen Freund getroffen, der in Rom wohnt" is "Ho
    # incontrato un amico che abita a Roma").
    rules += subordinate_rules(RELATIVE_OBJECT, SUBJECTS_SUB[:3], antecedent=VERB_ANTECEDENT, closed=True)
    # So after a preposition, said with "cui" ("Ich habe in einer Stadt
    # gewohnt, in der es viele Parks gibt" is "Ho abitato in una citt\xe0 in
    # cui ci sono molti parchi").
    rules += subordinate_rules(RELATIVE_AFTER_PREPOSITION, SUBJECTS_SUB[:3], antecedent=VERB_ANTECEDENT,
                               longest=3, preposition=True, closed=True)
    rules += subordinate_rules('KWRD("der,die,das") | WORD("der","das")', [("dropped THIRD SINGULAR", [])],
                               antecedent=VERB_ANTECEDENT, closed=True)
    # "die" takes the number its verb's form names: plural in "-en" or
    # "sind" ("Ich habe Leute getroffen, die in Rom wohnen" is "Ho
    # incontrato persone che abitano a Roma"), singular otherwise.
    plural_ends = [(end, items[:-1] + [FINITE + ' | SUFFIX("en","nd")']) for end, items in CLAUSE_ENDS]
    for ends, number in ((plural_ends, "PLURAL"), (CLAUSE_ENDS, "SINGULAR")):
        rules += subordinate_rules('KWRD("der,die,das") | WORD("die")', [("dropped THIRD " + number, [])],
                                   antecedent=VERB_ANTECEDENT, ends=ends, closed=True)
    count += len(rules)
    text += RELATIVE_COMMENT + 'KEYWORD("der,die,das,den") {\n%s}\n' % "".join(rules)
    for word in QUESTION_WORDS:
        # "was" and "wer" can be the subject themselves.
        subjects = SUBJECTS_SUB + QUANTITY_SUBJECTS + NO_SUBJECT if word in ("was", "wer") else SUBJECTS_SUB
        # "wir" names its person for the form in "-en", which would be read
        # as the infinitive ("wie wir das machen" is "come lo facciamo").
        subjects = [s for s in NAMED_SUBJECTS if "PLURAL" in s[0]] + subjects
        rules = []
        if word == "was":
            rules = [r for a in WAS_ANTECEDENTS
                     for r in subordinate_rules('KWRD("was")', subjects, antecedent=a, longest=3)]
        # (a noun with its possessive, which the phrases have made one word,
        # before the rest: it is said after its verb alone)
        rules += subordinate_rules('KWRD("%s")' % word, [INVERTED_NOUN] + subjects)
        count += len(rules)
        text += 'KEYWORD("%s") {\n%s}\n' % (word, "".join(rules))
    return text, count


def write_rules(out, text, count):
    """Writes the rules to `out` in Windows-1252, or with --check only
    compares them with it; the exit status. Shared by the rule scripts of
    this folder."""
    data = text.encode("cp1252")
    if sys.argv[1:] == ["--check"]:
        current = out.read_bytes() if out.exists() else b""
        if current != data:
            sys.stderr.write("%s is out of date: run %s\n" % (out, sys.argv[0]))
            return 1
        return 0
    out.write_bytes(data)
    sys.stderr.write("%s: %d rules\n" % (out, count))
    return 0


ADVERB_COMMENT = """// A short adverb before the participle of a perfect goes between the
// auxiliary and the participle, "nie" as "non ... mai" around the
// auxiliary: "Wir haben das Auto immer gewaschen" is "Abbiamo sempre
// lavato la macchina", "Er ist nie gekommen" "Non e' mai venuto".
// A subject pronoun alone between the finite verb and the participle or
// infinitive is left to the verb's ending: "Kannst du schwimmen?" is
// "Puoi nuotare?". After a noun subject the participle of "sein" takes the
// noun's gender and number: "Meine Mutter ist nach Rom gefahren" is "Mia
// madre e' andata a Roma".
// "nicht" right after the auxiliary or a modal is "non" before it: "Ich
// habe nicht mit ihm gesprochen" is "Non ho parlato con lui".
"""


# The subjects that stand after the finite verb.
SUBJECTS_AFTER = [s for s in SUBJECTS_MAIN if s[1]]
# A noun subject before "sein", with its determiner or alone.
NOUN_SUBJECTS = (["TYPE(RD,RI,AP,AI)", "TYPE(SS)"], ["TYPE(SS,NP)"])


def noun_subject_rules():
    """The perfect with "sein" after a noun subject: the participle takes
    the noun's gender and number ("Meine Mutter ist nach Rom gefahren" is
    "Mia madre e' andata a Roma"), whatever stands between. The participle
    is said as one of the adjective kind, which takes a gender; an
    adjective after "sein" is left to the agreement rules."""
    finite_item, _, _ = AUXILIARIES["sein"]
    final_item = "TYPE(PT,PI,VT,VI)"
    out = []
    # A short adverb right after "sein" is said as after a pronoun subject
    # ("Meine Schwester ist schon gegangen" is "Mia sorella e' gia'
    # andata", "... ist nicht gekommen" "... non e' venuta"); these come
    # first, as the shapes below would take the adverb for a place.
    adverb_shapes = [(a, s) for a in LIGHT_ADVERBS for s in shapes(2, with_empty=True)]
    for subject in NOUN_SUBJECTS:
        for adverb_entry, shape in adverb_shapes + [(None, s) for s in shapes(3, with_empty=True)]:
            rule = Rule()
            for item in subject:
                rule.add(item)
            noun = len(subject)
            finite = rule.add(finite_item)
            adverb = rule.add(adverb_entry[0]) if adverb_entry else None
            order, agree = rule.add_units(shape, UNITS_MAIN)
            final = rule.add(final_item)
            words = ["$%d" % i for i in range(1, finite + 1)]
            features = ["#%d { GRAMTYPE = PT MODE = PARTICIPLE GENDER = %d NUMBER = %d }" % (final, noun, noun)]
            if adverb_entry:
                _, adverb_lead, adverb_said = adverb_entry
                if adverb_lead:
                    words.insert(noun, adverb_lead.strip())
                if adverb_said:
                    words.append("$%d" % adverb)
                if isinstance(adverb_said, str):
                    features.append('#%d { TRANSLATION = "%s" }' % (adverb, adverb_said))
            said = " ".join(words + ["$%d" % final] + ["$%d" % i for i in order])
            if noun == 2:
                features.append("#1 { GENDER = 2 NUMBER = 2 }")
            features += agreement(agree)
            out.append(rule.text('GRAMTYPE = VT CASE = 1 TRANSLATION = "%s"' % said, features))
    return out


# "gehen" with an infinitive of purpose: its perfect ends with the
# infinitive and "gegangen", which Italian says as the participle, "a" and
# the infinitive, the rest after them: "Ich bin gestern schwimmen gegangen"
# is "Sono andato a nuotare ieri", "Meine Mutter ist einkaufen gegangen"
# "Mia madre e' andata a fare la spesa".
PURPOSE_ITEM = "TYPE(VT,VI,VR)"
GEGANGEN = 'WORD("gegangen")'


def gehen_purpose_rules():
    finite_item = AUXILIARIES["sein"][0]
    out = []
    for shape in shapes(3, with_empty=True):
        for subject in NOUN_SUBJECTS:
            rule = Rule()
            for item in subject:
                rule.add(item)
            noun = len(subject)
            finite = rule.add(finite_item)
            order, agree = rule.add_units(shape, UNITS_MAIN)
            purpose = rule.add(PURPOSE_ITEM)
            final = rule.add(GEGANGEN)
            words = ["$%d" % i for i in range(1, finite + 1)]
            said = " ".join(words + ["$%d a $%d" % (final, purpose)] + ["$%d" % i for i in order])
            features = ["#%d { GRAMTYPE = PT MODE = PARTICIPLE GENDER = %d NUMBER = %d }" % (final, noun, noun),
                        "#%d { MODE = INFINITIVE }" % purpose]
            if noun == 2:
                features.append("#1 { GENDER = 2 NUMBER = 2 }")
            features += agreement(agree)
            out.append(rule.text('GRAMTYPE = VT CASE = 1 TRANSLATION = "%s"' % said, features))
        for before, after, finite_features, zero_features in LIGHT_SUBJECTS:
            if before in OPENERS:
                continue  # (these rules do not say the opening word)
            if after == [MAN]:
                continue
            rule, finite, _ = clause_opening(before, finite_item, after, False)
            order, agree = rule.add_units(shape, UNITS_MAIN)
            purpose = rule.add(PURPOSE_ITEM)
            final = rule.add(GEGANGEN)
            kept = "$1 " if before == [KEPT_SUBJECT] else ""
            said = ("%s$%d $%d a $%d %s" % (kept, finite, final, purpose,
                                           " ".join("$%d" % i for i in order))).strip()
            own = zero_features.replace("= 1 ", "= %d " % finite) if zero_features else ""
            features = []
            if finite_features:
                features.append("#%d { %s }" % (finite, finite_features))
            features += ["#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final, "#%d { MODE = INFINITIVE }" % purpose]
            features += agreement(agree)
            out.append(rule.text('GRAMTYPE = VT %sCASE = 1 TRANSLATION = "%s"' % (own, said), features))
    return out


# "sehen" and "h\xf6ren" with an infinitive: the perfect ends with the
# infinitive and the participle (or the infinitive, "Ich habe ihn kommen
# sehen"), which Italian says as the participle, the one seen or heard and
# the infinitive: "Tom hat Mary singen geh\xf6rt" is "Tom ha sentito Mary
# cantare", "Ich habe ihn kommen sehen" "L'ho visto venire".
PERCEIVED = 'WORD("geh\xf6rt","gesehen","h\xf6ren","sehen")'


def perception_rules():
    finite_item = AUXILIARIES["haben"][0]
    out = []
    for pronoun in (True, False):
        for shape in shapes(3, with_empty=True):
            if not pronoun and not shape:
                continue
            for before, after, finite_features, zero_features in LIGHT_SUBJECTS:
                if before in OPENERS:
                    continue  # (these rules do not say the opening word)
                if after == [MAN] or before == [KEPT_SUBJECT]:
                    continue
                rule, finite, object_pronoun = clause_opening(before, finite_item, after, pronoun)
                order, agree = rule.add_units(shape, UNITS_MAIN)
                infinitive = rule.add(PURPOSE_ITEM)
                final = rule.add(PERCEIVED)
                lead = "$%d " % object_pronoun if object_pronoun else ""
                gap = " ".join("$%d" % i for i in order)
                said = " ".join(w for w in ("%s$%d $%d" % (lead, finite, final), gap, "$%d" % infinitive) if w)
                own = zero_features.replace("= 1 ", "= %d " % finite) if zero_features else ""
                features = []
                if finite_features:
                    features.append("#%d { %s }" % (finite, finite_features))
                features += ["#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final,
                             "#%d { MODE = INFINITIVE }" % infinitive]
                features += agreement(agree)
                out.append(rule.text('GRAMTYPE = VT %sCASE = 1 TRANSLATION = "%s"' % (own, said), features))
    return out


# A statement opened by an adverb or a place or time with a preposition,
# then the auxiliary and its subject, a noun or a name: Italian names the
# subject before the auxiliary, the participle after it, agreeing with the
# noun after "sein" ("Gestern ist meine Mutter nach Rom gefahren" is "Ieri
# mia madre \xe8 andata a Roma", "Nach dem Essen hat mein Vater einen Kaffee
# getrunken" "Dopo il pranzo mio padre ha bevuto un caff\xe8"). The opener
# is named by its capital, so that only a clause's first words open it.
FRONT_ADVERBS = ('WORD("Heute","Gestern","Morgen","Manchmal","Oft","Immer","Dann","Danach","Sp\xe4ter",'
                 '"Vielleicht","Pl\xf6tzlich","Endlich","Schlie\xdflich","Leider","Damals","Fr\xfcher",'
                 '"Inzwischen","Trotzdem","Deshalb","Au\xdferdem","Nat\xfcrlich","Wahrscheinlich","Sicher",'
                 '"Auch","Jetzt","Hier","Dort","Zuerst","Neulich","Letztes","Letzte","Letzten","Schon",'
                 '"Noch","Nie","Bisher","Sofort","Heuer")')
FRONT_PREPOSITIONS = ('WORD("In","Im","Am","An","Nach","Vor","Bei","Beim","Seit","W\xe4hrend","Zum","Zur",'
                      '"Auf","Mit","Um","Unter","Hinter","Neben","\xdcber","Aus","Von","Vom","F\xfcr","Ohne",'
                      '"Trotz","Wegen","Gegen","Durch")')
# (the items, the Italian order of their indexes, the agreement pairs)
FRONT_GROUPS = [
    (["TYPE(RD,RI,AI,AP)", "TYPE(SS)"], [0, 1], [(0, 1)]),
    (["TYPE(RD,RI,AI,AP)", "TYPE(AA)", "TYPE(SS)"], [0, 2, 1], [(0, 2), (1, 2)]),
    (["TYPE(AA)", "TYPE(SS)"], [1, 0], [(0, 1)]),
    (["TYPE(SS,NP,NU)"], [0], []),
]
# The rules are filed under the opener's first word, an adverb or a
# preposition: the rules of those words would otherwise take the clause
# first ("Heute arbeitet mein Vater" is the adverb's).
FRONT_ADVERB = 'KWRD("$DD$") | ' + FRONT_ADVERBS
FRONT_PREPOSITION = 'KWRD("$PP$") | ' + FRONT_PREPOSITIONS
FRONT_OPENERS = ([("$DD$", [FRONT_ADVERB], [0], [])]
                 + [("$PP$", [FRONT_PREPOSITION] + items, [0] + [i + 1 for i in order],
                     [(a + 1, b + 1) for a, b in agree]) for items, order, agree in FRONT_GROUPS]
                 + [("$DD$", [FRONT_ADVERB, "TYPE(PP)"] + items, [0, 1] + [i + 2 for i in order],
                     [(a + 2, b + 2) for a, b in agree]) for items, order, agree in FRONT_GROUPS[:3]])
# The subject after the auxiliary: a determiner and its noun, or a name;
# or "es", which Italian leaves to the verb ("Gestern hat es geregnet" is
# "Ieri ha piovuto", "Dann ist es passiert" "Allora \xe8 successo").
IMPERSONAL_ES = ['WORD("es")']
FRONT_SUBJECTS = (["TYPE(RD,AP)", "TYPE(SS)"], ["TYPE(NP)"], IMPERSONAL_ES)


# The finite verbs of these rules, by their forms: a keyword's own item
# names it only within its own block.
FRONT_FINITE = {
    "sein": 'WORD("ist","sind","war","waren") | TYPE(BE)',
    "haben": 'WORD("hat","haben","hatte","hatten")',
    "werden": 'WORD("wird","werden")',
}


def fronted_subject_rules(keyword, filed):
    _, final_item, kind = AUXILIARIES[keyword]
    finite_item = FRONT_FINITE.get(keyword, MODALS_FINITE)
    if kind == "participle":
        # (a participle that is also a present, "besucht", or an adjective,
        # "ge\xf6ffnet", closing the clause)
        final_item = participle_after_pronoun(final_item, True).replace(")", ",UB,UW)")
    out = []
    for block, opener, opener_order, opener_agree in FRONT_OPENERS:
        if block != filed:
            continue
        # A short adverb right after the subject first, as after a pronoun
        # subject ("Gestern ist mein Vater nicht gekommen" is "Ieri mio
        # padre non \xe8 venuto"); a modal and "werden" take "nicht" only.
        adverbs = [a for a in LIGHT_ADVERBS
                   if kind == "participle" or not a[2] or a[0] == NOT_ANY_MORE]
        variants = ([(a, s) for a in adverbs for s in shapes(2, with_empty=True)]
                    + [(None, s) for s in shapes(3, with_empty=True)])
        for subject in FRONT_SUBJECTS:
            for adverb_entry, shape in variants:
                rule = Rule()
                ids = [rule.add(item) for item in opener]
                finite = rule.add(finite_item)
                sids = [rule.add(item) for item in subject]
                adverb = rule.add(adverb_entry[0]) if adverb_entry else None
                order, agree = rule.add_units(shape, UNITS_MAIN)
                final = rule.add("TYPE(PT,PI,VT,VI)" if keyword == "sein" else final_item)
                noun = sids[-1]
                said_subject = [] if subject == IMPERSONAL_ES else ["$%d" % i for i in sids]
                lead, said = (adverb_entry[1].split(), adverb_entry[2]) if adverb_entry else ([], False)
                words = (["$%d" % ids[i] for i in opener_order] + said_subject + lead
                         + ["$%d" % finite] + (["$%d" % adverb] if said else [])
                         + ["$%d" % final] + ["$%d" % i for i in order])
                features = ["#%d { MODE = INDICATIVE PERSON = THIRD NUMBER = %d }" % (finite, noun)]
                if kind == "future":
                    # Only the infinitive is said, in the future.
                    words.remove("$%d" % finite)
                    features = ["#%d { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = %d }"
                                % (final, noun)]
                elif kind == "infinitive":
                    pass
                elif keyword == "sein":
                    if len(subject) == 2:
                        features.append("#%d { GRAMTYPE = PT MODE = PARTICIPLE GENDER = %d NUMBER = %d }"
                                        % (final, noun, noun))
                    else:
                        features.append("#%d { GRAMTYPE = PT MODE = PARTICIPLE }" % final)
                else:
                    features.append("#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final)
                if isinstance(said, str):
                    features.append('#%d { TRANSLATION = "%s" }' % (adverb, said))
                pairs = [(ids[a], ids[b]) for a, b in opener_agree] + agree
                if len(subject) == 2:
                    pairs.append((sids[0], sids[1]))
                features += agreement(pairs)
                out.append(rule.text('GRAMTYPE = VT CASE = 1 TRANSLATION = "%s"' % " ".join(words), features))
    return out


# A determiner and its noun opening a statement before "haben" or a modal
# and a subject pronoun that only the nominative spells: the noun is the
# object, said after the participle or infinitive ("Das Buch habe ich
# gestern gelesen" is "Ho letto il libro ieri", "Diesen Film kann ich
# nicht sehen" "Non posso vedere questo film"). "sie" and "ihr", which may
# be objects themselves, are left to the other rules.
OBJECT_FIRST_SUBJECTS = [
    ('WORD("ich")', "PERSON = FIRST NUMBER = SINGULAR", False),
    ('WORD("wir")', "MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL", False),
    ('WORD("du")', "", False),
    ('WORD("er")', "", True),
]


def object_first_rules(keyword):
    finite_item, final_item, kind = AUXILIARIES[keyword]
    if kind == "participle":
        final_item = participle_after_pronoun(final_item, True).replace(")", ",UB,UW)")
    adverbs = [a for a in LIGHT_ADVERBS if kind == "participle" or not a[2] or a[0] == NOT_ANY_MORE]
    variants = ([(a, s) for a in adverbs for s in shapes(1, with_empty=True)]
                + [(None, s) for s in shapes(2, with_empty=True)])
    out = []
    for subject_item, person, kept in OBJECT_FIRST_SUBJECTS:
        for adverb_entry, shape in variants:
            rule = Rule()
            determiner = rule.add("TYPE(RD,AP,AI) | FUPR(S)")
            noun = rule.add("TYPE(SS)")
            finite = rule.add(finite_item)
            subject = rule.add(subject_item)
            adverb = rule.add(adverb_entry[0]) if adverb_entry else None
            order, agree = rule.add_units(shape, UNITS_MAIN)
            final = rule.add(final_item)
            lead, said = (adverb_entry[1].split(), adverb_entry[2]) if adverb_entry else ([], False)
            words = ((["$%d" % subject] if kept else []) + lead + ["$%d" % finite]
                     + (["$%d" % adverb] if said else []) + ["$%d" % final, "$%d" % determiner, "$%d" % noun]
                     + ["$%d" % i for i in order])
            features = ["#%d { %s }" % (finite, person)] if person else []
            if kind == "participle":
                features.append("#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final)
            if isinstance(said, str):
                features.append('#%d { TRANSLATION = "%s" }' % (adverb, said))
            features += agreement([(determiner, noun)] + agree)
            out.append(rule.text('GRAMTYPE = VT CASE = 1 TRANSLATION = "%s"' % " ".join(words), features))
    return out


def noun_subject_verb_rules(keyword):
    """A noun subject before "haben" or a modal: the finite verb is the
    third person of the noun's number, also where its form is the
    infinitive's ("Meine Eltern haben ein Auto gekauft" is "I miei
    genitori hanno comprato una macchina", "Die Kinder m\xfcssen zu Hause
    bleiben" "I bambini devono restare a casa"); a short adverb right after
    the verb is said as after a pronoun subject."""
    finite_item, final_item, kind = AUXILIARIES[keyword]
    if kind == "participle":
        final_item = participle_after_pronoun(final_item, True).replace(")", ",UB,UW)")
    adverbs = [a for a in LIGHT_ADVERBS if kind == "participle" or not a[2] or a[0] == NOT_ANY_MORE]
    # "nicht" among the places or before the participle is "non" before
    # the verb ("Das Museum hat sonntags nicht ge\xf6ffnet" is "Il museo
    # non ha aperto la domenica"); these come before the shapes without it.
    variants = ([(a, s) for a in adverbs for s in shapes(2, with_empty=True)]
                + [(("inside", at), s) for s in shapes(2) for at in range(1, len(s) + 1)]
                + [(None, s) for s in shapes(3, with_empty=True)])
    out = []
    # (a bare noun keeps the article the generic rules give it; "nicht"
    # among the words between is the other rules')
    units = dict(UNITS_MAIN, F=(["TYPE(DD,SS,NP,NN,NU,PP,AA)"], [0], {}))
    for subject in NOUN_SUBJECTS[:1]:
        for pronoun in (True, False):
            for adverb_entry, shape in variants:
                if pronoun and (adverb_entry or len(shape) > 1):
                    continue
                rule = Rule()
                sids = [rule.add(item) for item in subject]
                noun = sids[-1]
                finite = rule.add(finite_item)
                object_pronoun = rule.add("TYPE(OD)") if pronoun else None
                if adverb_entry and adverb_entry[0] == "inside":
                    at = adverb_entry[1]
                    order, agree = rule.add_units(shape[:at], units)
                    rule.add('WORD("nicht")')
                    more_order, more_agree = rule.add_units(shape[at:], units)
                    order, agree = order + more_order, agree + more_agree
                    adverb_entry, adverb = ("", "non ", False), None
                else:
                    adverb = rule.add(adverb_entry[0]) if adverb_entry else None
                    order, agree = rule.add_units(shape, units)
                final = rule.add(final_item)
                lead, said = (adverb_entry[1].split(), adverb_entry[2]) if adverb_entry else ([], False)
                words = (["$%d" % i for i in sids] + lead
                         + (["$%d" % object_pronoun] if pronoun else []) + ["$%d" % finite]
                         + (["$%d" % adverb] if said else []) + ["$%d" % final]
                         + ["$%d" % i for i in order])
                features = ["#%d { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = %d }" % (finite, noun)]
                if kind == "participle":
                    features.append("#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final)
                if isinstance(said, str):
                    features.append('#%d { TRANSLATION = "%s" }' % (adverb, said))
                pairs = ([(sids[0], noun)] if len(subject) == 2 else []) + agree
                features += agreement(pairs)
                out.append(rule.text('GRAMTYPE = VT CASE = 1 TRANSLATION = "%s"' % " ".join(words), features))
    return out


def noun_subject_kein_rules(keyword):
    """A noun subject before "haben" or a modal and "kein" with its noun:
    the verb negated and third person of the subject's number, the noun
    bare after the participle or infinitive, as after a pronoun subject
    ("Mein Vater kann kein Auto kaufen" is "Mio padre non pu\xf2 comprare
    macchina", "Die Kinder d\xfcrfen keinen Kaffee trinken" "I bambini non
    possono bere caff\xe8")."""
    finite_item, final_item, kind = AUXILIARIES[keyword]
    out = []
    for subject, with_adjective in product(NOUN_SUBJECTS, (False, True)):
        for shape in shapes(2, with_empty=True):
            rule = Rule()
            sids = [rule.add(item) for item in subject]
            noun_subject = sids[-1]
            finite = rule.add(finite_item)
            rule.add(KEIN)
            adjective = rule.add("TYPE(AA)") if with_adjective else None
            noun = rule.add("TYPE(SS)")
            order, agree = rule.add_units(shape, UNITS_MAIN)
            final = rule.add(final_item)
            said = " ".join(["$%d" % i for i in sids] + ["non $%d $%d $%d" % (finite, final, noun)]
                            + (["$%d" % adjective] if adjective else []) + ["$%d" % i for i in order])
            features = ["#%d { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = %d }" % (finite, noun_subject)]
            if adjective:
                features.append("#%d { GENDER = %d NUMBER = %d }" % (adjective, noun, noun))
            if kind == "participle":
                features.append("#%d { GRAMTYPE = VT MODE = PARTICIPLE }" % final)
            features += agreement(([(sids[0], noun_subject)] if len(subject) == 2 else []) + agree)
            out.append(rule.text('GRAMTYPE = VT CASE = 1 TRANSLATION = "%s"' % said, features))
    return out


def build_adverbs():
    text = HEADER + ADVERB_COMMENT
    count = 0
    for keyword in ("haben", "sein") + MODALS[:1]:
        # The subject pronoun alone between the verb and its participle or
        # infinitive is left to the verb's ending ("Kannst du schwimmen?"
        # is "Puoi nuotare?", "Hast du gegessen?" "Hai mangiato?"); before
        # the rules of a verb and one word, which would say it after them.
        # "kein" first: the adverb rules would take it for an article.
        rules = ((kein_rules(keyword) if keyword in KEIN_KEYWORDS else []) + light_adverb_rules(keyword)
                 + main_clause_rules(keyword, [(False, None, ())], SUBJECTS_AFTER))
        if keyword == "haben":
            rules = perception_rules() + rules
        if keyword == "sein":
            # A noun subject first: the rules above would take its verb and
            # participle without the noun, whose gender the participle needs.
            rules = gehen_purpose_rules() + noun_subject_rules() + rules
        else:
            # An opening object first: the rules above would start at the
            # verb and leave the object before it.
            rules = (object_first_rules(keyword) + noun_subject_kein_rules(keyword)
                     + noun_subject_verb_rules(keyword) + rules)
        count += len(rules)
        text += keyword_block(keyword, rules)
    for block in ("$DD$", "$PP$"):
        rules = [r for keyword in ("sein", "haben", "werden", MODALS[0])
                 for r in fronted_subject_rules(keyword, block)]
        count += len(rules)
        text += keyword_block(block, rules)
    return text, count


FUTURE_COMMENT = """// A subordinate or relative clause ending in an infinitive and the present
// of "werden" is the future of the infinitive: "Ich wei\xdf nicht, was er
// sagen wird" is "Non so cosa dir\xe0", "dass es morgen regnen wird" "che
// piover\xe0 domani". After "obwohl", "bevor" and "damit" Italian puts
// the verb in the subjunctive: "obwohl er krank ist" is "bench\xe9 sia
// malato".
"""


def build_future():
    text = HEADER + FUTURE_COMMENT
    rules = (subordinate_rules(ALL_CONJUNCTIONS, SUBJECTS_SUB, ends=FUTURE_ENDS)
             + subordinate_rules(ALL_CONJUNCTIONS, NO_SUBJECT, ends=FUTURE_ENDS))
    # Then the clauses after a verb of belief, the modals after their
    # infinitive, the polite "Sie" and the conjunctions of the subjunctive,
    # before the hand-written rules of the conjunctions, which keep the
    # indicative and the form's person. In a block the first rule that
    # matches wins, wherever it starts, so the verbs of belief come first.
    opinion = 'KWRD("$CC$") | WORD("dass")'
    for subjects, ends, longest in ((SUBJECTS_MODAL, MODAL_ENDS, 3), (NAMED_SUBJECTS, None, 2),
                                    (SUBJECTS_SUB, None, 3)):
        rules += [r for opener in OPINION_OPENERS
                  for r in subordinate_rules(opinion, subjects, ends=ends, mood="SUBJUNTIVE",
                                             antecedent=opener, longest=longest)]
    # "nicht" right after the subject, before an object or a quantity, is
    # "non" before the verb: "weil ich nicht genug Zeit habe" is "perch\xe9
    # non ho abbastanza tempo".
    negated_subjects = NAMED_SUBJECTS + SUBJECTS_SUB
    rules += subordinate_rules(CONJUNCTIONS.replace('"dass",', '"dass","als",'), negated_subjects,
                               ends=CLAUSE_ENDS[1::2], longest=2, negated=True)
    rules += subordinate_rules(SUBJUNCTIVE_CONJUNCTIONS, negated_subjects, ends=CLAUSE_ENDS[1::2],
                               mood="SUBJUNTIVE", longest=2, negated=True)
    # So "nicht mehr" and "noch nicht": "dass er nicht mehr kommt" is "che
    # non viene pi\xf9", "weil sie noch nicht fertig ist" "perch\xe9 non \xe8
    # ancora pronta".
    for negation in ("nicht mehr", "noch nicht"):
        rules += subordinate_rules(CONJUNCTIONS.replace('"dass",', '"dass","als",'), negated_subjects,
                                   ends=CLAUSE_ENDS[1::2], longest=2, negated=negation)
        rules += subordinate_rules(SUBJUNCTIVE_CONJUNCTIONS, negated_subjects, ends=CLAUSE_ENDS[1::2],
                                   mood="SUBJUNTIVE", longest=2, negated=negation)
    # "kein" and its noun among the words between: "dass er keine Zeit hat"
    # is "che non ha tempo".
    rules += subordinate_rules(CONJUNCTIONS.replace('"dass",', '"dass","als",'), negated_subjects,
                               ends=CLAUSE_ENDS[1::2], longest=3, kein=True)
    rules += subordinate_rules(SUBJUNCTIVE_CONJUNCTIONS, negated_subjects, ends=CLAUSE_ENDS[1::2],
                               mood="SUBJUNTIVE", longest=3, kein=True)
    for pronoun in SUB_QUANTITY_PRONOUNS:
        rules += subordinate_rules(CONJUNCTIONS.replace('"dass",', '"dass","als",'), negated_subjects,
                                   ends=CLAUSE_ENDS[1::2], longest=3, kein=pronoun)
        rules += subordinate_rules(SUBJUNCTIVE_CONJUNCTIONS, negated_subjects, ends=CLAUSE_ENDS[1::2],
                                   mood="SUBJUNTIVE", longest=3, kein=pronoun)
    rules += subordinate_rules(CONJUNCTIONS, SUBJECTS_MODAL, ends=MODAL_ENDS)
    rules += subordinate_rules(SUBJUNCTIVE_CONJUNCTIONS, SUBJECTS_MODAL, ends=MODAL_ENDS, mood="SUBJUNTIVE")
    rules += subordinate_rules(CONJUNCTIONS, NAMED_SUBJECTS, longest=3)
    rules += subordinate_rules(SUBJUNCTIVE_CONJUNCTIONS, NAMED_SUBJECTS, mood="SUBJUNTIVE", longest=2)
    rules += subordinate_rules(SUBJUNCTIVE_CONJUNCTIONS, SUBJECTS_SUB, mood="SUBJUNTIVE")
    rules += subordinate_rules(CONJUNCTIONS.replace('"dass",', '"dass","als",'), SUBJECTS_SUB[:1])
    count = len(rules)
    text += 'KEYWORD("$CC$") {\n%s}\n' % "".join(rules)
    for word in QUESTION_WORDS:
        subjects = SUBJECTS_SUB + NO_SUBJECT if word in ("was", "wer") else SUBJECTS_SUB
        rules = subordinate_rules('KWRD("%s")' % word, subjects, ends=FUTURE_ENDS)
        if word in MODAL_QUESTION_WORDS:
            modal_subjects = SUBJECTS_MODAL + NO_SUBJECT if word == "was" else SUBJECTS_MODAL
            if word == "was":
                rules += [r for a in WAS_ANTECEDENTS
                          for r in subordinate_rules('KWRD("was")', modal_subjects, ends=MODAL_ENDS,
                                                     antecedent=a, longest=3)]
            rules += subordinate_rules('KWRD("%s")' % word, modal_subjects, ends=MODAL_ENDS)
        count += len(rules)
        text += 'KEYWORD("%s") {\n%s}\n' % (word, "".join(rules))
    rules = [r for determiner in (True, False)
             for r in (subordinate_rules(RELATIVE_OBJECT, SUBJECTS_OBJECT_RELATIVE, True, determiner, FUTURE_ENDS)
                       + subordinate_rules(RELATIVE_SUBJECT, NO_SUBJECT, True, determiner, FUTURE_ENDS)
                       + subordinate_rules(RELATIVE_OBJECT, SUBJECTS_MODAL, True, determiner, MODAL_ENDS)
                       + subordinate_rules(RELATIVE_SUBJECT, NO_SUBJECT, True, determiner, MODAL_ENDS))]
    count += len(rules)
    text += 'KEYWORD("der,die,das,den") {\n%s}\n' % "".join(rules)
    return text, count


def main():
    text, count = build()
    status = write_rules(OUT, text, count)
    text, count = build_future()
    status = write_rules(OUT_FUTURE, text, count) or status
    text, count = build_adverbs()
    return write_rules(OUT_ADVERBS, text, count) or status


if __name__ == "__main__":
    sys.exit(main())
