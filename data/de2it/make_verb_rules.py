#!/usr/bin/env python3
"""Writes data/de2it/verb_rules.cmd, German to Italian rules of the verb
that take many shapes of one kind: the reflexive perfect, the passive and
birth in the past, and the zu-infinitive.

1. The reflexive perfect. German makes that perfect with "haben" ("Ich habe mich erkaeltet"), Italian
with "essere", the pronoun before it and the participle agreeing with the
subject ("Mi sono raffreddato", "Ci siamo conosciuti"). "mich", "dich",
"uns" and "euch" are reflexive only beside their own subject ("Du hast mich
gesehen" is "Mi hai visto"); "sich" takes its number from the finite verb's
own form ("hat" or "haben"); a determiner and noun right before the
auxiliary are the subject, whose gender and number the participle takes
("Die Frau hat sich verletzt" is "La donna si e' ferita"). Up to three words, or a determiner and its
noun with a word before or after it, may stand between the pronoun and the
participle; they follow it in Italian ("Er hat sich ein Auto gekauft" is
"Si e' comprato una macchina").

Each shape is written twice: anchored on "haben", so that it comes before
the other rules of the auxiliary, and anchored on the pronoun, for a clause
whose auxiliary an earlier phrase went past ("Meine Eltern haben sich in
Florenz kennengelernt").

2. The past of the passive. "wurde" before a participle is "venire" in the
   past ("Das Haus wurde 1900 gebaut" is "La casa venne costruita 1900");
   "wurde geboren" and "ist geboren" are "essere nato" in the present
   perfect ("Ihr Sohn wurde letzte Woche geboren" is "Suo figlio e' nato la
   settimana scorsa"). The participle agrees with a noun subject, also
   one after "wurde", which follows the participle ("Wann wurde deine
   Schwester geboren?" is "Quando e' nata tua sorella?"), and a pronoun
   subject before it names the participle's gender and number ("Sie wurde
   gestern operiert" is "Lei venne operata ieri"). "nicht"
   or "nie" right after "wurde" is "non" before the auxiliary ("La porta
   non venne aperta", "non venne mai visto"). The perfect of the passive,
   "sein", a participle and "worden", is "essere stato" and the participle
   ("Das Haus ist verkauft worden" is "La casa e' stata venduta").

   A modal before a participle and "werden" is "essere" and the
   participle after the modal ("Das Auto muss repariert werden" is "La
   macchina deve essere riparata").

3. The zu-infinitive: "zu" before a verb (the type change of the source
   language types it ZV there) is "di" ("Ich habe keine Lust zu arbeiten"
   is "Non ho voglia di lavorare"), or "a" after a verb that Italian
   joins with "a" ("versuchen", "anfangen", "helfen": the type change
   gives "zu" that word, which the rules keep), "da" after "etwas", "nichts" or an
   adjective ("qualcosa da mangiare"), nothing after "es ist schoen,"
   ("E' bello vederti"); "um ... zu" is "per" before the infinitive. An
   object pronoun follows the infinitive, which the Italian text rules join
   to it ("vederti"); a separable verb takes "zu" inside
   ("kennenzulernen"), so a pronoun and an infinitive alone between a comma
   and the end of the sentence are read the same way.

4. "gern" after a verb says that one likes doing it, which Italian says
   with "piacere", the person who likes it its indirect object and the verb
   its infinitive: "Ich spiele gern Tennis" is "Mi piace giocare tennis",
   "Mein Vater kocht sonntags gern" "A mio padre piace cucinare la
   domenica".

5. "mögen" and "vermissen" are "piacere" and "mancare" with the roles
   turned round: the one who likes or misses is the indirect object, the
   thing liked or missed the subject, with which the verb agrees ("Ich mag
   den Kaffee nicht" is "Non mi piace il caffe'", "Maria mag den Wein" "A
   Maria piace il vino", "Er vermisst seinen Hund" "Gli manca il suo
   cane"). "möchte" is a wish, not this.

translation.cmd includes the result before its own rules of "haben",
"sein" and "werden", so that these come first.

Run from the repository root after changing it:

    python3 data/de2it/make_verb_rules.py

With --check it writes nothing and exits with 1 when the file is not what
the script would write. The output is Windows-1252, as every rule file.
"""
import pathlib
import sys

sys.dont_write_bytecode = True  # nothing beside the data files
from make_clause_rules import write_rules  # noqa: E402

OUT = pathlib.Path(__file__).with_name("verb_rules.cmd")

GAP = "TYPE(DD,XM,SS,NP,NN,PP,AA)"
# The participle; UB and UW are the words that may also be an adjective,
# JT and JI those that are also a present ("rasiert", "beeilt").
PARTICIPLE = "TYPE(VT,VI,VR,PT,PI,UB,UW,JT,JI)"
ANY_FORM = 'KWRD("haben")'
PLURAL_FORM = 'KWRD("haben") | SUFFIX("en")'  # "haben", "hatten"
INDICATIVE = "MODE = INFINITIVE ? INDICATIVE"

# A noun right before the auxiliary is its subject, which the participle
# agrees with ("Die Frau hat sich angezogen" is "La donna si e' vestita");
# the determiner and noun stay in the phrase, before the pronoun.
NOUN_SUBJECT = "TYPE(RD,RI,AP,AI) + TYPE(SS)"
# So is a name before a singular auxiliary, whose gender the pair
# dictionary gives ("Maria hat sich verletzt" is "Maria si e' ferita").
NAME_SUBJECT = "TYPE(NP)"
SINGULAR_FORM = 'KWRD("haben") | WORD("hat","hatte")'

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
    CASES.append((NOUN_SUBJECT, form, None, "sich", "si", "THIRD", number))
    if number == "SINGULAR":
        CASES.append((NAME_SUBJECT, SINGULAR_FORM, None, "sich", "si", "THIRD", number))
    CASES.append((None, form, None, "sich", "si", "THIRD", number))


def rule(before, finite, after, pronoun, italian, person, number, between, on_pronoun, negated=False):
    """One reflexive perfect; `between` is a shape of shapes_between (the
    words between the pronoun and the participle). A "nicht" right after
    the pronoun is "non" before it ("Er hat sich nicht gewaschen" is "Non
    si e' lavato"); those rules come first, so that a gap never takes the
    negation for one more adverb."""
    gap_items, gap_order, gap_agree = between
    if on_pronoun:
        finite = ('WORD("hat","hatte")' if finite == SINGULAR_FORM
                  else finite.replace('KWRD("haben")', 'WORD("haben")'))
    items = [i for i in (before, finite, after) if i]
    items = [part for i in items for part in i.split(" + ")]
    verb = items.index(finite) + 1
    items.append(('KWRD("%s")' if on_pronoun else 'WORD("%s")') % pronoun)
    if negated:
        items.append('WORD("nicht")')
        italian = "non " + italian
    first_gap = len(items) + 1
    items += gap_items
    items.append(PARTICIPLE)
    last = len(items)
    said = "".join(" $%d" % (first_gap + i) for i in gap_order)
    subject, participle = subject_and_participle(before, number)
    agreement = "".join(" #%d { GENDER = %d NUMBER = %d }" % (first_gap + a, first_gap + b, first_gap + b)
                        for a, b in gap_agree)
    return ('  MATCH(%s) {\n    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "%s%s $%d $%d%s" }'
            ' #%d { GRAMTYPE = BE TRANSLATION = "essere" %s PERSON = %s NUMBER = %s }'
            ' #%d { GRAMTYPE = %s }%s }\n  }\n'
            % (" + ".join(items), subject, italian, verb, last, said, verb, INDICATIVE, person, number,
               last, participle, agreement))


def subject_and_participle(before, number):
    """What a reflexive perfect says before its pronoun, and the participle's
    agreement: a noun subject is said and named by gender and number, a
    pronoun is left to the verb's ending."""
    if before == NOUN_SUBJECT:
        return "$1 $2 ", "PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2"
    if before == NAME_SUBJECT:
        return "$1 ", "PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1"
    return "", "VT MODE = PARTICIPLE NUMBER = %s" % number


SHAPES_BETWEEN = ([], ["F"], ["F", "F"], ["F", "F", "F"], ["A"], ["A", "F"], ["F", "A"])
# The reflexive perfect also takes a noun with its adjective ("Er hat sich
# ein neues Fahrrad gekauft"), and a time and a place before the
# participle ("Er hat sich gestern in die neue Wohnung eingezogen", the
# perfect of "sein" that de/contraction.re writes with "haben").
REFLEXIVE_SHAPES = SHAPES_BETWEEN + (["B"], ["F", "B"], ["F", "F", "A"], ["F", "F", "B"], ["F", "A", "F"],
                                     ["A", "F", "A"], ["F", "F", "F", "A"], ["F", "A", "F", "F"],
                                     ["F", "B", "F", "F"])
# After a comma the clause of the zu-infinitive often names a longer object:
# a noun with a genitive or a prepositional phrase after it ("den Dialekt
# von Osaka zu verstehen", "den Ausgang dieses Labyrinths zu finden").
SHAPES_AFTER_COMMA = SHAPES_BETWEEN + (["A", "A"], ["A", "F", "F"], ["A", "F", "A"])


def shapes_between(word, shapes=SHAPES_BETWEEN):
    """The words that may stand between two verbs: up to three single
    words, or a determiner and its noun with a word before or after it.
    Yields (items, their Italian order as offsets from 0, agreement pairs
    as offsets)."""
    for shape in shapes:
        items, order, agree = [], [], []
        for unit in shape:
            if unit == "F":
                items.append(word)
                order.append(len(items) - 1)
            elif unit == "B":
                # the adjective goes after its noun and agrees with it
                items += [DETERMINER, "TYPE(AA)", "TYPE(SS)"]
                order += [len(items) - 3, len(items) - 1, len(items) - 2]
                agree += [(len(items) - 3, len(items) - 1), (len(items) - 2, len(items) - 1)]
            else:
                items += [DETERMINER, "TYPE(SS)"]
                order += [len(items) - 2, len(items) - 1]
                agree.append((len(items) - 2, len(items) - 1))
        yield items, order, agree


def phrase(items, translation, features=""):
    return ('  MATCH(%s) {\n    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "%s" }%s }\n  }\n'
            % (" + ".join(items), translation, features))


# --- 2. The past of the passive, and birth -------------------------------

PASSIVE_GAP = "TYPE(DD,XM,SS,NP,NN,NU,PP,AA)"
PAST_OF_WERDEN = 'KWRD("werden") | PREFFIX("wur")'
NEGATION_NOT = 'WORD("nicht")'
NEGATION_NEVER = 'WORD("nie","niemals")'
BORN = 'WORD("geboren")'
# The perfect of the passive: a participle and "worden" after "sein" are
# "essere stato" and the participle ("Das Haus ist verkauft worden" is "La
# casa e' stata venduta", "wäre bestraft worden" "sarebbe stato punito").
WORDEN = ("TYPE(PT,PI,VT,VI,VR,HT,HI,AA)", 'WORD("worden")')


# A subject after "wurde" (a question, or a clause opened by another word):
# the pronoun is left to the verb's person, a noun follows the participle,
# which takes its gender and number ("Wann wurdest du geboren?" is "Quando
# sei nato?", "Wo wurde deine Mutter geboren?" "Dov'e' nata tua madre?").
# (the finite verb, the subject's items, the verb's person, the participle's
# gender and number)
SUBJECTS_AFTER = (
    (PAST_OF_WERDEN, ['WORD("ich")'], "PERSON = FIRST NUMBER = SINGULAR", ""),
    (PAST_OF_WERDEN, ['WORD("du")'], "PERSON = SECOND NUMBER = SINGULAR", ""),
    (PAST_OF_WERDEN, ['WORD("er")'], "PERSON = THIRD NUMBER = SINGULAR", ""),
    (PAST_OF_WERDEN, ['WORD("Sie")'], "PERSON = THIRD NUMBER = SINGULAR", ""),
    # ("sie" is one woman or many, as the verb's form tells)
    (PAST_OF_WERDEN, ['WORD("sie")'], "PERSON = THIRD NUMBER = 1", " GENDER = FEMALE NUMBER = 1"),
    (PAST_OF_WERDEN, ['WORD("wir")'], "PERSON = FIRST NUMBER = PLURAL", " NUMBER = PLURAL"),
    (PAST_OF_WERDEN, ['WORD("ihr")'], "PERSON = SECOND NUMBER = PLURAL", " NUMBER = PLURAL"),
    # (the noun takes the verb's number: a noun in -er before "geboren",
    # which looks like an infinitive, would be read as a plural)
    (PAST_OF_WERDEN, ["TYPE(RD,RI,AP,AI)", "TYPE(SS)"], "PERSON = THIRD NUMBER = 1", " GENDER = 3 NUMBER = 1"),
)


def inverted_passive_rules():
    """The past of the passive and birth with the subject after "wurde"."""
    out = []
    kinds = ((BORN, "essere", " MODE = INDICATIVE TIME = PRESENT", ' TRANSLATION = "nascere"'),
             ("TYPE(PT,PI,VT,VI,VR,HT,HI)", "venire", "", ""))
    for finite, subject, person, gender in SUBJECTS_AFTER:
        for final, auxiliary, tense, own in kinds:
            for between, order, agree in shapes_between(PASSIVE_GAP):
                items = [finite] + subject
                first = len(items) + 1
                items += between + [final]
                last = len(items)
                noun = "".join(" $%d" % i for i in range(2, first)) if len(subject) == 2 else ""
                gap = "".join(" $%d" % (first + i) for i in order)
                agreement = "".join(" #%d { GENDER = %d NUMBER = %d }" % (first + a, first + b, first + b)
                                    for a, b in agree)
                features = ' #1 { TRANSLATION = "%s"%s %s }' % (auxiliary, tense, person)
                features += " #%d { GRAMTYPE = PT MODE = PARTICIPLE%s%s }" % (last, own, gender)
                if len(subject) == 2:
                    features += " #2 { GENDER = 3 NUMBER = 1 } #3 { NUMBER = 1 }"
                out.append(phrase(items, "$1 $%d%s%s" % (last, noun, gap), features + agreement))
    return out


# A pronoun subject before the passive names the participle's gender and
# number ("Sie wurde zum Fest eingeladen" is "Lei venne invitata alla
# festa", "Wir wurden gerufen" "Venimmo chiamati").
# (the pronoun, the finite verb, the verb's person, the participle's
# gender and number)
PRONOUN_SUBJECTS = (
    ('WORD("sie")', 'KWRD("werden") | WORD("wurde","wird")', "", " GENDER = FEMALE NUMBER = SINGULAR"),
    ('WORD("wir")', PAST_OF_WERDEN, " PERSON = FIRST NUMBER = PLURAL", " NUMBER = PLURAL"),
)


def pronoun_passive_rules():
    """The passive and birth after a pronoun subject; "wir" is left to the
    verb's ending."""
    out = []
    kinds = ((BORN, "essere", " MODE = INDICATIVE TIME = PRESENT", ' TRANSLATION = "nascere"'),
             ("TYPE(PT,PI,VT,VI,VR,HT,HI)", "venire", "", ""))
    for pronoun, finite, person, gender in PRONOUN_SUBJECTS:
        for final, auxiliary, tense, own in kinds:
            for between, order, agree in shapes_between(PASSIVE_GAP):
                items = [pronoun, finite] + between + [final]
                last = len(items)
                gap = "".join(" $%d" % (3 + i) for i in order)
                agreement = "".join(" #%d { GENDER = %d NUMBER = %d }" % (3 + a, 3 + b, 3 + b)
                                    for a, b in agree)
                features = ' #2 { TRANSLATION = "%s"%s%s }' % (auxiliary, tense, person)
                features += " #%d { GRAMTYPE = PT MODE = PARTICIPLE%s%s }" % (last, own, gender)
                said = "$2" if person else "$1 $2"
                out.append(phrase(items, "%s $%d%s" % (said, last, gap), features + agreement))
    return out


def passive_rules():
    out = {"werden": inverted_passive_rules() + pronoun_passive_rules()}
    # (keyword, the finite verb, the verb that ends the clause, its Italian
    # auxiliary and what that auxiliary is given, the participle's own)
    kinds = (
        ("werden", PAST_OF_WERDEN, BORN, "essere", " MODE = INDICATIVE TIME = PRESENT", ' TRANSLATION = "nascere"'),
        ("sein", 'KWRD("sein")', BORN, "essere", " MODE = INDICATIVE TIME = PRESENT", ' TRANSLATION = "nascere"'),
        # A strong participle ("gefunden", "geworfen") is read as a verb form.
        ("werden", PAST_OF_WERDEN, "TYPE(PT,PI,VT,VI,VR,HT,HI)", "venire", "", ""),
        ("sein", 'KWRD("sein")', WORDEN, "essere", "", ""),
    )
    # "nicht" or "nie" right after the finite verb negates it: "non" before
    # the auxiliary, "mai" after it ("Die Tuer wurde nicht geoeffnet" is "La
    # porta non venne aperta", "Die Briefe wurden nie gefunden" "Le lettere
    # non vennero mai trovate"); these come first, so that the gap of the
    # general rules never takes the negation as one more adverb.
    negations = ((NEGATION_NOT, "non ", ""), (NEGATION_NEVER, "non ", " mai"), (None, "", ""))
    for negation, lead, after in negations:
      for subject in (["TYPE(RD,RI,AP,AI)", "TYPE(SS)"], ["TYPE(SS)"], []):
        noun = len(subject)
        for key, finite, final, auxiliary, tense, own in kinds:
            # The words between take the reflexive perfect's longer shapes too: a
            # time and a place ("Das Auto wurde gestern in der Stadt gestohlen" is
            # "La macchina venne rubata ieri nella citta'").
            for between, order, agree in shapes_between(PASSIVE_GAP, REFLEXIVE_SHAPES):
                items = subject + [finite]
                verb = len(items)
                if negation:
                    items.append(negation)
                first = len(items) + 1
                items += between
                finals = final if isinstance(final, tuple) else (final,)
                items += finals
                last = len(items)
                said = "".join("$%d " % i for i in range(1, verb))
                gap = "".join(" $%d" % (first + i) for i in order)
                agreement = "".join(" #%d { GENDER = %d NUMBER = %d }" % (first + a, first + b, first + b)
                                    for a, b in agree)
                subject_agrees = " PERSON = THIRD NUMBER = %d" % noun if noun else ""
                features = ' #%d { TRANSLATION = "%s"%s%s }' % (verb, auxiliary, tense, subject_agrees)
                gender = " GENDER = %d NUMBER = %d" % (noun, noun) if noun else ""
                features += " #%d { GRAMTYPE = PT MODE = PARTICIPLE%s%s }" % (last, own, gender)
                participles = "$%d" % last
                if len(finals) == 2:
                    # "worden" is the participle of "essere", said before
                    # the verb's own.
                    participle = last - 1
                    features += " #%d { GRAMTYPE = PT MODE = PARTICIPLE%s }" % (participle, gender)
                    features = features.replace(" #%d { GRAMTYPE = PT MODE = PARTICIPLE" % last,
                                                ' #%d { GRAMTYPE = PT TRANSLATION = "essere" MODE = PARTICIPLE' % last)
                    participles = "$%d $%d" % (last, participle)
                if noun == 2:
                    features += " #1 { GENDER = 2 NUMBER = 2 }"
                out.setdefault(key, []).append(
                    phrase(items, "%s%s$%d%s %s%s" % (said, lead, verb, after, participles, gap),
                           features + agreement))
    return out


# A modal before a participle and "werden" that close the clause is the
# passive with "essere" after the modal ("Das Auto muss repariert werden"
# is "La macchina deve essere riparata", "Die Tuer kann nicht geoeffnet
# werden" "La porta non puo' essere aperta"); the participle agrees with a
# noun subject. Filed in the modals' block, before the clause rules, which
# would take "werden" for the infinitive that closes the clause.
MODALS_BLOCK = 'k\xf6nnen","m\xfcssen","wollen","sollen","d\xfcrfen'
# (a participle that is also a present, "repariert", keeps both types)
MODAL_PASSIVE_PARTICIPLE = "TYPE(PT,PI,VT,VI,VR,HT,HI,JT,JI)"


def modal_passive_rules():
    out = []
    for negated in (True, False):
        # (a bare noun before the modal may close a phrase of its own,
        # "der Einsatz von Sulfiten muss ...", and is left to the modal)
        for subject in (["TYPE(RD,RI,AP,AI)", "TYPE(SS)"], []):
            noun = len(subject)
            for between, order, agree in shapes_between(PASSIVE_GAP):
                items = subject + ['KWRD("k\xf6nnen")']
                verb = len(items)
                if negated:
                    items.append(NEGATION_NOT)
                first = len(items) + 1
                items += between + [MODAL_PASSIVE_PARTICIPLE, 'WORD("werden")']
                werden = len(items)
                participle = werden - 1
                said = "".join("$%d " % i for i in range(1, verb))
                gap = "".join(" $%d" % (first + i) for i in order)
                agreement = "".join(" #%d { GENDER = %d NUMBER = %d }" % (first + a, first + b, first + b)
                                    for a, b in agree)
                gender = " GENDER = %d NUMBER = %d" % (noun, noun) if noun else ""
                # ("müssen" is also the infinitive, which the modal is not)
                features = " #%d { %s%s }" % (verb, INDICATIVE,
                                              " PERSON = THIRD NUMBER = %d" % noun if noun else "")
                features += ' #%d { GRAMTYPE = BE TRANSLATION = "essere" MODE = INFINITIVE }' % werden
                features += " #%d { GRAMTYPE = PT MODE = PARTICIPLE%s }" % (participle, gender)
                if noun == 2:
                    features += " #1 { GENDER = 2 NUMBER = 2 }"
                out.append(phrase(items, "%s%s$%d $%d $%d%s" % (said, "non " if negated else "", verb,
                                                                 werden, participle, gap),
                                  features + agreement))
    return {MODALS_BLOCK: out}


# --- 3. The zu-infinitive -------------------------------------------------

INFINITIVE = "TYPE(VT,VI,VR,BE,HA,HT,HI)"
WORD_BETWEEN = "TYPE(DD,XM,SS,NP,NN,PP,AA,OD,OO)"
# The same without the pronouns, which join the infinitive in Italian.
PLACE_BETWEEN = "TYPE(DD,XM,SS,NP,NN,PP,AA)"
DETERMINER = "TYPE(RD,RI,AP,AI)"
# A comma or the mark that ends the sentence.
MARK = "TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)"
CLITICS = (("dich", "ti"), ("mich", "mi"), ("uns", "ci"), ("euch", "vi"), ("ihn", "lo"), ("es", "lo"),
           ("dir", "ti"), ("mir", "mi"), ("ihm", "gli"), ("Sie", "la"))
INFINITIVE_MOOD = " #%d { MODE = INFINITIVE }"


def zu_rules():
    zu = []
    zu.append(phrase(['WORD("etwas","nichts","viel","genug")', 'KWRD("zu")', INFINITIVE], "$1 da $3",
                     INFINITIVE_MOOD % 3))
    # "um ... zu": the words between follow the infinitive. Italian writes
    # no comma before "per" ("Ich bin gekommen, um zu helfen" is "Sono
    # venuto per aiutare"), so a mark before "um" goes with the phrase.
    for mark in ([MARK], []):
        for between, order, agree in shapes_between(WORD_BETWEEN):
            items = mark + ['WORD("um")'] + between + ['KWRD("zu")', INFINITIVE]
            last = len(items)
            first = 2 + len(mark)
            agreement = "".join(" #%d { GENDER = %d NUMBER = %d }" % (first + a, first + b, first + b)
                                for a, b in agree)
            rule = phrase(items, "per $%d%s" % (last, "".join(" $%d" % (first + i) for i in order)),
                          INFINITIVE_MOOD % last + agreement)
            # With its mark the phrase is no verb a clause rule may move.
            zu.append(rule.replace("GRAMTYPE = VT", "GRAMTYPE = DD", 1) if mark else rule)
    # A clause of its own after a comma: "di" and the infinitive before its
    # objects, the comma left out ("Er fing an, Englisch zu lernen" is "Lui
    # cominci\xf2 di imparare inglese"); a pronoun alone is one of the
    # rules below.
    # "nicht" right after the comma or right before "zu" is "non" before
    # the infinitive ("Er hat beschlossen, nicht nach Rom zu fahren" is
    # "Lui ha deciso di non andare a Roma").
    for nicht in ("first", "last", None):
        for between, order, agree in shapes_between(PLACE_BETWEEN, SHAPES_AFTER_COMMA):
            if not between and nicht != "last":
                continue
            first = ['WORD("nicht")'] if nicht == "first" else []
            items = ([MARK] + first + between + (['WORD("nicht")'] if nicht == "last" else [])
                     + ['KWRD("zu")', INFINITIVE])
            last = len(items)
            order = [i + len(first) for i in order]
            agreement = "".join(" #%d { GENDER = %d NUMBER = %d }" % (2 + a + len(first), 2 + b + len(first),
                                                                    2 + b + len(first)) for a, b in agree)
            said = "$%d non" % (last - 1) if nicht else "$%d" % (last - 1)
            # Not a verb phrase: a clause rule must not take it for the verb
            # that ends its clause.
            zu.append(phrase(items, "%s $%d%s" % (said, last, "".join(" $%d" % (2 + i) for i in order)),
                             INFINITIVE_MOOD % last + agreement).replace("GRAMTYPE = VT", "GRAMTYPE = DD", 1))
    for german, italian in CLITICS:
        zu.append(phrase(["TYPE(AA,XM)", MARK, 'WORD("%s")' % german, 'KWRD("zu")', INFINITIVE],
                         "$1 $2 $5 " + italian, INFINITIVE_MOOD % 5))
    # A pronoun before the other words of the clause joins the infinitive,
    # which goes first ("Ich hoffe, ihn morgen zu sehen" is "Spero di
    # vederlo domani", "..., sich ein Auto zu kaufen" "di comprarsi una
    # macchina").
    for german, italian in CLITICS + (("sich", "si"),):
        for between, order, agree in shapes_between(PLACE_BETWEEN, SHAPES_AFTER_COMMA):
            if not between:
                continue
            items = [MARK, 'WORD("%s")' % german] + between + ['KWRD("zu")', INFINITIVE]
            last = len(items)
            agreement = "".join(" #%d { GENDER = %d NUMBER = %d }" % (3 + a, 3 + b, 3 + b) for a, b in agree)
            said = "$%d $%d %s%s" % (last - 1, last, italian, "".join(" $%d" % (3 + i) for i in order))
            zu.append(phrase(items, said, INFINITIVE_MOOD % last + agreement)
                      .replace("GRAMTYPE = VT", "GRAMTYPE = DD", 1))
    # A pronoun alone after the comma: the comma goes, as above.
    for german, italian in CLITICS:
        zu.append(phrase([MARK, 'WORD("%s")' % german, 'KWRD("zu")', INFINITIVE], "$3 $4 " + italian,
                         INFINITIVE_MOOD % 4).replace("GRAMTYPE = VT", "GRAMTYPE = DD", 1))
    for german, italian in CLITICS:
        zu.append(phrase(['WORD("%s")' % german, 'KWRD("zu")', INFINITIVE], "$2 $3 " + italian,
                         INFINITIVE_MOOD % 3))
    zu.append(phrase(["TYPE(AA,XM)", MARK, 'KWRD("zu")', INFINITIVE], "$1 $2 $4", INFINITIVE_MOOD % 4))
    # The infinitive alone after the comma ("Ich fange an, zu lesen").
    zu.append(phrase([MARK, 'KWRD("zu")', INFINITIVE], "$2 $3", INFINITIVE_MOOD % 3)
              .replace("GRAMTYPE = VT", "GRAMTYPE = DD", 1))
    zu.append(phrase(["TYPE(AA,XM)", 'KWRD("zu")', INFINITIVE], "$1 da $3", INFINITIVE_MOOD % 3))
    zu.append(phrase(['KWRD("zu")', INFINITIVE], "$1 $2", INFINITIVE_MOOD % 2))
    out = {"zu": zu}
    # The mark after the pronoun goes with it, so that the Italian text
    # rules see the pronoun at the end of the clause and join it.
    for german, italian in CLITICS:
        out[german] = [
            phrase(["TYPE(AA,XM)", MARK, 'KWRD("%s")' % german, INFINITIVE, MARK],
                   "$1 $2 $4 %s$5" % italian, INFINITIVE_MOOD % 4),
            phrase([MARK, 'KWRD("%s")' % german, INFINITIVE, MARK],
                   "di $3 %s$4" % italian, INFINITIVE_MOOD % 3),
        ]
    return out


# --- 4. "gern" ---------------------------------------------------------------

LIKING_VERB = "TYPE(VT,VI,VR,HT,HI)"
LIKING_PERSON = (("ich", "mi"), ("du", "ti"), ("wir", "ci"), ("ihr", "vi"), ("er", "gli"))


def gern_rules():
    out = []
    for adverb in (False, True):
        # (items before the verb, items after it, the Italian before "piacere")
        subjects = []
        for german, italian in LIKING_PERSON:
            subjects.append((['WORD("%s")' % german], [], italian))
            subjects.append(([], ['WORD("%s")' % german], italian))
        # "sie" before or after a verb in "-t" is "she" ("Sie schwimmt gern"
        # is "Le piace nuotare"), not "they" nor the polite "Sie".
        subjects.append((['WORD("sie")'], [], "le"))
        subjects.append(([], ['WORD("sie")'], "le"))
        subjects.append((["TYPE(RD,RI,AP,AI)", "TYPE(SS)"], [], "a $1 $2"))
        subjects.append((["TYPE(SS,NP)"], [], "a $1"))
        for before, after, liker in subjects:
            items = before + [LIKING_VERB + (' | SUFFIX("t")' if liker == "le" else "")]
            verb = len(items)
            items += after
            if adverb:
                items.append("TYPE(DD,XM,SS,NP,NN)")
            items.append('KWRD("gern")')
            gern = len(items)
            rest = " $%d" % (gern - 1) if adverb else ""
            features = (' #%d { GRAMTYPE = VT TRANSLATION = "piacere" MODE = INDICATIVE TIME = %d'
                        ' PERSON = THIRD NUMBER = SINGULAR } #%d { MODE = INFINITIVE }' % (gern, verb, verb))
            if len(before) == 2:
                features += " #1 { GENDER = 2 NUMBER = 2 }"
            out.append(phrase(items, "%s $%d $%d%s" % (liker, gern, verb, rest), features))
    # ("gerne" is the same word, written with its e)
    return {"gern,gerne": out}


# --- 5. "mögen" and "vermissen" -----------------------------------------------

# (keyword, its forms of the present, the Italian verb)
TURNED_VERBS = (("mögen", 'WORD("mag","magst","mögen","mögt")', "piacere"),
                ("vermissen", 'WORD("vermisse","vermisst","vermissen")', "mancare"))
# An object pronoun is the subject of the Italian verb, whose person it
# gives: "Ich mag dich" is "Mi piaci", "Er vermisst mich" "Gli manco".
# (the pronoun, its person and number)
TURNED_PRONOUNS = (("dich", "SECOND", "SINGULAR"), ("mich", "FIRST", "SINGULAR"),
                   ("euch", "SECOND", "PLURAL"), ("uns", "FIRST", "PLURAL"), ("ihn", "THIRD", "SINGULAR"))


def turned_rules():
    out = {}
    for keyword, forms, italian in TURNED_VERBS:
        rules = []
        subjects = [(['WORD("%s")' % g], i) for g, i in LIKING_PERSON]
        subjects.append((["TYPE(RD,RI,AP,AI)", "TYPE(SS)"], "a $1 $2"))
        subjects.append((["TYPE(SS,NP)"], "a $1"))
        objects = (["TYPE(RD,RI,AP,AI)", "TYPE(SS)"], ["TYPE(SS,NP)"])
        for negated in (True, False):
            for before, liker in subjects:
                for pronoun, person, number in TURNED_PRONOUNS:
                    items = before + ['KWRD("%s") | %s' % (keyword, forms), 'WORD("%s")' % pronoun]
                    verb = len(items) - 1
                    if negated:
                        items.append('WORD("nicht")')
                    items.append(MARK)
                    text = "%s%s $%d $%d" % ("non " if negated else "", liker, verb, len(items))
                    features = (' #%d { GRAMTYPE = VT TRANSLATION = "%s" MODE = INDICATIVE TIME = PRESENT'
                                ' PERSON = %s NUMBER = %s }' % (verb, italian, person, number))
                    if len(before) == 2:
                        features += " #1 { GENDER = 2 NUMBER = 2 }"
                    rules.append(phrase(items, text, features))
        for negated in (True, False):
            for before, liker in subjects:
                for thing in objects:
                    if thing == ["TYPE(SS,NP)"] and not negated \
                            and before in (['WORD("er")'], ['WORD("du")'], ['WORD("ihr")']):
                        # "er", "du" or "ihr" before a bare noun:
                        # translation-f.cmd turns the clause and gives the
                        # noun its article.
                        thing = ["TYPE(NP)"]
                    elif thing == ["TYPE(SS,NP)"] and not negated and not before[0].startswith("WORD("):
                        # So a noun subject before a bare noun, which
                        # translation-f.cmd says with "a" ("Tom mag Kaffee"
                        # is "A Tom piace il caffè").
                        thing = ["TYPE(NP)"]
                    # A bare noun after a pronoun subject is the thing in
                    # general, which Italian names with the definite
                    # article; the pronoun, which the Italian says as its
                    # dative clitic, gives its word to that article ("Ich
                    # mag Hunde" is "Mi piacciono i cani"). A name stays bare.
                    bare = thing == ["TYPE(SS,NP)"] and len(before) == 1 and "$" not in liker
                    for noun_type in (["TYPE(SS)"], ["TYPE(NP)"]) if bare else (thing,):
                        items = before + ['KWRD("%s") | %s' % (keyword, forms)]
                        verb = len(items)
                        items += noun_type
                        noun = len(items)
                        if negated:
                            items.append('WORD("nicht")')
                        items.append(MARK)
                        words = " ".join("$%d" % n for n in range(verb + 1, noun + 1))
                        if noun_type == ["TYPE(SS)"]:
                            words = "$1 " + words
                        text = "%s%s $%d %s$%d" % ("non " if negated else "", liker, verb, words,
                                                  len(items))
                        features = (' #%d { GRAMTYPE = VT TRANSLATION = "%s" MODE = INDICATIVE TIME = PRESENT'
                                    ' PERSON = THIRD NUMBER = %d }' % (verb, italian, noun))
                        if len(noun_type) == 2:
                            features += " #%d { GENDER = %d NUMBER = %d }" % (verb + 1, noun, noun)
                        if len(before) == 2:
                            features += " #1 { GENDER = 2 NUMBER = 2 }"
                        if noun_type == ["TYPE(SS)"]:
                            features += (' #1 { GRAMTYPE = RD TRANSLATION = "il" GENDER = %d NUMBER = %d }'
                                         % (noun, noun))
                        rules.append(phrase(items, text, features))
        # A question puts the verb before its pronoun ("Magst du den Tee?"
        # is "Ti piace il tè?").
        for german, liker in LIKING_PERSON:
            for thing in objects:
                if thing == ["TYPE(SS,NP)"] and german in ("du", "ihr"):
                    # So "du" and "ihr" asked before a bare noun.
                    thing = ["TYPE(NP)"]
                items = ['KWRD("%s") | %s' % (keyword, forms), 'WORD("%s")' % german] + thing
                noun = len(items)
                items.append(MARK)
                words = " ".join("$%d" % n for n in range(3, noun + 1))
                text = "%s $1 %s$%d" % (liker, words, len(items))
                features = (' #1 { GRAMTYPE = VT TRANSLATION = "%s" MODE = INDICATIVE TIME = PRESENT'
                            ' PERSON = THIRD NUMBER = %d }' % (italian, noun))
                if len(thing) == 2:
                    features += " #3 { GENDER = %d NUMBER = %d }" % (noun, noun)
                rules.append(phrase(items, text, features))
        out[keyword] = rules
    return out


# The reflexive perfect at the end of a subordinate clause: the pronoun,
# the words between, the participle and the form of "haben" before the
# mark that closes the clause are "si", "essere", the participle and the
# words ("weil er sich erkaeltet hat" is "perche' lui si e' raffreddato",
# "seit er sich den Arm gebrochen hat" "da quando si e' rotto il
# braccio"). The conjunction and the subject stay before it.
# (the pronoun, the forms of "haben" of its subject, its Italian, the
# person and number of "essere")
SUBORDINATE_CASES = (
    ("mich", 'WORD("habe","hatte")', "mi", "FIRST", "SINGULAR"),
    ("dich", 'WORD("hast","hattest")', "ti", "SECOND", "SINGULAR"),
    ("uns", 'WORD("haben","hatten")', "ci", "FIRST", "PLURAL"),
    ("euch", 'WORD("habt","hattet")', "vi", "SECOND", "PLURAL"),
    ("sich", 'WORD("hat","hatte")', "si", "THIRD", "SINGULAR"),
    ("sich", 'WORD("haben","hatten")', "si", "THIRD", "PLURAL"),
)


def subordinate_rules():
    out = {}
    for pronoun, finite, italian, person, number in SUBORDINATE_CASES:
        for between, order, agree in shapes_between(GAP, REFLEXIVE_SHAPES):
            items = ['KWRD("%s")' % pronoun] + between + [PARTICIPLE, finite, MARK]
            mark = len(items)
            verb = mark - 1
            participle = mark - 2
            gap = "".join(" $%d" % (2 + i) for i in order)
            agreement = "".join(" #%d { GENDER = %d NUMBER = %d }" % (2 + a, 2 + b, 2 + b) for a, b in agree)
            out.setdefault(pronoun, []).append(
                '  MATCH(%s) {\n    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "%s $%d $%d%s$%d" }'
                ' #%d { GRAMTYPE = BE TRANSLATION = "essere" %s PERSON = %s NUMBER = %s }'
                ' #%d { GRAMTYPE = VT MODE = PARTICIPLE NUMBER = %s }%s }\n  }\n'
                % (" + ".join(items), italian, verb, participle, gap, mark, verb, INDICATIVE, person, number,
                   participle, number, agreement))
    return out


# "sich" right before its participle may reach the rules as one word with
# it, the reflexive verb of the dictionary ("sich gekaemmt" of "sich
# kaemmen"): after "haben" that word is the participle of the reflexive
# perfect all the same ("Sie hat sich gekaemmt" is "Si e' pettinata").
MERGED_REFLEXIVE = 'PREFFIX("sich ")'


def merged_rules():
    out = []
    for before, finite, after, pronoun, italian, person, number in CASES:
        if pronoun != "sich":
            continue
        items = [i for i in (before, finite, after) if i]
        items = [part for i in items for part in i.split(" + ")]
        verb = items.index(finite) + 1
        items.append(MERGED_REFLEXIVE)
        last = len(items)
        subject, participle = subject_and_participle(before, number)
        out.append('  MATCH(%s) {\n    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "%s%s $%d $%d" }'
                   ' #%d { GRAMTYPE = BE TRANSLATION = "essere" %s PERSON = %s NUMBER = %s }'
                   ' #%d { GRAMTYPE = %s } }\n  }\n'
                   % (" + ".join(items), subject, italian, verb, last, verb, INDICATIVE, person, number, last,
                      participle))
    return out


def build():
    blocks = {"haben": merged_rules()}
    for on_pronoun in (False, True):
        for case in CASES:
            key = case[3] if on_pronoun else "haben"
            for negated in (True, False):
                for between in shapes_between(GAP, REFLEXIVE_SHAPES):
                    blocks.setdefault(key, []).append(rule(*case, between, on_pronoun, negated))
    for key, rules in subordinate_rules().items():
        blocks.setdefault(key, []).extend(rules)
    for more in (passive_rules(), modal_passive_rules(), zu_rules(), gern_rules(), turned_rules()):
        for key, rules in more.items():
            blocks.setdefault(key, []).extend(rules)
    text = ("// Written by make_verb_rules.py beside this file: change that script\n"
            "// and run it again rather than editing these rules.\n")
    for key, rules in blocks.items():
        text += 'KEYWORD("%s") {\n%s}\n' % (key, "".join(rules))
    return text


def main():
    text = build()
    return write_rules(OUT, text, text.count("MATCH("))


if __name__ == "__main__":
    sys.exit(main())
